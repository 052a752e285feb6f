#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Configs/Location/LocationTypes.h"
#include "Scripts/Core/AgentsInteractables/IRoutableBox.h"
#include "Scripts/Core/Boxes/BoxActor.h"
#include "Scripts/Core/Boxes/IBoxContainer.h"
#include "Scripts/Core/Boxes/IParkedCar.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Markers/Repair/PremiumMarkerActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Core/Systems/UpdateSystem/IFixedUpdate.h"
#include "Scripts/Triggers/BaseTrigger.h"
#include "Scripts/Triggers/ILeveledTarget.h"
#include "World/SceneActor.h"

namespace Geartide::Data {
class CoreDataManager;
}

namespace Geartide {

// One repair bay: bought and upgraded through its purchase pad and unlock triggers, given a look
// per level (chosen by the player from level 2 on in the design-choice popup, or the premium one
// through its premium pad), and holding at most one car while it is repaired.
class BoxContainerActor : public Brannock::SceneActor,
                          public IFixedUpdate,
                          public IBoxContainer,
                          public IRoutableBox,
                          public Triggers::ILeveledTarget {
    ENGINE_COMPONENT(BoxContainerActor)

public:
    static constexpr const char* UpgradeEffect = "BoxUpgradeVfx";
    static constexpr int32_t PremiumLookIndex = 2;
    // Seconds the camera stays on the new look before the level is added.
    static constexpr float AfterUpgradeWait = 0.7f;

    BoxContainerActor() = default;
    // A copy is a locked bay with the template's scene data.
    BoxContainerActor(const BoxContainerActor& other);
    ~BoxContainerActor() override;

    Engine::Event<> MarkerTriggered;
    Engine::Event<BoxContainerActor*> PremiumTriggered;
    Engine::Event<BoxContainerActor*> OnUpgraded;
    Engine::Event<BoxContainerActor*> JobFinished;
    Engine::Event<BoxContainerActor*> Freed;

    int32_t Level() override { return _level; }
    int32_t Level() const { return _level; }
    ICarActor* Car() const override { return _car; }
    IParkedCar* ParkedCar() const { return _car; }
    bool IsInUpgrade() const { return _isInUpgrade; }
    Engine::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    Engine::Transform* CameraLookPoint() const { return _cameraLookPoint.Get(); }
    BoxActor* GetBoxActor() const { return _boxActor.Get(); }
    const std::string& BoxId() const override;
    const std::string& MarkerId() const override;
    const std::string& PremiumId() const;
    PurchasableMarkerActor* Marker() const { return _marker.Get(); }
    PremiumMarkerActor* PremiumMarker() const { return _premiumMarker.Get(); }
    Engine::Transform* MarkerTransform() const;
    Geartide::AssetType AssetType() const { return _type; }
    bool IsEmpty() const { return _car == nullptr; }
    bool IsLocked() const { return _level <= 0; }
    bool IsMarkerShown() const;
    bool IsMaxLevel() const { return _isMaxLevel; }
    // The unlock trigger of the next level; null when none is waited for.
    Triggers::BaseTrigger* NextLevelTrigger() const { return _trigger.get(); }

    // Scene data, for bays built in code.
    void SetAssetType(Geartide::AssetType type) { _type = type; }
    void SetMarkers(PurchasableMarkerActor* marker, PremiumMarkerActor* premiumMarker);
    void SetBoxActor(BoxActor* body) { _boxActor = body; }
    void SetPoints(Engine::Transform* spawnPoint, Engine::Transform* cameraLookPoint);
    void SetCarPlacement(float offset, float carOffsetZ);
    void SetCameraTypes(CameraType unlock, CameraType decor);

    // The cars queue: a car is about to drive in / the leaving car has reached the spawn point.
    void OnCarArrived(IParkedCar* car);
    void OnCarLeft();
    // Set while a car drives out: a look swap then keeps the gate open.
    void LockOpenState(bool value) { _lockedOpenState = value; }
    bool IsOpenStateLocked() const { return _lockedOpenState; }
    Engine::Tween PlayOpenGateAnimation();
    Engine::Tween PlayCloseGateAnimation(bool showSign);
    // Somewhere between the bay's position and its side wall, with a random spread along z.
    glm::vec3 GetCarTargetPosition(const IParkedCar& car) const;
    Engine::Task<void> ForceShowMarker();
    void ShowPremiumMarker();
    // Swaps to a preloaded look, carrying the gate over.
    Engine::Task<void> SetupView(Engine::RemoteContent::AssetReference reference);
    // The body's working spots, once its look is there; none without a body.
    Engine::Task<std::vector<BaseAgentInteractableActor*>> GetInteractables() override;

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void ManualFixedUpdate(float fixedDeltaTime) override;
    void Dispose() override;

    // Fields: _type, _marker, _premiumMarker, _boxActor, _spawnPoint, _cameraLookPoint, _offset,
    // _carOffsetZ, _unlockCameraType, _decorCameraType.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnAwake() override;

private:
    Engine::Task<void> SetInitialState();
    void Subscribe();
    void DropTrigger();
    void OnTriggerFired();
    Engine::Task<void> ChangeView();
    // The look the player takes in the design-choice popup; 0 when the popup cannot open.
    Engine::Task<int32_t> ChooseLook();
    Engine::Task<void> ApplyPremium();
    void PlaceUpgradeEffect();
    void SaveUpgrade(int32_t assetIndex);
    void ApplyRewards(int32_t level, int32_t index, bool withEffect);
    void UpgradeLevel(int32_t index);
    Engine::Task<void> SetBoxState(int32_t level, int32_t assetIndex, bool playSound);
    void PlaySound(int32_t level);
    void OnCarJobFinished(IParkedCar* car);
    void OnQuit();
    std::shared_ptr<Core::Systems::CameraSystem::CameraWorkActor> QueueShot(CameraType type);

    Geartide::AssetType _type = Geartide::AssetType::Simple;
    Engine::Ref<PurchasableMarkerActor> _marker;
    Engine::Ref<PremiumMarkerActor> _premiumMarker;
    Engine::Ref<BoxActor> _boxActor;
    Engine::Ref<Engine::Transform> _spawnPoint;
    Engine::Ref<Engine::Transform> _cameraLookPoint;
    float _offset = 0;
    float _carOffsetZ = 0;
    CameraType _unlockCameraType = CameraType::Basic;
    CameraType _decorCameraType = CameraType::Basic;

    Data::CoreDataManager* _dataManager = nullptr;
    int32_t _level = 0;
    IParkedCar* _car = nullptr;
    bool _isInUpgrade = false;
    std::unique_ptr<Triggers::BaseTrigger> _trigger;
    Engine::Subscription _triggerSubscription;
    bool _isUpgraded = false;
    bool _isMaxLevel = false;
    bool _rewardReceived = true;
    // The level the running upgrade adds is already in the saved record.
    bool _upgradeSaved = false;
    int32_t _chosenIndex = 0;
    bool _lockedOpenState = false;
    float _cameraBlendTime = 0;
    Engine::Subscription _carSubscription;
    Engine::ScopedSubscription _markerSubscription;
    Engine::ScopedSubscription _premiumSubscription;
    Engine::ScopedSubscription _quitSubscription;
};

}  // namespace Geartide
