#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/BaseTrigger.h"

namespace Geartide::Triggers {

// Fires, once, when any of its children fires; never by its own check, so without children it
// never fires. It owns its children: entering the world it adds them first, and disposing it
// disposes them.
class AnyTrigger final : public BaseTrigger {
public:
    // Before the trigger enters the world.
    void Add(std::unique_ptr<BaseTrigger> child);
    const std::vector<std::unique_ptr<BaseTrigger>>& Children() const { return _actors; }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;
    void CheckIfTriggered() override {}
    // Stops listening to every child first: children that have not fired stay in the world, unheard.
    void Trigger() override;

private:
    std::vector<std::unique_ptr<BaseTrigger>> _actors;
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Geartide::Triggers
