#pragma once

#include "UIFramework/Recycler/IRecyclable.h"

namespace Brannock::UI {

// Told each time the recycler hands the element out.
class IReceivable : public virtual IRecyclable {
public:
    virtual void OnReceived() = 0;
};

}  // namespace Brannock::UI
