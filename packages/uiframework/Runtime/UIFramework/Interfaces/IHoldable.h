#pragma once

#include "UIFramework/Interfaces/IControl.h"
#include "UIFramework/Models/InputPoint.h"

namespace Brannock::UI {

// Held from the down through every press frame (wherever the pointer is) to the release.
class IHoldable : public virtual IControl {
public:
    virtual void OnDown(const InputPoint& input) = 0;
    virtual void OnHold(const InputPoint& input) = 0;
    virtual void OnRelease(const InputPoint& input) = 0;
};

}  // namespace Brannock::UI
