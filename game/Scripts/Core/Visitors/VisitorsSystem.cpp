/*
 * Steps the visitors' cycle from UpdateTimer: a single timer is refilled for each phase, and
 * _spawned, _arrived and _onCooldown tell which phase it counts. Walks, the turn and the showing
 * of the offer run between ticks as coroutines and callbacks, which hand back by setting _arrived
 * or by taking the actor out of the world. OnActorAdded and OnActorRemoved keep _visitor in step
 * with the world, and the removal starts the cooldown. Code that touches the system after a wait
 * first checks a weak pointer to _lifetime.
 */
#include "Scripts/Core/Visitors/VisitorsSystem.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweening/TransformTweens.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "World/World.h"

namespace Geartide::Core::Visitors {

using Configs::Visitors::VisitorConfig;
using Configs::Visitors::VisitorsConfig;
using Systems::CameraSystem::CameraWorkActor;

VisitorsSystem::VisitorsSystem(LocationActor& location) : _locationActor(&location) {
    _isFeatureActive = Triggers::IFeatureUnlocks::IsReady(FeatureName);
    if (_isFeatureActive) return;
    if (auto* features = Triggers::IFeatureUnlocks::Find())
        _featureUnlocked = features->FeatureUnlocked().Subscribe([this](const std::string& name) {
            if (name != FeatureName) return;
            _featureUnlocked = Engine::ScopedSubscription();
            _isFeatureActive = true;
        });
}

VisitorsSystem::~VisitorsSystem() = default;

void VisitorsSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    _clientsSystem = world.GetSystem<ClientsQueueSystem>();
    LoadAsync().Forget();
}

// Each wait may outlast the system, so alive is checked before any member is written. Without the
// visitors' config the system never becomes ready; without the skins' config it still runs, and
// SpawnVisitorAsync leaves out the skin step.
Engine::Task<void> VisitorsSystem::LoadAsync() {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (!configs) co_return;
    std::weak_ptr<const void> alive = _lifetime;
    auto visitors = co_await configs->GetAsync<VisitorsConfig>();
    if (alive.expired()) co_return;
    auto skins = co_await configs->GetAsync<SkinsConfig>();
    if (alive.expired()) co_return;
    _visitorsConfig = std::move(visitors);
    _skinsConfig = std::move(skins);
    if (!_visitorsConfig) co_return;
    NewPhase(_visitorsConfig->SpawnTime());
    _isReady = true;
}

void VisitorsSystem::OnActorAdded(VisitorActor* visitor) {
    // Another visitor added meanwhile is ignored, and so is its removal, so it can't restart the
    // timer.
    if (_visitor) return;
    _visitor = visitor;
    _applied = visitor->Applied.Subscribe([this] { OnApplied(); });
}

void VisitorsSystem::OnActorRemoved(VisitorActor* visitor) {
    if (visitor != _visitor) return;
    _applied = Engine::ScopedSubscription();
    _visitor = nullptr;
    // The clock has stood since the walk-out or the take; this flag lets it move again.
    _onCooldown = true;
    NewPhase(_visitorsConfig ? _visitorsConfig->Cooldown() : 0);
}

void VisitorsSystem::UpdateTimer(float deltaTime) {
    if (!_isReady || !_isFeatureActive) return;
    if (_visitor) _visitor->CheckForCharacter();
    if (_timerData.IsOver()) {
        if (!_spawned) {
            _spawned = true;
            SpawnVisitor();
            NewPhase(_visitorsConfig->Duration());
        } else if (_arrived) {
            // Cleared before the walk: the timer stays over until the visitor is removed, and the
            // next tick would send it out again.
            _arrived = false;
            if (_visitor) WalkOut(_visitor);
        } else if (_onCooldown && _isActive) {
            _onCooldown = false;
            SpawnVisitor();
            NewPhase(_visitorsConfig->Duration());
        }
        return;
    }
    if (_arrived && _visitor) _visitor->UpdateTimer(_timerData.TimeLeft());
    // Time runs before the first spawn, while the offer waits and in the cooldown. With _spawned
    // alone set, a visitor is walking or being served and the clock stands, so the Duration phase
    // set at the spawn is still at 0 on arrival.
    if (!_spawned || _arrived || _onCooldown) _timerData.CurrentTime += deltaTime;
}

void VisitorsSystem::WalkOut(VisitorActor* visitor) {
    visitor->Enable(false).Forget();
    LocationActor* location = _locationActor.Get();
    Engine::Transform* exit = location ? location->ClientsSpawnPoint() : nullptr;
    if (!exit) {
        Brannock::ObjectPool::CorePool::Release(*visitor);
        return;
    }
    // The callback holds the visitor but not the system, so the walk can end after the system is
    // gone.
    Engine::Ref<VisitorActor> walking(visitor);
    visitor->Move(exit->Position(), [walking] {
        // Back in the pool, it leaves the world: the cooldown starts.
        if (VisitorActor* v = walking.Get()) Brannock::ObjectPool::CorePool::Release(*v);
    });
}

void VisitorsSystem::SpawnVisitor() { SpawnVisitorAsync().Forget(); }

