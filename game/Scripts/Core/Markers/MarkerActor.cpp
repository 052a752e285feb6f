/*
 * Runs a floor pad through its cycle: wait hidden for an unlock trigger, show, take work, finish
 * once, then wait for the next level or be cleared. SetupData picks the config and level before
 * the pad joins the world, because OnInit calls Subscribe, which looks the trigger up by id and
 * level. When the trigger fires, OnTriggerFired drops it and ForceShow brings the pad up. After a
 * finish, _isTriggered makes the interaction callbacks return early until Clear resets it.
 */
#include "Scripts/Core/Markers/MarkerActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActorWithEffect.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "UIFramework/Element/Image.h"
#include "World/IWorld.h"

namespace Geartide {

MarkerActor::MarkerActor(const MarkerActor& other)
    : IActor(other), InteractableObject(other), IMarker(other), IMarkerTarget(other), _id(other._id),
      _animation(other._animation), _frame(other._frame), _collider(other._collider),
      _markerContainer(other._markerContainer) {}

// Covers a pad destroyed without Dispose; after a Dispose there is no trigger left to drop.
MarkerActor::~MarkerActor() { DropTrigger(); }

int32_t MarkerActor::MaxLevel() const { return _config ? static_cast<int32_t>(_config->Levels().size()) : 0; }

// _level is the level on sale, counted from 1, so the last configured one still counts as buyable:
// with 3 levels, level 3 gives 3 > 3, false, and level 4 gives true.
bool MarkerActor::IsMaxLevel() const { return !_config || _level > MaxLevel(); }

const MarkerActor::MarkerConfigs* MarkerActor::MarkersConfig() {
    // A miss is not remembered, so a call made before the service exists is simply retried by the
    // next one. The member also keeps the configs alive for _config, which is a plain pointer.
    if (!_markersConfig) {
        if (auto* configs = Tools::Services::FindService<ConfigsService>()) _markersConfig = configs->Get<MarkerConfigs>();
    }
    return _markersConfig.get();
}

void MarkerActor::SetFrame(Brannock::UI::Image* frame) { _frame = frame; }

bool MarkerActor::ShowWithCamera() { return Triggers::IFeatureUnlocks::IsReady(CameraWorkFeature); }

void MarkerActor::SetupData(std::string parentId, int32_t level) {
    ParentId = std::move(parentId);
    const MarkerConfigs* configs = MarkersConfig();
    _config = configs ? configs->GetConfig(_id) : nullptr;
    // Goes through the virtual SetLevel after _config is assigned, so an override can already read
    // the config of the new setup.
    SetLevel(level);
}

void MarkerActor::UpdateLevel(int32_t level) {
    // The level has to change before Subscribe, which searches by it. Hide also resets _isShown;
    // otherwise ShowAnimated would return early when the next trigger fires. _isTriggered is not
    // reset here, that is left to Clear.
    SetLevel(level);
    Hide();
    Subscribe();
}

void MarkerActor::Subscribe() {
    DropTrigger();
    // The old trigger is already gone at this point, so each early return below leaves the pad
    // waiting for nothing. With 3 configured levels, level 4 stops here.
    if (!_config || _level > MaxLevel() || !World) return;
    auto* triggers = World->GetSystem<Triggers::TriggerSystem>();
    if (!triggers) return;
    _trigger = triggers->FindTriggerForMarker(_id, _level, true);
    if (!_trigger) return;
    _triggerSubscription = _trigger->Triggered.Subscribe([this] { OnTriggerFired(); });
    World->AddActor(_trigger.get()).Forget();
}

void MarkerActor::OnTriggerFired() {
    // The trigger may be destroyed here: its raise runs over a snapshot.
    DropTrigger();
    ForceShow().Forget();
}

void MarkerActor::DropTrigger() {
    _triggerSubscription.Unsubscribe();
    if (_trigger) _trigger->Dispose();
    _trigger.reset();
}

Engine::Task<void> MarkerActor::ForceShow() {
    if (ShowWithCamera() && World) {
        Core::Systems::CameraSystem::CameraWorkActor::Data data;
        data.Target = Transform();
        // The shot is queued and not awaited, so the pad's own show animation starts without
        // waiting for the camera.
        Core::Systems::CameraSystem::CameraWorkActor::Queue(
            *World, std::make_shared<CameraWorkActorWithEffect>(std::move(data), ShowEffect));
    }
    co_await ShowAnimated();
}

Engine::Task<void> MarkerActor::ShowAnimated() {
    if (_isShown) co_return;
    // Set before the await, so a second call during the animation returns at once. The container
    // must be active for the animation to be seen, and the collider comes last so that the pad
    // takes nobody in while it is still appearing.
    _isShown = true;
    SetContainerActive(true);
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoShow(0);
    SetColliderEnabled(true);
}

Engine::Task<void> MarkerActor::HideAnimated() {
    if (!_isShown) co_return;
    _isShown = false;
    // The reverse order of showing: the collider goes first, so nobody new steps on, and the
    // container stays active until the animation has played.
    SetColliderEnabled(false);
    StopSound();
    if (BaseUIAnimation* animation = _animation.Get()) co_await animation->DoHide(0);
    SetContainerActive(false);
}

void MarkerActor::Hide() {
    // There is no early return for a pad already hidden: a new copy has _isShown false while its
    // container and collider may still be on, and OnInit relies on this call to switch them off.
    _isShown = false;
    SetColliderEnabled(false);
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
    SetContainerActive(false);
    StopSound();
    ForgetStanders();
}

void MarkerActor::ForgetStanders() {
    for (const auto& t : Triggers())
        if (TriggerDetector* detector = t.Get()) detector->Clear();
}

void MarkerActor::SetSize(std::optional<glm::vec2> size) {
    const glm::vec2 s = size.value_or(DefaultSize);
    if (Brannock::UI::Image* frame = _frame.Get()) {
        if (auto* rect = frame->GetSceneObject()->GetComponent<Engine::RectTransform>()) {
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, s.x);
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, s.y);
        }
    }
    // The frame's height becomes the collider's depth along z: the default {6, 3} gives a 6 by 3
    // frame and a collider of 6 by 0.2 by 3.
    if (Engine::BoxCollider* collider = _collider.Get()) collider->SetSize({s.x, 0.2f, s.y});
}

