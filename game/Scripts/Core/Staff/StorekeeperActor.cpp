/*
 * Connects a staff actor to the carry controller that holds his stack. OnInit puts the controller
 * in the world ahead of the actor, and OnStaffInit sets its capacity and subscribes to its state
 * changes. The last reported state is cached in _hasItems, which feeds the animator and the idle
 * check. SetSkin moves the stack to a temporary container while the look is replaced, then gives
 * the new animator the cached state.
 */
#include "Scripts/Core/Staff/StorekeeperActor.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "World/IWorld.h"

namespace Geartide {

int StorekeeperActor::CarriedItemsCount() const {
    const auto* carry = _carryController.Get();
    return carry ? carry->CarriedItemsCount() : 0;
}

int StorekeeperActor::Capacity() const {
    const auto* carry = _carryController.Get();
    return carry ? carry->Capacity() : 0;
}

void StorekeeperActor::OnStaffInit() {
    AssistantCarryController* carry = _carryController.Get();
    if (!carry) return;
    // The level tuning leaves the stack's size alone.
    carry->Init(BaseCapacity);
    // The callback captures this, so the subscription must not outlive the actor; OnReleased ends
    // it.
    _carryState = carry->StateChanged.Subscribe([this](bool hasItems) { OnCarryStateChanged(hasItems); });
}

void StorekeeperActor::OnCarryStateChanged(bool hasItems) {
    // Cached even when there is no animator, so that SetSkin can replay it on the next one.
    _hasItems = hasItems;
    if (Animator) Animator->SetBool(IsCarrying, hasItems);
}

Engine::Task<void> StorekeeperActor::OnInit(Brannock::IWorld& world) {
    Engine::Ref<StorekeeperActor> self(this);
    if (AssistantCarryController* carry = _carryController.Get()) co_await world.AddActor(carry);
    // The actor may be destroyed while the task is suspended, so self is checked before a member
    // is used again.
    if (!self) co_return;
    co_await AssistantActor::OnInit(world);
}

Engine::Task<void> StorekeeperActor::SetSkin(AssetReference reference, bool isMale) {
    Engine::Ref<StorekeeperActor> self(this);
    AssistantCarryController* carry = _carryController.Get();
    Engine::Transform* temp = _tempItemsContainer.Get();
    // The items wait off the old look, which goes with the change.
    if (carry && carry->Container() && temp) {
        // Moved to the current container's position before the switch, so the stack's new parent
        // starts from the same spot.
        temp->SetPosition(carry->Container()->GetTransform()->Position());
        carry->SetContainer(temp->GetSceneObject());
    }
    co_await AssistantActor::SetSkin(std::move(reference), isMale);
    if (!self) co_return;
    if (carry && Animator) carry->SetupAnimator(Animator.Get(), Animator->RuntimeAnimatorController());
    // A fresh animator does not know the carry state; without this it could show empty hands until
    // the next change.
    if (Animator) Animator->SetBool(IsCarrying, _hasItems);
}

void StorekeeperActor::OnReleased() {
    // Ended before the base release, so later carry changes no longer reach a released actor.
    _carryState = Engine::Subscription();
    AssistantActor::OnReleased();
}

void StorekeeperActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    AssistantActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_carryController", _carryController);
    reader.ReadRef(fields, "_tempItemsContainer", _tempItemsContainer);
}

void StorekeeperActor::RemapReferences(const Engine::ReferenceMap& map) {
    AssistantActor::RemapReferences(map);
    map.Remap(_carryController, _tempItemsContainer);
}

}  // namespace Geartide
