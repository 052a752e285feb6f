/*
 * Joins several triggers into one that fires with the first of them, by routing each child's
 * Triggered event to its own Trigger.
 */
#include "Scripts/Triggers/AnyTrigger.h"

#include <stdexcept>

#include "World/IWorld.h"

namespace Geartide::Triggers {

void AnyTrigger::Add(std::unique_ptr<BaseTrigger> child) {
    if (!child) throw std::invalid_argument("AnyTrigger: a child trigger is null.");
    _actors.push_back(std::move(child));
}

Engine::Task<void> AnyTrigger::OnInit(Brannock::IWorld& world) {
    for (const auto& child : _actors) {
        // Subscribed before the child enters the world, so a child that fires while being added is
        // heard. The world gets a plain pointer; ownership stays here.
        _subscriptions.push_back(child->Triggered.Subscribe([this] { Trigger(); }));
        co_await world.AddActor(child.get());
    }
    co_await BaseTrigger::OnInit(world);
}

void AnyTrigger::Trigger() {
    for (Engine::Subscription& subscription : _subscriptions) subscription.Unsubscribe();
    _subscriptions.clear();
    BaseTrigger::Trigger();
}

void AnyTrigger::Dispose() {
    for (const auto& child : _actors) child->Dispose();
    BaseTrigger::Dispose();
}

}  // namespace Geartide::Triggers