Engine::Task<void> MarkerActor::OnInit(Brannock::IWorld& world) {
    Subscribe();
    Hide();
    co_await InteractableObject::OnInit(world);
}

void MarkerActor::OnInteractionStarted() {
    // A finished pad ignores new workers: it is neither marked occupied nor is the base class
    // told.
    if (_isTriggered) return;
    IsOccupied = true;
    InteractableObject::OnInteractionStarted();
}

void MarkerActor::OnInteractionStopped() {
    if (_isTriggered) return;
    IsOccupied = false;
    InteractableObject::OnInteractionStopped();
}

void MarkerActor::OnInteractFinished() {
    if (_isTriggered) return;
    // The base class finishes while the flag is still false, so a stop it might make on the way is
    // not ignored. The flag is set before the raise, so listeners read IsTriggered() as true and a
    // nested finish returns without raising again.
    InteractableObject::OnInteractFinished();
    _isTriggered = true;
    Triggered.Raise(this);
}

void MarkerActor::Clear() {
    _isTriggered = false;
    InteractableObject::Clear();
}

void MarkerActor::Dispose() {
    DropTrigger();
    InteractableObject::Dispose();
}

void MarkerActor::SetColliderEnabled(bool enabled) {
    if (Engine::BoxCollider* collider = _collider.Get()) collider->SetEnabled(enabled);
}

void MarkerActor::SetContainerActive(bool active) {
    if (Engine::SceneObject* container = _markerContainer.Get()) container->SetActive(active);
}

void MarkerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    InteractableObject::ReadFields(fields, reader);
    // Level, config and trigger are not template fields; a placed pad gets them from SetupData and
    // Subscribe.
    reader.Read(fields, "_id", _id);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_frame", _frame);
    reader.ReadRef(fields, "_collider", _collider);
    reader.ReadRef(fields, "_markerContainer", _markerContainer);
}

void MarkerActor::RemapReferences(const Engine::ReferenceMap& map) {
    InteractableObject::RemapReferences(map);
    map.Remap(_animation, _frame, _collider, _markerContainer);
}

}  // namespace Geartide
