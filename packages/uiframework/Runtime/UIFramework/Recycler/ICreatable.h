#pragma once

#include "UIFramework/Recycler/IRecyclable.h"

namespace Brannock::UI {

// Told once, when the recycler makes a copy.
class ICreatable : public virtual IRecyclable {
public:
    virtual void OnCreate() = 0;
};

}  // namespace Brannock::UI
