/*
 * Runs a visitor with an offer for the player, opened by standing still at its detector or by
 * clicking its badge. OnInit loads the shared config and joins the detector to the world, Enable
 * switches detector and badge on or off, and OnReleased takes the detector out again. Trigger
 * events only remember the character; CheckForCharacter later decides whether to open the offer.
 * Coroutines hold a Ref to the visitor and test it after waiting, because it may be gone by then.
 */
#include "Scripts/Core/Visitors/VisitorActor.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Offers/IOfferPopups.h"
#include "Scripts/Core/Offers/OfferBadgeView.h"
#include "Scripts/Core/Offers/OffersSystem.h"
#include "Scripts/Core/Offers/OffersViewContainer.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "World/IWorld.h"

namespace Geartide::Core::Visitors {

using Offers::OfferBadgeView;
using Offers::OffersViewContainer;

// Only the two detector references are copied. Configs, badge and subscriptions start empty and
// are filled by SetData, OnInit and Enable.
VisitorActor::VisitorActor(const VisitorActor& other)
    : IActor(other), IPoolable(other), ClientActor(other), IReceivable(other), IVisitorPreview(other),
      _detector(other._detector),
      _detectorAnimation(other._detectorAnimation) {}

VisitorActor::~VisitorActor() = default;

OfferBadgeView* VisitorActor::Badge() const { return _badge.Get(); }
MainCharacterController* VisitorActor::Character() const { return _character.Get(); }

void VisitorActor::SetData(const Configs::Visitors::VisitorConfig& config) {
    // Stored before the hook runs, because VipVisitorActor reads its settings from it in
    // OnSetData.
    _visitorConfig = config;
    OnSetData();
}

void VisitorActor::CheckForCharacter() {
    MainCharacterController* character = _character.Get();
    // A moving character stays remembered, so a later call can still open the offer once it stops.
    if (!character || character->IsMoving()) return;
    ShowOffer();
    // Forgetting the character opens the offer once per entry; it has to enter the detector again
    // for another.
    _character = Engine::Ref<MainCharacterController>();
}

void VisitorActor::EnableIdleAnimation(bool value) {
    if (value) {
        SetIdle(VisitorIdleIndex);
    } else {
        InterruptIdle();
        SetIdle(-1);
    }
}

void VisitorActor::ForcePlayVipAnimation() { ForcePlayAnimation("VIP_money"); }

OffersViewContainer* VisitorActor::FindContainer() const {
    auto* offers = World ? World->GetSystem<Offers::OffersSystem>() : nullptr;
    return offers ? offers->Container() : nullptr;
}

Engine::Task<void> VisitorActor::Enable(bool value) {
    Engine::Ref<VisitorActor> self(this);
    EnableIdleAnimation(value);
    if (auto* animation = _detectorAnimation.Get()) {
        if (value)
            co_await animation->DoShow(0);
        else
            animation->DoHide(0).Forget();
    }
    if (!self) co_return;
    // When enabling, the detector turns on only after the show has been awaited; when disabling,
    // the hide is left to play and the detector turns off without waiting for it.
    if (auto* detector = _detector.Get()) detector->GetSceneObject()->SetActive(value);
    const std::string key = OfferKey();
    // A visitor without an offer key works through its detector alone and gets no badge.
    if (key.empty()) co_return;
    if (value) {
        OffersViewContainer* container = FindContainer();
        if (!container || !_visitorsConfig) co_return;
        // Remembered so that disabling removes the badge from the same container, without a new
        // lookup through the world.
        _container = container;
        OfferBadgeView* badge = co_await container->Add(key, _visitorsConfig->Duration());
        if (!self || !badge) co_return;
        _badge = badge;
        _badgeClicked = badge->Clicked.Subscribe([this] { ShowOffer(); });
    } else {
        // The click is disconnected and the badge forgotten before the container removes it, so
        // UpdateTimer has nothing left to update.
        _badgeClicked = Engine::ScopedSubscription();
        _badge = Engine::Ref<OfferBadgeView>();
        if (auto* container = _container.Get()) container->Remove(key);
    }
}

void VisitorActor::UpdateTimer(float seconds) {
    if (auto* badge = _badge.Get()) badge->UpdateTimer(seconds);
}

void VisitorActor::ShowOffer() { ShowOfferAsync().Forget(); }

Engine::Task<void> VisitorActor::ShowOfferAsync() {
    Engine::Ref<VisitorActor> self(this);
    Offers::VisitorOfferParam param;
    if (_visitorConfig) param.VisitorType = _visitorConfig->Type();
    param.SkinId = ViewId;
    // Without the shared config the offer still opens, priced at 0 gems and with no advert.
    const int32_t gems = _visitorsConfig ? _visitorsConfig->GemsPrice() : 0;
    param.Price = GameResource(gems, Currency::Gems);
    param.HasAds = _visitorsConfig && _visitorsConfig->HasAds();
    const bool taken = co_await Offers::IOfferPopups::VipClient(param);
    if (!self) co_return;
    if (taken) Applied.Raise();
    // Set once the popup is over, whether or not the offer was taken; Applied is raised only when
    // it was.
    _isActiveClient = true;
}

void VisitorActor::OnTriggerEnter(Engine::SceneObject* object) {
    if (!object) return;
    if (auto* character = object->GetComponent<MainCharacterController>()) _character = character;
}

void VisitorActor::OnTriggerExit(Engine::SceneObject* object) {
    // Other objects leaving the detector do not clear the character.
    if (object && object->GetComponent<MainCharacterController>()) _character = Engine::Ref<MainCharacterController>();
}

void VisitorActor::OnReceived() {
    _isActiveClient = false;
    if (auto* animation = _detectorAnimation.Get()) animation->Hide();
    // A visitor leaves the pool with its detector off, so no offer can start there until Enable
    // turns it on.
    if (auto* detector = _detector.Get()) detector->GetSceneObject()->SetActive(false);
}

Engine::Task<void> VisitorActor::OnInit(Brannock::IWorld& world) {
    Engine::Ref<VisitorActor> self(this);
    if (auto* configs = Tools::Services::FindService<ConfigsService>())
        _visitorsConfig = co_await configs->GetAsync<Configs::Visitors::VisitorsConfig>();
    if (!self) co_return;
    if (auto* detector = _detector.Get()) {
        // Joined before subscribing, and the visitor is tested in between, as the handlers below
        // capture it by plain pointer.
        co_await world.AddActor(detector);
        if (!self) co_return;
        _enter = detector->TriggerEnter.Subscribe([this](Engine::SceneObject* object) { OnTriggerEnter(object); });
        _exit = detector->TriggerExit.Subscribe([this](Engine::SceneObject* object) { OnTriggerExit(object); });
        // Tells OnReleased that the detector really joined the world and has to be removed.
        _detectorJoined = true;
    }
    co_await ClientActor::OnInit(world);
}

void VisitorActor::OnReleased() {
    if (_visitorConfig) {
        if (auto* detector = _detector.Get(); detector && _detectorJoined && World) World->RemoveActor(detector);
        _detectorJoined = false;
        _enter = Engine::ScopedSubscription();
        _exit = Engine::ScopedSubscription();
        // Clearing the config also makes a repeated release skip this block until SetData is
        // called again.
        _visitorConfig.reset();
    }
    _character = Engine::Ref<MainCharacterController>();
    ClientActor::OnReleased();
}

void VisitorActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    ClientActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_detector", _detector);
    reader.ReadRef(fields, "_detectorAnimation", _detectorAnimation);
}

void VisitorActor::RemapReferences(const Engine::ReferenceMap& map) {
    ClientActor::RemapReferences(map);
    map.Remap(_detector, _detectorAnimation);
}

}  // namespace Geartide::Core::Visitors
