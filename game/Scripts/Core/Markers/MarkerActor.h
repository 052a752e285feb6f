#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Jobs/InteractableObject.h"
#include "Scripts/Core/Markers/IMarker.h"
#include "Scripts/Triggers/BaseTrigger.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IMarkerTarget.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {

// A floor pad with an id and a level that stays hidden until the progression graph's trigger for
// that level fires, fills while somebody works on it and raises Triggered once when full. Its
// owner turns it into its effect, then moves it to its next level or clears it.
class MarkerActor : public InteractableObject, public IMarker, public Triggers::IMarkerTarget {
    ENGINE_COMPONENT(MarkerActor)

public:
    using MarkerConfig = Core::Configs::Markers::MarkerConfig;
    using MarkerConfigs = Core::Configs::Markers::MarkerConfigs;

    static constexpr const char* CameraWorkFeature = Triggers::FeatureNames::MarkerCameraWork;
    static constexpr const char* ShowEffect = "CurrentMarkerVfx";
    static constexpr glm::vec2 DefaultSize{6, 3};

    MarkerActor() = default;
    // A copy starts hidden, unconfigured and without a trigger.
    MarkerActor(const MarkerActor& other);
    ~MarkerActor() override;

    Engine::Event<MarkerActor*> Triggered;

    // The id of the station record it pays for.
    std::string ParentId;
    bool IsOccupied = false;

    const std::string& Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    bool IsShown() const override { return _isShown; }
    int32_t Level() override { return _level; }
    int32_t Level() const { return _level; }
    bool IsTriggered() override { return _isTriggered; }
    bool IsTriggered() const { return _isTriggered; }
    const MarkerConfig* Config() const { return _config; }
    // The number of configured levels; 0 without config.
    int32_t MaxLevel() const;
    // Everything bought, or nothing to buy.
    bool IsMaxLevel() const;
    // From the configs service, kept once found.
    const MarkerConfigs* MarkersConfig();
    // The unlock trigger waited for; null when none.
    Triggers::BaseTrigger* UnlockTrigger() const { return _trigger.get(); }

    void SetAnimation(BaseUIAnimation* animation) { _animation = animation; }
    void SetFrame(Brannock::UI::Image* frame);
    void SetCollider(Engine::BoxCollider* collider) { _collider = collider; }
    // The trigger a character stands in to use the marker; null without one.
    Engine::BoxCollider* Collider() const { return _collider.Get(); }
    void SetMarkerContainer(Engine::SceneObject* container) { _markerContainer = container; }

    virtual bool ShowWithCamera();
    // Owners call it before adding the marker to the world, with their level + 1.
    void SetupData(std::string parentId, int32_t level);
    virtual void SetLevel(int32_t level) { _level = level; }
    // Hidden again, waiting for the new level's trigger.
    void UpdateLevel(int32_t level);
    // Asks the trigger system for the trigger of this marker's node at its level, unless it has no
    // config or is past its last level.
    void Subscribe();
    // Shows it, first with a camera shot at it when those are unlocked.
    Engine::Task<void> ForceShow();
    virtual Engine::Task<void> ShowAnimated();
    virtual Engine::Task<void> HideAnimated();
    // At once, without animating. Whoever stood on it is forgotten: with its collider off the pad
    // would never hear of them leaving.
    void Hide();
    // The frame and the collider's footprint; DefaultSize without one.
    void SetSize(std::optional<glm::vec2> size = std::nullopt);

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void OnInteractionStarted() override;
    void OnInteractionStopped() override;
    void OnInteractFinished() override;
    void Clear() override;
    void Dispose() override;

    // Fields: those of InteractableObject, _id, _animation, _frame, _collider, _markerContainer.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseUIAnimation* Animation() const { return _animation.Get(); }
    // Empties the detectors and nothing else: the job loop lets the workers go on its next pass,
    // and a finished pad keeps its triggered flag until that pass clears it, after the frame's
    // unlock checks have read it.
    void ForgetStanders();

private:
    void OnTriggerFired();
    void DropTrigger();
    void SetColliderEnabled(bool enabled);
    void SetContainerActive(bool active);

    std::string _id;
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<Brannock::UI::Image> _frame;
    Engine::Ref<Engine::BoxCollider> _collider;
    Engine::Ref<Engine::SceneObject> _markerContainer;
    std::unique_ptr<Triggers::BaseTrigger> _trigger;
    Engine::Subscription _triggerSubscription;
    std::shared_ptr<MarkerConfigs> _markersConfig;
    const MarkerConfig* _config = nullptr;
    int32_t _level = 0;
    bool _isTriggered = false;
    bool _isShown = false;
};

}  // namespace Geartide
