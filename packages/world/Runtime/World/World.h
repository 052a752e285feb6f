#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Host/Host.h"
#include "Engine/Tweening/Tween.h"
#include "World/BaseSystem.h"
#include "World/IWorld.h"

namespace Brannock {

// The game world: systems ticked in the order they were added, the actors that finished their
// Init, one-shot listeners for the arrival of a system, and an update factor that scales world
// time (0 pauses it). Ticked by the three events of EngineEventsListener from its creation on.
class World : public IWorld {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() override;

    Engine::Task<void> AddActor(IActor* actor) override;
    void RemoveActor(IActor* actor) override;
    void RemoveSystem(BaseSystem<>* system) override;
    using IWorld::RemoveSystem;
    void Dispose() override;
    std::weak_ptr<const void> Lifetime() const override { return _alive; }

    // At once, or tweened from the current factor with the tween library's default ease over
    // duration seconds of the engine's scaled time (not world time). A new call replaces a running
    // change.
    void ChangeUpdateFactor(float value, bool isAnimated, float duration);
    float UpdateFactor() const { return _updateFactor; }
    bool IsPaused() const { return IsPausedFactor(_updateFactor); }

    // Shared by every world: the scaled deltas of the latest unpaused frame and fixed step.
    static float DeltaTime() { return s_deltaTime; }
    static float FixedDeltaTime() { return s_fixedDeltaTime; }

    // The pause test: the factor is about zero by the engine's equality test, which in effect is
    // true only for 0 and factors of denormal size.
    static bool IsPausedFactor(float factor);

    // The actors listed, in listing order (an actor added twice is there twice).
    const std::vector<IActor*>& Actors() const { return _actors; }
    std::size_t SystemCount() const { return _systems.size(); }
    // The systems in the order they run, index below SystemCount.
    const BaseSystem<>& SystemAt(std::size_t index) const { return *_systems.at(index); }

protected:
    void AddSystemCore(std::unique_ptr<BaseSystem<>> system) override;
    BaseSystem<>* FindSystem(SystemPredicate predicate) const override;
    void RemoveFirstSystem(SystemPredicate predicate) override;
    void SubscribeCore(std::type_index type, std::function<void(BaseSystem<>*)> callback) override;

private:
    // The rest of an add whose actor's Init is still running.
    Engine::Task<void> FinishAdd(std::weak_ptr<bool> alive, IActor* actor, Engine::Task<void> init);
    void Register(IActor* actor);
    class WalkScope;

    void OnFixedUpdate();
    void OnUpdate();
    void OnLateUpdate();
    void RequireNoWalk(const char* operation) const;
    void TakeOutAndDispose(std::size_t index);
    void StopFactorAnimation();

    std::vector<std::unique_ptr<BaseSystem<>>> _systems;
    std::vector<IActor*> _actors;
    std::unordered_map<std::type_index, std::function<void(BaseSystem<>*)>> _listeners;
    float _updateFactor = 1;
    int _walkDepth = 0;

    Engine::ScopedSubscription _fixedUpdateSubscription;
    Engine::ScopedSubscription _updateSubscription;
    Engine::ScopedSubscription _lateUpdateSubscription;

    Engine::Tween _factorTween;

    // Lets an Init that completes after the world is gone find out instead of touching it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    static inline float s_deltaTime = 0;
    static inline float s_fixedDeltaTime = 0;
};

}  // namespace Brannock
