#pragma once

#include "UIFramework/Models/InputData.h"

namespace Brannock::UI {

// Follows one control through one touch: its down, its press frames and its up.
class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;
    virtual void OnDown(const InputData& input) = 0;
    virtual void OnPress(const InputData& input) = 0;
    virtual void OnUp(const InputData& input) = 0;
    // Back to its parked state, between touches.
    virtual void OnReset() = 0;
};

}  // namespace Brannock::UI
