#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Sequence.h"
#include "Scripts/Core/Rooms/IRoomInteractable.h"
#include "World/IWorld.h"
#include "World/SceneActor.h"

namespace Geartide {

// A room's look: the loaded view of a room slot. Its parts grow in when it is shown, and the
// scene actors it carries (shelves, chairs, jobs) join the world with it.
class AnimatedRoom : public Engine::Behaviour {
    ENGINE_COMPONENT(AnimatedRoom)

public:
    AnimatedRoom() = default;
    // A copy is in no world and plays nothing.
    AnimatedRoom(const AnimatedRoom& other)
        : Engine::Behaviour(other), _animatedParts(other._animatedParts), _actors(other._actors) {}

    const std::vector<Engine::Ref<Brannock::SceneActor>>& Actors() const { return _actors; }
    const std::string& ContainerId() const { return _containerId; }

    // Adds the actors to the world while the parts grow in; completes when both have.
    virtual Engine::Task<void> Init(const std::string& containerId, Brannock::IWorld& world);
    // Each part's height from 0 back to its own in 0.3 s, restarting a growth under way; ends
    // when it completes or is killed.
    Engine::Task<void> PlaySpawn();
    // Stops the growth and takes the actors out of the world it joined.
    void Dispose();

    // Fields: _animatedParts (transforms), _actors (scene actors).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Brannock::IWorld* World() const { return _world; }

private:
    std::vector<Engine::Ref<Engine::Transform>> _animatedParts;
    std::vector<Engine::Ref<Brannock::SceneActor>> _actors;
    std::string _containerId;
    Brannock::IWorld* _world = nullptr;
    Engine::Sequence _sequence;
};

// A room view whose agent places learn the room's id and join the world with it.
class InteractableRoom : public AnimatedRoom {
    ENGINE_COMPONENT(InteractableRoom)

public:
    InteractableRoom() = default;
    InteractableRoom(const InteractableRoom& other) : AnimatedRoom(other), _interactables(other._interactables) {}

    const std::vector<Engine::Ref<IRoomInteractable>>& Interactables() const { return _interactables; }

    Engine::Task<void> Init(const std::string& containerId, Brannock::IWorld& world) override;

    // Field: _interactables.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    std::vector<Engine::Ref<IRoomInteractable>> _interactables;
};

class BaseCarriableStorageActor;

// The storage room's view: its snack shelf is where a tutorial points.
class StorageRoom : public AnimatedRoom {
    ENGINE_COMPONENT(StorageRoom)

public:
    StorageRoom() = default;
    StorageRoom(const StorageRoom& other) = default;

    // The first of the actors that is a snack shelf; null when there is none.
    BaseCarriableStorageActor* GetSnackActor() const;
};

}  // namespace Geartide
