#pragma once

#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Run/IInGamePage.h"
#include "World/IActor.h"
#include "World/World.h"

namespace Engine {
class SceneObject;
}

namespace Geartide {

class LocationActor;
class LocationPoints;
class MainCharacterController;
class TweenSystem;
namespace Triggers {
class TriggerSystem;
}
namespace Core::Systems::CameraSystem {
class CameraActor;
}

// Owns the running world and builds it in a fixed order: the order of adding systems is the order
// they tick in, and each system's set-up finds only the systems added before it.
class BaseCoreController {
public:
    static constexpr const char* LocationKey = "Core/Location/Location 1";
    static constexpr const char* CharacterKey = "Character/CharacterController";

    // Creates the world (ticked from now on) and the tween and trigger systems, which join it at
    // preload: tweens can be bound to world time before that.
    BaseCoreController();
    BaseCoreController(const BaseCoreController&) = delete;
    BaseCoreController& operator=(const BaseCoreController&) = delete;
    ~BaseCoreController();

    // The world's first system that is a T; nothing once the world is disposed.
    template <class T>
    T* GetSystem() const {
        return _world ? _world->GetSystem<T>() : nullptr;
    }
    Engine::Task<void> AddActor(Brannock::IActor* actor);

    // Adds the systems, loads the progression graph, the location and the character with its camera.
    // A failure anywhere ends it with that failure, leaving what was built so far.
    Engine::Task<void> Preload();
    // Starts the core without waiting: the music, then the in-game page opened and, once it has
    // shown, its joystick bound to the character and camera shots allowed. A failure is logged and
    // reported as a failed start-up (Application).
    void Run();
    void Init() {}
    // How Run opens the in-game page; until one is installed the start fails with a clear error.
    static void SetInGamePageOpener(InGamePageOpener opener);
    void Dispose();
    // Disposes the world and takes the location and the character the preload instantiated out of
    // play (inactive, kept until the host ends); a preload still running ends as cancelled at its
    // next step.
    void Unload();

    // Null once disposed.
    Brannock::World* World() const { return _world.get(); }
    Geartide::TweenSystem* TweenSystem() const { return _tweenSystem; }
    Triggers::TriggerSystem* TriggerSystem() const { return _triggerSystem; }
    // Null until the preload loaded them.
    LocationActor* Location() const;
    MainCharacterController* Character() const;
    Core::Systems::CameraSystem::CameraActor* Camera() const { return _camera.get(); }

private:
    Engine::Task<void> LoadLocation();
    Engine::Task<void> LoadCharacter();
    void AddSystemsOfTheLocation();
    Engine::Task<void> RunAndReport();
    Engine::Task<void> RunAsync();
    static InGamePageOpener& PageOpener();
    // Throws OperationCanceledException once the world is disposed, deactivating the given object.
    void ThrowIfDisposed(Engine::SceneObject* orphan = nullptr) const;

    // Held by the systems created with the location; outlives the world.
    std::unique_ptr<LocationPoints> _locationPoints;
    std::unique_ptr<Core::Systems::CameraSystem::CameraActor> _camera;
    Engine::Ref<LocationActor> _location;
    Engine::Ref<MainCharacterController> _character;

    // Until the preload hands them to the world.
    std::unique_ptr<Geartide::TweenSystem> _ownTweenSystem;
    std::unique_ptr<Triggers::TriggerSystem> _ownTriggerSystem;
    Geartide::TweenSystem* _tweenSystem = nullptr;
    Triggers::TriggerSystem* _triggerSystem = nullptr;

    // Once disposed, kept until the controller goes: actors that outlive the core (the location's,
    // the pooled ones) still leave it as they are destroyed.
    std::unique_ptr<Brannock::World> _disposedWorld;
    // Last, so that it goes first and its systems let go of everything above.
    std::unique_ptr<Brannock::World> _world;
};

}  // namespace Geartide
