#pragma once

#include <memory>

#include "Engine/Scene/Behaviour.h"
#include "World/IActor.h"

namespace Engine {
class Transform;
}

namespace Brannock {

// An actor that is a script component on a scene object; base of every in-scene actor. Like
// Actor, it leaves the world through Dispose, which its owner calls before destroying it.
class SceneActor : public Engine::Behaviour, public virtual IActor {
public:
    // Set by Init and never cleared.
    IWorld* World = nullptr;

    Engine::Task<void> Init(IWorld& world) final;

    Engine::Transform* Transform() const { return GetTransform(); }

    virtual Engine::Task<void> OnInit(IWorld& world);
    // Leaves the world it was initialised with; nothing when it never was or that world is gone.
    virtual void Dispose();

protected:
    SceneActor() = default;
    // A copy (an instantiated clone) is a new actor, in no world yet.
    SceneActor(const SceneActor& other) : IActor(other), Engine::Behaviour(other) {}

    // Called when the scene object is created (the engine's Awake).
    virtual void OnAwake() {}

    void Awake() final { OnAwake(); }

private:
    std::weak_ptr<const void> _worldLifetime;
};

}  // namespace Brannock
