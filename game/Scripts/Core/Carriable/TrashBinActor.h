#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Character/BaseCarryController.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Markers/CarrierList.h"
#include "Scripts/Core/Markers/TrashBinProgressMarkerActor.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "World/SceneActor.h"

namespace Geartide {

// A bin that takes the top item of the first carrier in its volume each time its pad fills. The
// player with something to drop goes before everybody.
class TrashBinActor : public Brannock::SceneActor {
    ENGINE_COMPONENT(TrashBinActor)

public:
    static constexpr const char* DropEffect = "TrashVfx";

    TrashBinActor() = default;
    // A copy starts with nobody in its volume, unsubscribed.
    TrashBinActor(const TrashBinActor& other)
        : IActor(other), SceneActor(other), _markerAnimation(other._markerAnimation),
          _triggerDetector(other._triggerDetector), _markerActor(other._markerActor) {}

    // After any bin took an item.
    static Engine::Event<>& ObjectDropped();

    Engine::Transform* TriggerTransform() const;
    std::vector<BaseCarryController*> CarryControllers() const { return _carryControllers.All(); }
    bool IsMarkerShown() const { return _isMarkerShown; }

    void SetMarkerAnimation(BaseUIAnimation* animation) { _markerAnimation = animation; }
    void SetTriggerDetector(TriggerDetector* detector) { _triggerDetector = detector; }
    void SetMarkerActor(TrashBinProgressMarkerActor* marker) { _markerActor = marker; }

    void ShowMarker(bool withAnimation);
    void HideMarker(bool withAnimation);

    void Dispose() override;

    // Fields: _markerAnimation, _triggerDetector, _markerActor.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override;

private:
    void OnEnter(Engine::SceneObject* entered);
    void OnExit(Engine::SceneObject* left);
    void TakeIn();

    Engine::Ref<BaseUIAnimation> _markerAnimation;
    Engine::Ref<TriggerDetector> _triggerDetector;
    Engine::Ref<TrashBinProgressMarkerActor> _markerActor;
    CarrierList _carryControllers;
    bool _isMarkerShown = false;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Geartide
