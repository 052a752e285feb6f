#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Async/Routine.h"
#include "Engine/Core/Event.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/TrailRenderer.h"
#include "Engine/Scene/Behaviour.h"

// The pool's component on every copy of an effect (never on a template): plays and stops the
// copy's particle systems and trails, and puts the copy back as it came when it returns.
class PoolableFx final : public Engine::Behaviour, public Engine::IParticleSystemStoppedHandler {
    // A copy of a pooled copy would share its pool entry.
    ENGINE_COMPONENT_NOT_CLONEABLE(PoolableFx)

public:
    PoolableFx() = default;

    // The effect's name (the registry entry's).
    std::string Name;
    // Returns to the pool by itself when the root's particle system has stopped.
    bool AutoRelease = false;
    // The new InUse, whenever it is written.
    Engine::Event<bool> StateChanged;

    bool InUse() const { return _inUse; }
    void SetInUse(bool inUse);
    Engine::Transform* Transform() const { return _transform; }
    const std::vector<Engine::ParticleSystem*>& ParticleSystems() const { return _particleSystems; }
    bool IsFlipped() const { return _isFlipped; }

    // Caches the transform and its scale, collects the trails and particle systems (pre-order),
    // records the systems' start lifetimes, turns play-on-start off and stops them, cleared.
    void Init();
    PoolableFx& Play();
    void Stop(Engine::ParticleSystemStopBehavior behavior);
    // The first particle system is emitting.
    bool IsPlaying() const;
    void ClearTrails();
    // Back to how it was made: stopped, under the pool's parking place, on the default layer,
    // authored lifetimes, not in use, not flipped.
    void Reset();
    void Release();
    // Auto-release off; released after seconds of the engine's time.
    Engine::RoutineHandle ReleaseAfter(float seconds);
    // Stops emitting (the particles out live on) and leaves the parent for the scene root.
    void DetachFromObject();
    PoolableFx& AppendLifetime(float seconds);
    // The longest start lifetime; 0 without particle systems.
    float GetLifeTime() const;
    PoolableFx& Flip();
    // Mirrors the effect vertically; nothing when already so.
    PoolableFx& Flip(bool flip);
    // This object and every descendant.
    PoolableFx& SetLayer(int layer);

    void OnParticleSystemStopped() override;

private:
    Engine::Transform* _transform = nullptr;
    std::vector<Engine::TrailRenderer*> _trails;
    std::vector<Engine::ParticleSystem*> _particleSystems;
    bool _isFlipped = false;
    glm::vec3 _startScale{1};
    std::map<const Engine::ParticleSystem*, float> _defaultParticleLifeTime;
    bool _inUse = true;
};
