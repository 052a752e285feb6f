#pragma once

#include "Engine/Core/Event.h"
#include "World/Actor.h"

namespace Geartide::Triggers {

// One unlock condition. Made outside the world; its owner subscribes to Triggered, adds it to the
// world, where the trigger system checks it every frame until it fires, and disposes it.
class BaseTrigger : public Brannock::Actor {
public:
    Engine::Event<> Triggered;

    bool IsTriggered() const { return _isTriggered; }
    void SetIsTriggered(bool value) { _isTriggered = value; }

    // Fires when the condition holds.
    virtual void CheckIfTriggered() = 0;
    // Sets IsTriggered, then raises Triggered, whose handlers may destroy the trigger.
    virtual void Trigger();

private:
    bool _isTriggered = false;
};

}  // namespace Geartide::Triggers