Engine::Task<void> VisitorsSystem::SpawnVisitorAsync() {
    std::weak_ptr<const void> alive = _lifetime;
    const VisitorConfig* entry = _visitorsConfig->GetVisitor(_currentVisitorIndex);
    // The index wraps: with three entries the picks are 0, 1 and 2, then index 3 finds none, entry
    // 0 is taken and the index moves on to 1.
    if (!entry) {
        _currentVisitorIndex = 0;
        entry = _visitorsConfig->GetVisitor(0);
    }
    ++_currentVisitorIndex;
    if (!entry) throw std::runtime_error("[VisitorsSystem] The visitors config has no visitor.");
    const VisitorConfig config = *entry;
    const std::string key = Configs::Visitors::ActorPoolKey(config.Type());

    LocationActor* location = _locationActor.Get();
    Engine::Transform* spawn = location ? location->ClientsSpawnPoint() : nullptr;
    Engine::Transform* point = location ? location->VisitorPoint() : nullptr;
    if (!spawn || !point) throw std::runtime_error("[VisitorsSystem] The location has no clients' spawn point or visitor point.");

    auto* visitor = Brannock::ObjectPool::CorePool::Get<VisitorActor>(key);
    if (!visitor) throw std::runtime_error("[VisitorsSystem] The core pool has no " + key + ".");
    Brannock::SceneObjectExtensions::SetLayerRecursive(*visitor->GetSceneObject(), VisitorLayer);
    visitor->Init(spawn->Position());
    visitor->SetData(config);

    Engine::Ref<VisitorActor> self(visitor);
    if (_skinsConfig) {
        const int viewId = static_cast<int>(_skinsConfig->GetVisitorSkin(config.Type()));
        co_await visitor->SetSkin(viewId);
    }
    // The wait for the skin can outlast the system or the visitor, so both are checked before the
    // walk starts.
    if (alive.expired() || !self) co_return;

    visitor->GetTransform()->SetParent(location->ClientsContainer());
    visitor->Move(point->Position(), [this, alive, self] {
        if (!alive.expired() && self) OnArrived(self.Get());
    });

    CameraWorkActor::Data shot;
    shot.Target = visitor->GetTransform();
    shot.ManualElapse = true;
    shot.CanBeInterrupted = true;
    _cameraWorkActor = CameraWorkActor::Queue(*World(), std::make_shared<CameraWorkActor>(std::move(shot)));

    co_await World()->AddActor(visitor);
    if (alive.expired()) co_return;
    ++_spawnedCount;
    // With MaxOffersCount 3, the third visitor makes the count 3, which is not below 3, so
    // UpdateTimer spawns nobody when its cooldown ends.
    _isActive = _spawnedCount < _visitorsConfig->MaxOffersCount();
}

void VisitorsSystem::DisposeShot() {
    if (_cameraWorkActor && !_cameraWorkActor->IsElapsed()) _cameraWorkActor->Dispose();
    _cameraWorkActor.reset();
}

void VisitorsSystem::OnArrived(VisitorActor* visitor) {
    DisposeShot();
    LocationActor* location = _locationActor.Get();
    Engine::Transform* spawn = location ? location->ClientsSpawnPoint() : nullptr;
    Engine::Ref<VisitorActor> self(visitor);
    glm::vec3 facing = spawn ? spawn->Position() - visitor->GetTransform()->Position() : glm::vec3(0);
    // Normalizing a zero vector gives NaN, so without a spawn point, or when standing on it, the
    // turn is skipped and the offer opens at once.
    if (glm::length(facing) < 1e-5f) {
        OpenOffer(self).Forget();
        return;
    }
    const glm::vec3 euler = Engine::MathUtil::ToEuler(Engine::MathUtil::LookRotation(glm::normalize(facing)));
    Engine::Tween turn = Engine::TransformTweens::Rotate(*visitor->GetTransform(), euler, TurnDuration);
    std::weak_ptr<const void> alive = _lifetime;
    turn.OnComplete([this, alive, self] {
        if (!alive.expired()) OpenOffer(self).Forget();
    });
    if (auto* tweens = World() ? World()->GetSystem<TweenSystem>() : nullptr) tweens->Add(turn);
}

Engine::Task<void> VisitorsSystem::OpenOffer(Engine::Ref<VisitorActor> visitor) {
    if (!visitor) co_return;
    std::weak_ptr<const void> alive = _lifetime;
    co_await visitor->Enable(true);
    // The visitor may leave the world during the show; only the tracked one starts the waiting
    // clock.
    if (alive.expired() || !visitor || visitor.Get() != _visitor) co_return;
    _arrived = true;
}

void VisitorsSystem::OnApplied() {
    VisitorActor* visitor = _visitor;
    if (!visitor) return;
    // Stops the clock, so the waiting time can't run out and send the visitor away while it is
    // served.
    _arrived = false;
    visitor->Enable(false).Forget();
    if (_clientsSystem) _clientsSystem->Apply(visitor, 0);
}

void VisitorsSystem::Dispose() {
    // Goes first: from here on, pending coroutines and callbacks find alive expired and leave the
    // members alone.
    _lifetime.reset();
    _applied = Engine::ScopedSubscription();
    _featureUnlocked = Engine::ScopedSubscription();
    DisposeShot();
    _visitor = nullptr;
    BaseSystem::Dispose();
}

}  // namespace Geartide::Core::Visitors
