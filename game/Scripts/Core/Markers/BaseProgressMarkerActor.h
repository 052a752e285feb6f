#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Core/Character/BaseCarryController.h"
#include "Scripts/Core/Jobs/JobActor.h"
#include "Scripts/Core/Markers/CarrierList.h"
#include "Scripts/Core/Systems/UpdateSystem/IUpdate.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Geartide {

// A load or unload pad. It serves the carriers standing on it one at a time, the player before
// anybody else, filling at Factor per second of world time while the served carrier may fill, and
// raises Triggered each time it is full (its owner then moves one item). Ticked by the update
// system, not by the job loop; carriers come through its detectors' enter and exit events.
class BaseProgressMarkerActor : public JobActor, public IUpdate {
public:
    Engine::Event<BaseProgressMarkerActor*> Triggered;

    // The carrier being served; null when none or gone.
    BaseCarryController* CurrentController() const { return _currentController.Get(); }
    // The carriers standing on it, the served one first.
    std::vector<BaseCarryController*> CarryControllers() const { return _carryControllers.All(); }
    bool IsQueued(const BaseCarryController* carrier) const { return _carryControllers.Contains(carrier); }
    bool IsShown() const { return _isShown; }
    float Progress() const { return _progress; }
    // A value approximately equal to the current one is ignored.
    void SetProgress(float value);
    const Configs::ConstantsConfig* Constants() const { return _constantsConfig.get(); }

    void SetAnimation(BaseUIAnimation* animation) { _animation = animation; }
    void SetCollider(Engine::BoxCollider* collider) { _collider = collider; }
    void SetMarkerContainer(Engine::SceneObject* container) { _markerContainer = container; }

    // Fill rate per second.
    virtual float Factor() const;
    virtual void OnDetectorEnter(Engine::SceneObject* entered);
    // Whether the carrier (the served one when null) may be served now.
    virtual bool CanStartWork(const BaseCarryController* carrier) const;
    // Stops and raises Triggered.
    virtual void OnInteractFinished();
    virtual Engine::Task<void> ShowAnimated();
    virtual Engine::Task<void> HideAnimated();
    // At once, without animating.
    void Show();
    void Hide();
    // Not working any more, progress 0.
    void Stop();

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void ManualUpdate(float deltaTime) override;
    void DoJob(float progressStep) override;
    void OnInteractionStopped() override;
    // Forgets every carrier and clears the detectors.
    void Clear() override;

    // Fields: those of JobActor, _animation, _collider, _markerContainer.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseProgressMarkerActor() = default;
    // A copy starts hidden, with nobody on it.
    BaseProgressMarkerActor(const BaseProgressMarkerActor& other)
        : IActor(other), JobActor(other), IUpdate(other), _animation(other._animation), _collider(other._collider),
          _markerContainer(other._markerContainer) {}

    // The carrier that is asked: the given one, else the served one.
    const BaseCarryController* Asked(const BaseCarryController* carrier) const {
        return carrier ? carrier : _currentController.Get();
    }
    void Enqueue(BaseCarryController* carrier, bool first) { _carryControllers.Add(carrier, first); }
    void TryStartWork(bool ignoreWorkState);

private:
    void OnDetectorExit(Engine::SceneObject* left);
    void Complete();
    void SetColliderEnabled(bool enabled);
    void SetContainerActive(bool active);

    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<Engine::BoxCollider> _collider;
    Engine::Ref<Engine::SceneObject> _markerContainer;
    Engine::Ref<BaseCarryController> _currentController;
    CarrierList _carryControllers;
    std::vector<Engine::ScopedSubscription> _detectorSubscriptions;
    bool _isShown = false;
    float _progress = 0;
    std::shared_ptr<Configs::ConstantsConfig> _constantsConfig;
};

}  // namespace Geartide
