#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tween.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/Configs/CarType.h"
#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Core/Boxes/IParkedCar.h"
#include "Scripts/Core/Cars/CarView.h"
#include "Scripts/VFX/CarArriveLeaveVfx.h"
#include "World/SceneActor.h"

namespace Geartide::Configs {
class CarBreakagesConfig;
class CarBreakageVfxConfig;
}  // namespace Geartide::Configs

namespace Geartide::Core::Configs::Markers {
class MarkerConfigs;
}

namespace Geartide::Core::Boxes {
class BoxLevelsConfig;
}

namespace Geartide {

class BaseProgressMarkerActor;
class BoxContainerActor;
class DeliveryMarkerActor;
class MarkerActor;
class RepairMarkerActor;

// One client's car while it is at the station: it drives into its bay, breaks as the bay's level
// says, puts a repair pad on each breakage and, when asked, delivery pads for car parts, tells the
// bay when the whole job is done, and drives out once its owner is back. Pooled; its view is made
// for each visit from the model the cars queue picked.
class CarActor : public Brannock::SceneActor, public IParkedCar, public Brannock::ObjectPool::IReleasable {
    ENGINE_COMPONENT(CarActor)

public:
    // The drive-in runs a little slower than the car's speed.
    static constexpr float ArriveSpeedFactor = 0.53f;
    // The effects' time argument is the drive's duration over this.
    static constexpr float VfxTimeDivisor = 1.1f;
    // The car shakes on the spot this long before it starts to move out.
    static constexpr float LeaveDelay = 0.8f;
    static constexpr float LeaveShakeExtra = 0.7f;
    static constexpr const char* FinishEffect = "CarRepairedVfx";

    CarActor() = default;
    // A copy keeps the template's speed and spawn point, for no visit yet.
    CarActor(const CarActor& other);
    ~CarActor() override;

    // Class-wide: the player (not a mechanic) filled a repair pad.
    static Engine::Event<>& FixedBreakageByPlayer();
    // Class-wide: a car's whole job finished with every repair pad filled by the player.
    static Engine::Event<>& JobFinishedByPlayer();
    static Engine::Event<DeliveryMarkerActor*>& NeedToBringEngine();
    static Engine::Event<DeliveryMarkerActor*>& EngineBrought();
    // Class-wide: a car's whole job (repairs and deliveries) finished.
    static Engine::Event<CarActor*>& JobFinishedStatic();

    // The owner reached the car; the cars queue drives it out.
    Engine::Event<CarActor*> MoveToExitTriggered;
    Engine::Event<RepairMarkerActor*> RepairMarkerCreated;

    Engine::Transform* SpawnPoint() const override { return _spawnPoint.Get(); }
    const std::string& BoxId() const { return _boxId; }
    bool IsAllBreakagesFixed() const { return _isAllBreakagesFixed; }
    bool NeedBroughtEngine() const { return _needBroughtEngine; }
    bool ContainExtraBreakdowns() const { return !_extraBreakdowns.empty(); }
    CarView* View() const { return _view.Get(); }
    // The visit's pads the car still holds: empty again once they are back in their pool, where
    // other cars take them.
    const std::vector<RepairMarkerActor*>& Markers() const { return _markers; }
    const std::vector<DeliveryMarkerActor*>& ExtraMarkers() const { return _extraMarkers; }
    // This visit's numbers of repair and delivery pads, and of repairs the player made; kept after
    // the pads went back, for the listeners of the finished job.
    int32_t RepairPadCount() const { return _repairPadCount; }
    int32_t DeliveryPadCount() const { return _deliveryPadCount; }
    int32_t RepairsByPlayerCount() const { return _completedMarkersCountByPlayer; }
    const CarBreakdowns& Breakdowns() const { return _breakdowns; }
    const std::map<CarriableType, BreakagePlacement>& ExtraBreakdowns() const { return _extraBreakdowns; }
    const Engine::RemoteContent::AssetReference& Reference() const { return _reference; }
    float Speed() const { return _speed; }
    // The running drive-out; empty when none.
    const Engine::Tween& MoveTween() const { return _moveTween; }

    void SetSpeed(float speed) { _speed = speed < 0 ? 0 : speed; }
    void SetSpawnPoint(Engine::Transform* point) { _spawnPoint = point; }

    // Sets the car up for one visit of the bay: its view, configs and effects.
    Engine::Task<void> Init(std::string boxId, AssetType assetType, CarType carType);
    // Draws the breakages and drives in from the bay's spawn point; the tween ends in the bay, with
    // the pads placed.
    Engine::Tween MoveToBox(BoxContainerActor& bay, bool isEnginesAllowed);
    // Drives out to the position; onComplete runs when the car got there.
    void Move(const glm::vec3& targetPosition, std::function<void()> onComplete);
    void OnClientReachedCar() override;
    void PlayFinishVfx() override;
    float Length() const override;
    void OnReleased() override;

    // Fields: _speed, _spawnPoint.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void OnMovedToBox();
    void OnMarkerTriggered(MarkerActor* marker);
    void SetupDeliveryMarkers();
    void OnDeliveryMarkerTriggered(BaseProgressMarkerActor* marker);
    // Every repair pad is filled (or there was none): the deliveries next, else the end.
    void OnRepairsDone();
    void FinishJob();
    void StopMoving();

    float _speed = 0;
    Engine::Ref<Engine::Transform> _spawnPoint;

    std::string _boxId;
    AssetType _assetType = AssetType::None;
    CarBreakdowns _breakdowns;
    std::map<CarriableType, BreakagePlacement> _extraBreakdowns;
    std::vector<RepairMarkerActor*> _markers;
    std::vector<DeliveryMarkerActor*> _extraMarkers;
    // The pads still listened to, each with its subscription.
    std::vector<std::pair<const Engine::Component*, Engine::ScopedSubscription>> _padSubscriptions;
    std::shared_ptr<Core::Boxes::BoxLevelsConfig> _boxLevelsConfig;
    std::shared_ptr<Configs::CarBreakagesConfig> _breakagesConfig;
    std::shared_ptr<Configs::CarBreakageVfxConfig> _vfxConfig;
    std::shared_ptr<Core::Configs::Markers::MarkerConfigs> _markerConfigs;
    Engine::Tween _moveTween;
    std::unique_ptr<Vfx::CarArriveLeaveVfx> _carArriveLeaveVfx;
    int32_t _repairPadCount = 0;
    int32_t _deliveryPadCount = 0;
    int32_t _completedMarkersCount = 0;
    int32_t _completedMarkersCountByPlayer = 0;
    bool _isAllBreakagesFixed = false;
    bool _needBroughtEngine = false;
    Engine::RemoteContent::AssetReference _reference;
    // The effect references the visit preloaded, given back on release.
    std::vector<Engine::RemoteContent::AssetReference> _loaded;
    Engine::Ref<CarView> _view;
};

}  // namespace Geartide
