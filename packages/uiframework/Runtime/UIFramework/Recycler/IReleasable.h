#pragma once

#include "UIFramework/Recycler/IRecyclable.h"

namespace Brannock::UI {

// Told each time the element is given back; the place where an element clears itself.
class IReleasable : public virtual IRecyclable {
public:
    virtual void OnReleased() = 0;
};

}  // namespace Brannock::UI
