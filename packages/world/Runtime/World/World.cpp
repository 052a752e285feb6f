#include "World/World.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Async/CompletedTask.h"
#include "Engine/Core/Debug.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweening/Tweens.h"
#include "World/EngineEventsListener.h"

namespace Brannock {

// Marks a walk over the live system list; systems cannot be added or removed while one runs.
class World::WalkScope {
public:
    explicit WalkScope(World& world) : _world(world) { ++_world._walkDepth; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    ~WalkScope() { --_world._walkDepth; }

private:
    World& _world;
};

World::World() {
    _fixedUpdateSubscription = EngineEventsListener::ApplicationFixedUpdate.Subscribe([this] { OnFixedUpdate(); });
    _updateSubscription = EngineEventsListener::ApplicationUpdate.Subscribe([this] { OnUpdate(); });
    _lateUpdateSubscription = EngineEventsListener::ApplicationLateUpdate.Subscribe([this] { OnLateUpdate(); });
}

World::~World() {
    StopFactorAnimation();
    *_alive = false;
    _alive.reset();
    // A world dropped without Dispose still disposes its systems, so that they undo what they
    // changed in the engine (the physics system's stepping mode).
    if (!_systems.empty() || _fixedUpdateSubscription.IsActive()) {
        try {
            Dispose();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
    }
}

bool World::IsPausedFactor(float factor) {
    // The engine's epsilon: the smallest normal float where denormals are flushed to zero, else
    // the smallest denormal.
    static const float epsilon = [] {
        volatile float denormal = std::numeric_limits<float>::denorm_min();
        volatile float halfOfNormal = std::numeric_limits<float>::min() * 0.5f;
        bool flushes = denormal == 0.0f || halfOfNormal == 0.0f;
        return flushes ? std::numeric_limits<float>::min() : std::numeric_limits<float>::denorm_min();
    }();
    float magnitude = std::fabs(factor);
    return magnitude < std::max(0.000001f * magnitude, epsilon * 8);
}

void World::RequireNoWalk(const char* operation) const {
    if (_walkDepth > 0)
        throw std::logic_error(std::string("[World] ") + operation +
                               " is not supported while the world walks its systems (inside a tick or an actor's add or removal).");
}

namespace {

constexpr const char* DestroyedDuringInit = "[World] AddActor: the world was destroyed before the actor finished its Init.";

}  // namespace

// Failures, the ones before the first wait too, end in the task, as in a coroutine.
Engine::Task<void> World::AddActor(IActor* actor) {
    try {
        if (!actor) throw std::invalid_argument("[World] AddActor: actor is null.");
        std::weak_ptr<bool> alive = _alive;
        Engine::Task<void> init = actor->Init(*this);
        if (!init.IsCompleted()) return FinishAdd(std::move(alive), actor, std::move(init));
        init.Result();
        if (alive.expired()) throw std::logic_error(DestroyedDuringInit);
        Register(actor);
        // Without a coroutine: an add each time an agent starts its idle timer would otherwise
        // cost a frame and two task states.
        return Engine::Tasks::Completed();
    } catch (...) {
        return Engine::Task<void>::FromException(std::current_exception());
    }
}

Engine::Task<void> World::FinishAdd(std::weak_ptr<bool> alive, IActor* actor, Engine::Task<void> init) {
    co_await init;
    if (alive.expired()) throw std::logic_error(DestroyedDuringInit);
    Register(actor);
}

void World::Register(IActor* actor) {
    _actors.push_back(actor);
    WalkScope walk(*this);
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->AddActor(actor);
}

void World::RemoveActor(IActor* actor) {
    if (!actor) throw std::invalid_argument("[World] RemoveActor: actor is null.");
    {
        WalkScope walk(*this);
        for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->RemoveActor(actor);
    }
    auto it = std::find(_actors.begin(), _actors.end(), actor);
    if (it != _actors.end()) _actors.erase(it);
}

void World::AddSystemCore(std::unique_ptr<BaseSystem<>> system) {
    RequireNoWalk("AddSystem");
    BaseSystem<>* raw = system.get();
    raw->Setup(*this);
    // A snapshot: a system's hook may add or remove actors while it receives the listed ones.
    const std::vector<IActor*> snapshot = _actors;
    for (IActor* actor : snapshot) raw->AddActor(actor);
    _systems.push_back(std::move(system));

    auto listener = _listeners.find(std::type_index(typeid(*raw)));
    if (listener != _listeners.end()) {
        // Taken out before the call, so the callback may subscribe again.
        auto callback = std::move(listener->second);
        _listeners.erase(listener);
        callback(raw);
    }
}

BaseSystem<>* World::FindSystem(SystemPredicate predicate) const {
    for (const auto& system : _systems)
        if (predicate(system.get())) return system.get();
    return nullptr;
}

void World::TakeOutAndDispose(std::size_t index) {
    std::unique_ptr<BaseSystem<>> system = std::move(_systems[index]);
    _systems.erase(_systems.begin() + static_cast<std::ptrdiff_t>(index));
    system->Dispose();
}

void World::RemoveFirstSystem(SystemPredicate predicate) {
    RequireNoWalk("RemoveSystem");
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        if (predicate(_systems[i].get())) {
            TakeOutAndDispose(i);
            return;
        }
    }
}

void World::RemoveSystem(BaseSystem<>* system) {
    RequireNoWalk("RemoveSystem");
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        if (_systems[i].get() == system) {
            TakeOutAndDispose(i);
            return;
        }
    }
}

void World::SubscribeCore(std::type_index type, std::function<void(BaseSystem<>*)> callback) {
    _listeners.insert_or_assign(type, std::move(callback));
}

void World::Dispose() {
    RequireNoWalk("Dispose");
    _fixedUpdateSubscription.Reset();
    _updateSubscription.Reset();
    _lateUpdateSubscription.Reset();
    StopFactorAnimation();

    // Every system is disposed even when one fails; the first failure goes to the caller.
    std::exception_ptr failure;
    {
        WalkScope walk(*this);
        for (std::size_t i = 0; i < _systems.size(); ++i) {
            try {
                _systems[i]->Dispose();
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
    }
    _systems.clear();
    _actors.clear();
    if (failure) std::rethrow_exception(failure);
}

void World::ChangeUpdateFactor(float value, bool isAnimated, float duration) {
    if (!std::isfinite(value)) throw std::invalid_argument("[World] ChangeUpdateFactor: the factor must be a finite number.");
    if (isAnimated && !(std::isfinite(duration) && duration >= 0))
        throw std::invalid_argument("[World] ChangeUpdateFactor: the duration must be a finite number of seconds, not negative.");
    StopFactorAnimation();
    if (!isAnimated || duration == 0) {
        _updateFactor = value;
        return;
    }
    // On the library's own clock (engine time, not world time), with its default ease.
    _factorTween = Engine::Tweens::To([this] { return _updateFactor; }, [this](float f) { _updateFactor = f; }, value,
                                      duration);
}

void World::StopFactorAnimation() {
    if (_factorTween.IsActive()) _factorTween.Kill();
    _factorTween = {};
}

void World::OnFixedUpdate() {
    if (IsPaused()) return;
    s_fixedDeltaTime = Engine::Time::FixedDeltaTime() * _updateFactor;
    WalkScope walk(*this);
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->ManualFixedUpdate(s_fixedDeltaTime);
}

void World::OnUpdate() {
    if (IsPaused()) return;
    s_deltaTime = Engine::Time::DeltaTime() * _updateFactor;
    WalkScope walk(*this);
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->ManualUpdate(s_deltaTime);
}

void World::OnLateUpdate() {
    if (IsPaused()) return;
    // The frame's delta as the frame handler set it; the late tick reads no new one.
    WalkScope walk(*this);
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->ManualLateUpdate(s_deltaTime);
}

}  // namespace Brannock
