#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "Scripts/Core/Offers/IVisitorsTimer.h"
#include "Scripts/Core/Offers/TimerData.h"
#include "Scripts/Core/Visitors/VisitorActor.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "World/BaseSystem.h"

namespace Geartide {
class ClientsQueueSystem;
class LocationActor;
class SkinsConfig;
}  // namespace Geartide
namespace Geartide::Core::Systems::CameraSystem {
class CameraWorkActor;
}

namespace Geartide::Core::Visitors {

// The visitors' cycle on offer time, once the feature "Visitors" is ready: after SpawnTime a
// visitor walks from the clients' spawn point to the visitor point under a camera shot and waits
// there Duration seconds with its offer open; taken, it joins the front of a reception line as a
// client; not taken, it walks out. Cooldown seconds after it has left, the next comes, up to
// MaxOffersCount a run. The clock stands while a visitor walks or is served. The last visitor
// of the run leaves as the others do; no visitor follows it.
class VisitorsSystem : public Brannock::BaseSystem<VisitorActor>, public Offers::IVisitorsTimer {
public:
    static constexpr const char* FeatureName = Triggers::FeatureNames::Visitors;
    static constexpr int VisitorLayer = 7;
    static constexpr float TurnDuration = 0.35f;

    explicit VisitorsSystem(LocationActor& location);
    ~VisitorsSystem() override;

    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;
    void OnActorAdded(VisitorActor* visitor) override;
    void OnActorRemoved(VisitorActor* visitor) override;
    // Loads the visitors' and skins' configs; the cycle starts once they are there.
    void Setup(Brannock::World& world) override;
    // Called by the offers system while offer time runs.
    void UpdateTimer(float deltaTime) override;
    void Dispose() override;

    bool IsReady() const { return _isReady; }
    bool IsActive() const { return _isActive; }
    bool IsFeatureActive() const { return _isFeatureActive; }
    bool IsSpawned() const { return _spawned; }
    bool IsArrived() const { return _arrived; }
    bool IsOnCooldown() const { return _onCooldown; }
    int32_t SpawnedCount() const { return _spawnedCount; }
    const Offers::TimerData& Timer() const { return _timerData; }
    // The one visitor in the world, or null.
    VisitorActor* Visitor() const { return _visitor; }

private:
    Engine::Task<void> LoadAsync();
    void NewPhase(float target) { _timerData = Offers::TimerData{0, target}; }
    void SpawnVisitor();
    Engine::Task<void> SpawnVisitorAsync();
    void OnArrived(VisitorActor* visitor);
    Engine::Task<void> OpenOffer(Engine::Ref<VisitorActor> visitor);
    void WalkOut(VisitorActor* visitor);
    void OnApplied();
    void DisposeShot();

    Engine::Ref<LocationActor> _locationActor;
    std::shared_ptr<Configs::Visitors::VisitorsConfig> _visitorsConfig;
    std::shared_ptr<SkinsConfig> _skinsConfig;
    Offers::TimerData _timerData;
    std::shared_ptr<Systems::CameraSystem::CameraWorkActor> _cameraWorkActor;
    ClientsQueueSystem* _clientsSystem = nullptr;
    VisitorActor* _visitor = nullptr;
    Engine::ScopedSubscription _applied;
    Engine::ScopedSubscription _featureUnlocked;
    int32_t _spawnedCount = 0;
    int32_t _currentVisitorIndex = 0;
    bool _spawned = false;
    bool _arrived = false;
    bool _onCooldown = false;
    bool _isActive = true;
    bool _isFeatureActive = false;
    bool _isReady = false;
    // Expires with the system: spawns and walks still under way find it gone.
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
};

}  // namespace Geartide::Core::Visitors
