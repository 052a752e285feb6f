#pragma once

#include <memory>
#include <optional>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Sequence.h"
#include "Scripts/Configs/DynamicOffers/DynamicOffersConfig.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Systems/UpdateSystem/IUpdate.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "World/SceneActor.h"

namespace Engine {
class SceneObject;
}

class PoolableFx;

namespace Geartide {
class MainCharacterController;
}

namespace Geartide::Core::Offers {

class BaseDynamicOfferGenerator;

// A floating, turning pickup in the station that sells one kind of in-world offer: the player who
// stops on it gets its popup, once per entry into its zone. Taken, it hides and raises Applied;
// the dynamic offers system places it and brings it back. Fields: _detector (the zone), _type,
// _viewContainer (parent of the generated view; it bobs and turns), _collider (enabled while
// shown), _animation (show and hide), _scaleAnimation (the view's scale-out and scale-in).
class DynamicOfferMarker : public Brannock::SceneActor, public IUpdate {
    ENGINE_COMPONENT(DynamicOfferMarker)

public:
    using DynamicOfferType = Configs::DynamicOffers::DynamicOfferType;

    static constexpr float BobHeightFactor = 1.15f;
    static constexpr float BobDuration = 2.5f;
    static constexpr float TurnDuration = 10;

    DynamicOfferMarker();
    // A copy is a new pickup: no generator, no listeners, shown.
    DynamicOfferMarker(const DynamicOfferMarker& other);
    ~DynamicOfferMarker() override;

    // Its offer was taken.
    Engine::Event<DynamicOfferMarker*> Applied;

    DynamicOfferType Type() const { return _type; }
    float RespawnTime() const;
    // What it sold still runs: the generator's answer; false without one.
    bool IsActive() const;
    bool IsShown() const { return _isShown; }
    bool IsInProgress() const { return _isInProgress; }
    bool IsInUsage() const { return _isInUsage; }
    BaseDynamicOfferGenerator* Generator() const { return _generator.get(); }
    TriggerDetector* Detector() const { return _detector.Get(); }
    Engine::Transform* ViewContainer() const { return _viewContainer.Get(); }
    PoolableFx* Effect() const;
    const std::optional<Configs::DynamicOffers::DynamicOfferConfig>& Config() const { return _config; }

    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    void Show();
    void Hide();
    Engine::Task<void> ForceChangeView();
    // The bob-and-turn loop, from the start again.
    void PlayView();
    void SpawnEffect();
    void StopEffect();
    void SwitchProgressState(bool value) { _isInProgress = value; }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;
    // Opens the offer when the player stands still in the zone.
    void ManualUpdate(float deltaTime) override;

    // Test and template set-up.
    void SetType(DynamicOfferType type) { _type = type; }
    void SetDetector(TriggerDetector* detector) { _detector = detector; }
    void SetViewContainer(Engine::Transform* container) { _viewContainer = container; }
    void SetCollider(Engine::Collider* collider) { _collider = collider; }
    void SetAnimations(BaseUIAnimation* animation, BaseUIAnimation* scaleAnimation);
    // A generator made outside: used instead of the one of the type.
    void SetGenerator(std::unique_ptr<BaseDynamicOfferGenerator> generator);

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override;

private:
    // Hidden, with the view's resting height taken: once, before its first show.
    void Begin();
    std::unique_ptr<BaseDynamicOfferGenerator> CreateGenerator(Brannock::IWorld& world);
    Engine::Task<void> OfferAsync();
    void KillSequence();
    void OnTriggerEnter(Engine::SceneObject* object);
    void OnTriggerExit(Engine::SceneObject* object);

    Engine::Ref<TriggerDetector> _detector;
    DynamicOfferType _type = DynamicOfferType::None;
    Engine::Ref<Engine::Transform> _viewContainer;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<BaseUIAnimation> _scaleAnimation;
    std::optional<Configs::DynamicOffers::DynamicOfferConfig> _config;
    std::unique_ptr<BaseDynamicOfferGenerator> _generator;
    Engine::Sequence _sequence;
    float _initialYPos = 0;
    Engine::Ref<MainCharacterController> _character;
    Engine::Ref<PoolableFx> _vfx;
    bool _isShown = true;
    bool _isInProgress = false;
    bool _isInUsage = false;
    bool _begun = false;
    bool _detectorJoined = false;
    Engine::ScopedSubscription _enter;
    Engine::ScopedSubscription _exit;
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
};

}  // namespace Geartide::Core::Offers
