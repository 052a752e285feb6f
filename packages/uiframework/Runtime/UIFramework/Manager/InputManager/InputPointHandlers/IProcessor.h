#pragma once

#include <typeindex>

#include "UIFramework/Manager/InputManager/InputPointHandlers/ITouchHandler.h"

namespace Brannock::UI {

// Starts touch handlers for the controls of one control interface.
class IProcessor {
public:
    virtual ~IProcessor() = default;
    // The control interface it serves.
    virtual std::type_index ControlHandleType() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool Active() const = 0;
    // The handler for input.Control, or null when the control is not of its interface or it is
    // not active.
    virtual ITouchHandler* StartProcessing(const InputData& input) = 0;
    // Resets and parks every handler of the current touch.
    virtual void EndProcessing() = 0;
};

}  // namespace Brannock::UI
