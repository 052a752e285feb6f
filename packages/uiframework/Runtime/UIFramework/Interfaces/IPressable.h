#pragma once

#include "UIFramework/Interfaces/IControl.h"
#include "UIFramework/Models/InputPoint.h"

namespace Brannock::UI {

// Pressed while the pointer is over it: down when it comes, up when it leaves or lifts.
class IPressable : public virtual IControl {
public:
    virtual void OnDown(const InputPoint& input) = 0;
    virtual void OnUp(const InputPoint& input) = 0;
};

}  // namespace Brannock::UI
