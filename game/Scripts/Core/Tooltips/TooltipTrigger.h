#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Geartide::Core::Tooltips {

// The zone of a marker that asks for its tooltip: active while the player stands still in it
// (the activator's part) and its owner allows the tooltip (the owner's part).
class TooltipTrigger : public Engine::Behaviour {
    ENGINE_COMPONENT(TooltipTrigger)

public:
    TooltipTrigger() = default;
    // A copy starts with the template's flags and no listeners.
    TooltipTrigger(const TooltipTrigger& other)
        : Engine::Behaviour(other), _isShowed(other._isShowed), _isEnabled(other._isEnabled), _isActive(other._isActive) {}

    // True: the owner shows its tooltip; false: it hides it.
    Engine::Event<bool> StateChanged;

    bool IsShowed() const { return _isShowed; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsActive() const { return _isActive; }

    // The player stands still in the zone / moved or left.
    void Activate();
    void Deactivate();
    // The owner allows / withholds the tooltip.
    void Enable();
    void Disable();

private:
    void SetShowed(bool value);
    void SetEnabledFlag(bool value);
    void UpdateState();

    bool _isShowed = false;
    bool _isEnabled = true;
    bool _isActive = false;
};

}  // namespace Geartide::Core::Tooltips
