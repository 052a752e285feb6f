/*
 * Brings a room's actors into the world while its parts grow up from the floor, and takes those
 * actors out again on Dispose. Init gathers the tasks of both and completes when all have; an
 * interactable room adds its places to the same wait. The world pointer kept by Init is what
 * Dispose needs to remove the actors.
 */
#include "Scripts/Core/Rooms/AnimatedRoom.h"

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Core/Carriable/BaseCarriableStorageActor.h"

namespace Geartide {

Engine::Task<void> AnimatedRoom::Init(const std::string& containerId, Brannock::IWorld& world) {
    _world = &world;
    _containerId = containerId;
    std::vector<Engine::Task<void>> all;
    for (const auto& actor : _actors)
        if (Brannock::SceneActor* a = actor.Get()) all.push_back(world.AddActor(a));
    all.push_back(PlaySpawn());
    co_await Engine::Tasks::WhenAll(all);
}

Engine::Task<void> AnimatedRoom::PlaySpawn() {
    // A spawn still running is killed first, so two sequences never scale the same parts.
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = Engine::Tweens::NewSequence();
    for (const auto& part : _animatedParts) {
        Engine::Transform* t = part.Get();
        if (!t) continue;
        // Read before the part is flattened, as it is the height to grow back to: a part with a y
        // scale of 2 drops to 0 and returns to 2 in 0.3 seconds. Joined tweens run side by side,
        // so all parts rise together.
        const float height = t->LocalScale().y;
        t->SetLocalScale({t->LocalScale().x, 0, t->LocalScale().z});
        Engine::Tween grow = Engine::TransformTweens::ScaleY(*t, height, 0.3f);
        grow.SetEase(Engine::Ease::OutBack);
        _sequence.Join(grow);
    }
    // The wait holds its own handle, so a later spawn that replaces _sequence does not change
    // which one is awaited.
    const Engine::Sequence sequence = _sequence;
    co_await Engine::Tween(sequence).AwaitCompletion();
}

// The null world marks a room that was not initialised or is already disposed, so a second call
// removes nothing.
void AnimatedRoom::Dispose() {
    if (_sequence.IsActive()) _sequence.Kill();
    if (!_world) return;
    for (const auto& actor : _actors)
        if (Brannock::SceneActor* a = actor.Get()) _world->RemoveActor(a);
    _world = nullptr;
}

void AnimatedRoom::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Engine::Behaviour::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_animatedParts", _animatedParts);
    reader.ReadRefs(fields, "_actors", _actors);
}

void AnimatedRoom::RemapReferences(const Engine::ReferenceMap& map) {
    Engine::Behaviour::RemapReferences(map);
    map.Remap(_animatedParts, _actors);
}

Engine::Task<void> InteractableRoom::Init(const std::string& containerId, Brannock::IWorld& world) {
    std::vector<Engine::Task<void>> all{AnimatedRoom::Init(containerId, world)};
    for (const auto& interactable : _interactables) {
        IRoomInteractable* place = interactable.Get();
        if (!place) continue;
        // The id is set before the place is added, so it is already there when the world starts
        // the place.
        place->SetId(containerId);
        all.push_back(world.AddActor(place));
    }
    co_await Engine::Tasks::WhenAll(all);
}

void InteractableRoom::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    AnimatedRoom::ReadFields(fields, reader);
    reader.ReadRefs(fields, "_interactables", _interactables);
}

void InteractableRoom::RemapReferences(const Engine::ReferenceMap& map) {
    AnimatedRoom::RemapReferences(map);
    map.Remap(_interactables);
}

// The first snack storage in list order; empty references and actors of other kinds fail the cast
// and are passed over.
BaseCarriableStorageActor* StorageRoom::GetSnackActor() const {
    for (const auto& actor : Actors()) {
        auto* storage = dynamic_cast<BaseCarriableStorageActor*>(actor.Get());
        if (storage && storage->Type() == CarriableType::Snack) return storage;
    }
    return nullptr;
}

}  // namespace Geartide
