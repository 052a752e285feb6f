/*
 * Runs an offer pickup standing in the world, from its setup to the moment the player takes the
 * offer. OnInit reads the config, listens to the trigger detector, makes the generator for the
 * offer type and starts the view, its bobbing and its effect. A character entering the trigger is
 * kept in _character; ManualUpdate waits for it to stand still and then starts OfferAsync. An
 * offer taken hides the pickup and raises Applied. Waits are followed by a check of _lifetime,
 * because the marker may be destroyed meanwhile.
 */
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferMarker.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Offers/DynamicOffers/BucksDynamicOfferGenerator.h"
#include "Scripts/Core/Offers/Vehicles/VehicleDynamicOfferGenerator.h"
#include "Scripts/Generated/Effects.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "World/IWorld.h"

namespace Geartide::Core::Offers {

using Configs::DynamicOffers::DynamicOffersConfig;

namespace {

const char* TypeName(Configs::DynamicOffers::DynamicOfferType type) {
    using T = Configs::DynamicOffers::DynamicOfferType;
    switch (type) {
        case T::BucksOffer: return "BucksOffer";
        case T::VehicleOffer: return "VehicleOffer";
        case T::PetOffer: return "PetOffer";
        default: return "None";
    }
}

}  // namespace

DynamicOfferMarker::DynamicOfferMarker() = default;

// Copies the six fields that ReadFields loads and nothing else. The generator, config,
// subscriptions, tween, effect and waiting character belong to one running marker, so a copy
// starts without them and gets its own in OnInit.
DynamicOfferMarker::DynamicOfferMarker(const DynamicOfferMarker& other)
    : IActor(other),
      SceneActor(other),
      IUpdate(other),
      _detector(other._detector),
      _type(other._type),
      _viewContainer(other._viewContainer),
      _collider(other._collider),
      _animation(other._animation),
      _scaleAnimation(other._scaleAnimation) {}

// Killing the sequence also puts the container back at its rest height if it still exists, and the
// effect goes back to its pool.
DynamicOfferMarker::~DynamicOfferMarker() {
    KillSequence();
    StopEffect();
}

// Gives 0 until OnInit has found a config for the type.
float DynamicOfferMarker::RespawnTime() const { return _config ? _config->RespawnTime() : 0; }

bool DynamicOfferMarker::IsActive() const { return _generator && _generator->IsActive(); }

PoolableFx* DynamicOfferMarker::Effect() const { return _vfx.Get(); }

void DynamicOfferMarker::SetAnimations(BaseUIAnimation* animation, BaseUIAnimation* scaleAnimation) {
    _animation = animation;
    _scaleAnimation = scaleAnimation;
}

// A generator set before OnInit reaches its creation step is kept, and CreateGenerator is then not
// called.
void DynamicOfferMarker::SetGenerator(std::unique_ptr<BaseDynamicOfferGenerator> generator) {
    _generator = std::move(generator);
}

void DynamicOfferMarker::Start() { Begin(); }

// Start and OnInit both call this and either may come first. The rest height must be read once,
// before PlayView starts moving the container, or a height from the middle of a bob would be taken
// for it.
void DynamicOfferMarker::Begin() {
    if (_begun) return;
    _begun = true;
    Hide();
    if (Engine::Transform* container = _viewContainer.Get()) _initialYPos = container->Position().y;
}

Engine::Task<void> DynamicOfferMarker::OnInit(Brannock::IWorld& world) {
    Begin();
    co_await SceneActor::OnInit(world);
    std::weak_ptr<const void> alive = _lifetime;
    if (auto* configs = Tools::Services::FindService<ConfigsService>()) {
        auto offers = co_await configs->GetAsync<DynamicOffersConfig>();
        if (alive.expired()) co_return;
        // The offer is copied, so it does not depend on the loaded config staying alive. When none
        // is found, CreateGenerator falls back to a default one.
        if (const auto* offer = offers ? offers->GetOffer(_type) : nullptr) _config = *offer;
    }
    if (TriggerDetector* detector = _detector.Get()) {
        co_await world.AddActor(detector);
        if (alive.expired()) co_return;
        // Dispose takes the detector out of the world only when this is set.
        _detectorJoined = true;
        _enter = detector->TriggerEnter.Subscribe([this](Engine::SceneObject* object) { OnTriggerEnter(object); });
        _exit = detector->TriggerExit.Subscribe([this](Engine::SceneObject* object) { OnTriggerExit(object); });
    }
    if (!_generator) _generator = CreateGenerator(world);
    if (!_generator) co_return;
    // The view loads in the background while the container already bobs and shows its effect; it
    // joins the motion when it is placed there.
    _generator->GenerateView().Forget();
    PlayView();
    SpawnEffect();
}

// A type without a case here logs an error and gives null, on which OnInit stops before the view,
// the bobbing and the effect.
std::unique_ptr<BaseDynamicOfferGenerator> DynamicOfferMarker::CreateGenerator(Brannock::IWorld& world) {
    const Configs::DynamicOffers::DynamicOfferConfig config = _config.value_or(Configs::DynamicOffers::DynamicOfferConfig{});
    switch (_type) {
        case DynamicOfferType::VehicleOffer: {
            auto* data = Tools::Services::FindService<DataService>();
            return std::make_unique<VehicleDynamicOfferGenerator>(_scaleAnimation.Get(), world, config, _viewContainer.Get(),
                                                                  data ? data->Vehicles() : nullptr);
        }
        case DynamicOfferType::BucksOffer:
            return std::make_unique<BucksDynamicOfferGenerator>(_scaleAnimation.Get(), world, config, _viewContainer.Get());
        default:
            Engine::Debug::LogError(std::string("Missing ") + TypeName(_type) + " generator implementation");
            return nullptr;
    }
}

void DynamicOfferMarker::PlayView() {
    // The old sequence has to be killed first: its kill callback restores the rest height, from
    // which the new bob then starts.
    KillSequence();
    Engine::Transform* container = _viewContainer.Get();
    if (!container) return;
    // The callbacks hold the container through a reference and the height by value, not the marker
    // itself, so they can run after either is gone.
    Engine::Ref<Engine::Transform> target(container);
    const float rest = _initialYPos;
    auto height = [target] { return target ? target->Position().y : 0.0f; };
    auto setHeight = [target](float y) {
        if (Engine::Transform* t = target.Get()) {
            glm::vec3 position = t->Position();
            position.y = y;
            t->SetPosition(position);
        }
    };
    // Two yoyo loops make one bob, out to the scaled world height and back to the start, so the
    // sequence can repeat without a jump.
    Engine::Tween bob = Engine::Tweens::To(height, setHeight, rest * BobHeightFactor, BobDuration)
                            .SetEase(Engine::Ease::InOutSine)
                            .SetLoops(2, Engine::LoopType::Yoyo);
    // The turn is added to the local rotation, so it goes on from wherever the view stands.
    auto turned = std::make_shared<float>(0.0f);
    Engine::Tween turn = Engine::Tweens::To([turned] { return *turned; },
                                            [target, turned](float angle) {
                                                Engine::Transform* t = target.Get();
                                                // Only the change since the last step is applied:
                                                // going from 30 to 42 degrees turns the view by 12.
                                                // A restart from 360 to 5 turns it by -355, which is
                                                // the same facing as 5 more.
                                                if (t) t->SetLocalRotation(t->LocalRotation() *
                                                                           glm::angleAxis(glm::radians(angle - *turned), glm::vec3(0, 1, 0)));
                                                *turned = angle;
                                            },
                                            360.0f, TurnDuration)
                             .SetEase(Engine::Ease::Linear);
    _sequence = Engine::Tweens::NewSequence();
    // However the sequence is stopped, the container returns to its rest height; its rotation
    // stays as it is.
    _sequence.Join(bob).Join(turn).SetLoops(-1).SetTarget(container).OnKill([target, rest] {
        if (Engine::Transform* t = target.Get()) {
            glm::vec3 position = t->Position();
            position.y = rest;
            t->SetPosition(position);
        }
    });
}

void DynamicOfferMarker::KillSequence() {
    if (_sequence.IsValid()) _sequence.Kill();
    _sequence = Engine::Sequence();
}

void DynamicOfferMarker::SpawnEffect() {
    // Releases the earlier effect first, since _vfx can hold only one.
    StopEffect();
    Engine::Transform* container = _viewContainer.Get();
    if (!container || !FxManager::Instance()) return;
    PoolableFx* fx = FxManager::Get(Effects::DynamicOffers::DynamicOfferVfx, container, glm::vec3(0), true);
    if (!fx) return;
    fx->Play();
    _vfx = fx;
}

void DynamicOfferMarker::StopEffect() {
    PoolableFx* fx = _vfx.Get();
    _vfx = Engine::Ref<PoolableFx>();
    // An effect that has already gone back to the pool is not in use and must not be released
    // twice. The manager may also be gone by the time the marker is destroyed.
    if (fx && fx->InUse() && FxManager::Instance()) FxManager::Release(*fx);
}

void DynamicOfferMarker::Show() {
    if (_isShown) return;
    _isShown = true;
    if (BaseUIAnimation* animation = _animation.Get()) animation->Show();
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
}

// The flag is set before the wait, so a second call during the animation returns at once. The
// collider comes on after the animation, where Show turns it on immediately.
Engine::Task<void> DynamicOfferMarker::DoShow() {
    if (_isShown) co_return;
    _isShown = true;
    std::weak_ptr<const void> alive = _lifetime;
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoShow(0);
    if (alive.expired()) co_return;
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
}

void DynamicOfferMarker::Hide() {
    if (!_isShown) return;
    _isShown = false;
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
}

// The collider goes off before the animation, so that the shrinking pickup no longer reacts to the
// player.
Engine::Task<void> DynamicOfferMarker::DoHide() {
    if (!_isShown) co_return;
    _isShown = false;
    std::weak_ptr<const void> alive = _lifetime;
    if (Engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoHide(0);
    if (alive.expired()) co_return;
    // The detector and the waiting character are cleared by hand, so that nobody from this showing
    // is carried over to the next one.
    if (TriggerDetector* detector = _detector.Get()) detector->Clear();
    _character = Engine::Ref<MainCharacterController>();
}

// The generator still decides: when its NeedViewUpdate is false, the view stays.
Engine::Task<void> DynamicOfferMarker::ForceChangeView() {
    if (!_generator) co_return;
    co_await _generator->ChangeView();
}

// A character that only runs through opens nothing. It is forgotten before the offer starts, so
// one entry makes one offer and the player has to enter again for another.
void DynamicOfferMarker::ManualUpdate(float) {
    MainCharacterController* character = _character.Get();
    if (!character || character->IsMoving()) return;
    _character = Engine::Ref<MainCharacterController>();
    OfferAsync().Forget();
}

// A refused offer leaves the pickup and its effect in place. After a taken one Applied is raised
// without waiting for the hide animation to end, so listeners may find it still running.
Engine::Task<void> DynamicOfferMarker::OfferAsync() {
    if (!_generator) co_return;
    std::weak_ptr<const void> alive = _lifetime;
    _isInUsage = true;
    const bool taken = co_await _generator->TryApply();
    if (alive.expired()) co_return;
    _isInUsage = false;
    if (!taken) co_return;
    StopEffect();
    DoHide().Forget();
    Applied.Raise(this);
}

void DynamicOfferMarker::OnTriggerEnter(Engine::SceneObject* object) {
    if (!object) return;
    if (auto* character = object->GetComponent<MainCharacterController>()) _character = character;
}

// A character that leaves before standing still is dropped and gets no offer.
void DynamicOfferMarker::OnTriggerExit(Engine::SceneObject* object) {
    if (object && object->GetComponent<MainCharacterController>()) _character = Engine::Ref<MainCharacterController>();
}

// The subscriptions go first, so that removing the detector cannot call back into the marker.
// DestroyView must come before the generator is reset, because the base generator's destructor
// does not destroy the view or unload its asset.
void DynamicOfferMarker::Dispose() {
    _enter = Engine::ScopedSubscription();
    _exit = Engine::ScopedSubscription();
    if (TriggerDetector* detector = _detector.Get(); detector && _detectorJoined && World) World->RemoveActor(detector);
    _detectorJoined = false;
    KillSequence();
    StopEffect();
    if (_generator) _generator->DestroyView();
    _generator.reset();
    SceneActor::Dispose();
}

// The names are the keys of the template data, so renaming one here loses the stored value.
void DynamicOfferMarker::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    SceneActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_detector", _detector);
    reader.Read(fields, "_type", _type);
    reader.ReadRef(fields, "_viewContainer", _viewContainer);
    reader.ReadRef(fields, "_collider", _collider);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_scaleAnimation", _scaleAnimation);
}

// Points the references of a copy at the copied objects instead of the source's. A new reference
// field has to be added here, in ReadFields and in the copy constructor.
void DynamicOfferMarker::RemapReferences(const Engine::ReferenceMap& map) {
    SceneActor::RemapReferences(map);
    map.Remap(_detector, _viewContainer, _collider, _animation, _scaleAnimation);
}

}  // namespace Geartide::Core::Offers
