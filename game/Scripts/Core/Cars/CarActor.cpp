/*
 * Carries one car through a visit to a bay. Init loads the model and configs, MoveToBox rolls the
 * breakages and drives in, and the end of that drive puts a repair pad on each breakage. Filled
 * pads are counted until the repairs are done, then any deliveries follow, and FinishJob announces
 * the result. Move drives the car out and OnReleased gives back the view and the loaded assets.
 * MoveToBox and Move throw without the view that Init creates.
 */
#include "Scripts/Core/Cars/CarActor.h"

#include <stdexcept>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Location/CarBreakagesConfig.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Configs/VFX/CarBreakageVfxConfig.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxLevelsConfig.h"
#include "Scripts/Core/Cars/CarsQueueSystem.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "World/IWorld.h"

namespace Geartide {

using Brannock::ObjectPool::CorePool;
using Engine::RemoteContent::AssetReference;
using Extensions::AudiClipExtensions;

namespace {

// Cleared, out of the world and back in its pool, ready for another car.
template <class Pad>
void ReturnPad(Brannock::IWorld* world, Pad& pad) {
    // The pad leaves the world before it goes back to the pool, so the next car can't be handed
    // one that is still in the world.
    pad.Clear();
    if (world) world->RemoveActor(&pad);
    CorePool::Release(pad);
}

template <class Pad>
Pad* TakePad(const char* key, Engine::Transform* car, const glm::vec3& position) {
    Pad* pad = CorePool::Get<Pad>(key);
    if (!pad) throw std::runtime_error(std::string("The core pool has no ") + key + ".");
    Engine::Transform& t = *pad->GetTransform();
    // A pooled pad comes with the transform of its last use, so all of it is set again. The parent
    // goes first, as the position after it is a world position.
    t.SetParent(car);
    t.SetLocalScale(glm::vec3(1));
    t.SetPosition(position);
    t.SetRotation(glm::quat(1, 0, 0, 0));
    return pad;
}

// Dropping the pad's subscription as it is handled makes each pad count once towards the visit.
template <class Pad>
void Unsubscribe(std::vector<std::pair<const Engine::Component*, Engine::ScopedSubscription>>& list, const Pad* pad) {
    std::erase_if(list, [pad](const auto& entry) { return entry.first == pad; });
}

}  // namespace

// Only the settings are copied; a copy has no view, pads or visit until its own Init.
CarActor::CarActor(const CarActor& other)
    : IActor(other), Brannock::SceneActor(other), _speed(other._speed), _spawnPoint(other._spawnPoint) {}

CarActor::~CarActor() { StopMoving(); }

// Ends the drive-out started by Move. Its callbacks capture this, which is why the destructor
// comes here too.
void CarActor::StopMoving() {
    if (_moveTween.IsActive()) _moveTween.Kill();
    _moveTween = {};
}

Engine::Event<>& CarActor::FixedBreakageByPlayer() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<>& CarActor::JobFinishedByPlayer() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<DeliveryMarkerActor*>& CarActor::NeedToBringEngine() {
    static Engine::Event<DeliveryMarkerActor*> event;
    return event;
}

Engine::Event<DeliveryMarkerActor*>& CarActor::EngineBrought() {
    static Engine::Event<DeliveryMarkerActor*> event;
    return event;
}

Engine::Event<CarActor*>& CarActor::JobFinishedStatic() {
    static Engine::Event<CarActor*> event;
    return event;
}

Engine::Task<void> CarActor::Init(std::string boxId, AssetType assetType, CarType carType) {
    // Becomes null if the car is destroyed during a wait; the checks after the awaits look at it
    // before going on.
    Engine::Ref<CarActor> self(this);
    _boxId = std::move(boxId);
    _assetType = assetType;
    auto* configs = Tools::Services::Get<ConfigsService>();
    auto* loads = Tools::Services::Get<LoadService>();
    auto* queue = World ? World->GetSystem<CarsQueueSystem>() : nullptr;
    if (!configs || !loads || !queue)
        throw std::logic_error("A car is set up in a world with the cars queue, over the configs and load services.");
    const auto effects = configs->Get<Configs::CarBreakageVfxConfig>();

    _reference = co_await queue->GetCarView(carType);
    if (!self) co_return;
    // Holds the effect references only, with the model kept apart in _reference. Two effects and
    // the model make a batch of three, and OnReleased unloads the same three.
    _loaded.clear();
    if (effects) {
        // Unset references stand for no effect.
        for (const AssetReference& r : {effects->FinishVfxReference(), effects->RepairingVfxReference()})
            if (!r.AssetGUID().empty()) _loaded.push_back(r);
    }
    std::vector<AssetReference> batch = _loaded;
    batch.push_back(_reference);
    co_await loads->Preload(std::move(batch));
    if (!self) co_return;

    _boxLevelsConfig = co_await configs->GetAsync<Core::Boxes::BoxLevelsConfig>();
    _vfxConfig = co_await configs->GetAsync<Configs::CarBreakageVfxConfig>();
    _breakagesConfig = co_await configs->GetAsync<Configs::CarBreakagesConfig>();
    _markerConfigs = co_await configs->GetAsync<Core::Configs::Markers::MarkerConfigs>();
    if (!self) co_return;

    // The model was preloaded above; a missing model and one without a CarView both end in the
    // error below.
    auto model = co_await loads->GetAsync(_reference);
    if (!self) co_return;
    CarView* view = model ? loads->Instantiate<CarView>(_reference) : nullptr;
    if (!view) throw std::runtime_error("The car model " + _reference.AssetGUID() + " has no car view.");
    _view = view;
    SceneObjectExtension::SetupToParent(*view, *this);
    view->SetAssetType(_assetType);
    // Move switches the collider off for the drive out, so a car being set up starts with it on.
    if (Engine::BoxCollider* collider = view->Collider()) collider->SetEnabled(true);
    _carArriveLeaveVfx = std::make_unique<Vfx::CarArriveLeaveVfx>();
    co_await World->AddActor(view);
}

// The view's z size times the car's own z scale: 4.5 at scale 2 is 9. Before Init has made the
// view it is 0.
float CarActor::Length() const {
    const CarView* view = _view.Get();
    return view ? view->Size().z * Transform()->LocalScale().z : 0.0f;
}

Engine::Tween CarActor::MoveToBox(BoxContainerActor& bay, bool isEnginesAllowed) {
    CarView* view = _view.Get();
    if (!view) throw std::logic_error("A car drives in only after its Init.");
    _breakdowns.Clear();
    const int32_t count = _boxLevelsConfig ? _boxLevelsConfig->GetMaxBreakdowns(bay.Level())
                                           : Core::Boxes::BoxLevelsConfig::DefaultMaxBreakdowns;
    // Without the breakages config none are rolled, and the car arrives with nothing to repair.
    if (_breakagesConfig)
        for (BreakagePlacement placement : _breakagesConfig->GetBreakages(count, view->GetPlacements()))
            _breakdowns.Set(placement, view->GetBreakage(placement));
    // The config holds a percentage: 25 becomes 0.25, so about one car in four gets deliveries.
    // Without the marker config the chance is 0.
    const float chance = _markerConfigs ? _markerConfigs->SpringChance() * 0.01f : 0.0f;
    if (isEnginesAllowed && _boxLevelsConfig && Engine::Random::Value() < chance)
        _extraBreakdowns = _boxLevelsConfig->GetExtraBreakdowns(bay.Level());
    // The view gets the breakdowns before the drive, so the car already looks damaged on its way
    // in.
    view->SetupBreakdowns(_breakdowns);

    Engine::Transform& t = *Transform();
    const glm::vec3 start = bay.SpawnPoint() ? bay.SpawnPoint()->Position() : t.Position();
    const glm::vec3 target = bay.GetCarTargetPosition(*this);
    // The car is put at its start before it turns, because LookAt works from the current position.
    t.SetPosition(start);
    t.LookAt(target);
    const float speed = _speed * ArriveSpeedFactor;
    // At speed 6 a path of 12 units takes 2 seconds. A speed of zero gives a duration of 0 instead
    // of a division by zero.
    const float duration = speed > 0 ? glm::distance(start, target) / speed : 0.0f;
    if (_carArriveLeaveVfx)
        _carArriveLeaveVfx->PlayArriveVfx(target, *view->GetTransform(), view->Size(), duration / VfxTimeDivisor);
    AudiClipExtensions::PlaySoundAttached(Brannock::Gameplay_Car_In, &t);
    Engine::Tween move = Engine::TransformTweens::Move(t, target, duration);
    if (_vfxConfig) move.SetEase(_vfxConfig->CarArriveEase());
    move.OnComplete([this] { OnMovedToBox(); });
    return move;
}

// Runs when the drive-in ends. Counters and lists are reset here because a car from the pool may
// still hold those of its last visit.
void CarActor::OnMovedToBox() {
    _completedMarkersCount = 0;
    _completedMarkersCountByPlayer = 0;
    _repairPadCount = 0;
    _deliveryPadCount = 0;
    _isAllBreakagesFixed = false;
    _needBroughtEngine = false;
    _markers.clear();
    _extraMarkers.clear();
    _padSubscriptions.clear();
    CarView* view = _view.Get();
    if (!view) return;
    int32_t slot = -1;
    for (const auto& [placement, type] : _breakdowns) {
        // Counted before the skip below, so the slot stays the entry's place in the whole list:
        // with an empty second entry, the first and third breakages stand at slots 0 and 2.
        ++slot;
        if (placement == BreakagePlacement::None || type == BreakageType::None) continue;
        auto* pad = TakePad<RepairMarkerActor>(PoolKeys::RepairMarkerActor, Transform(), view->GetSlotPosition(slot));
        pad->Init(placement, type, _boxId);
        // Subscribed before the pad joins the world and appears, so no trigger is lost.
        _padSubscriptions.emplace_back(pad, pad->Triggered.Subscribe([this](MarkerActor* m) { OnMarkerTriggered(m); }));
        if (World) World->AddActor(pad).Forget();
        RepairMarkerCreated.Raise(pad);
        pad->ShowAnimated().Forget();
        _markers.push_back(pad);
    }
    // Kept as a number because _markers is emptied when the repairs end, while the delivery count
    // and FinishJob still need the total.
    _repairPadCount = static_cast<int32_t>(_markers.size());
    view->StartIdleSound();
    // Nothing to repair: the visit goes on as if its last pad had just been filled, or it would
    // hold the bay and its client for good.
    if (_markers.empty()) OnRepairsDone();
}

void CarActor::OnMarkerTriggered(MarkerActor* marker) {
    auto* pad = dynamic_cast<RepairMarkerActor*>(marker);
    if (!pad) return;
    Unsubscribe(_padSubscriptions, pad);
    pad->Hide();
    // Passing false puts the repaired part back to its intact look.
    if (CarView* view = _view.Get()) view->ChangePartView(pad->BreakagePlacement, pad->BreakageType, false);
    ++_completedMarkersCount;
    if (pad->IsFixedByPlayer) {
        AudiClipExtensions::PlaySound(Brannock::Gameplay_Car_Repair_Done);
        ++_completedMarkersCountByPlayer;
        FixedBreakageByPlayer().Raise();
    }
    // Filled pads are only hidden until the last one. With three pads, two triggers end here, and
    // the third returns all three to the pool and moves the visit on.
    if (_completedMarkersCount < _repairPadCount) return;
    for (RepairMarkerActor* done : _markers) ReturnPad(World, *done);
    _markers.clear();
    OnRepairsDone();
}

// Deliveries are asked for only once the repairs are done; without any, the job ends here.
void CarActor::OnRepairsDone() {
    _isAllBreakagesFixed = true;
    if (_extraBreakdowns.empty()) {
        FinishJob();
    } else {
        SetupDeliveryMarkers();
    }
}

void CarActor::SetupDeliveryMarkers() {
    _extraMarkers.clear();
    CarView* view = _view.Get();
    for (const auto& [part, placement] : _extraBreakdowns) {
        // Without the breakages config all delivery pads share slot 0, and without a view they
        // stand at the car's own position.
        const int32_t slot = _breakagesConfig ? _breakagesConfig->GetSlotIndex(placement) : 0;
        const glm::vec3 position = view ? view->GetSlotPosition(slot) : Transform()->Position();
        auto* pad = TakePad<DeliveryMarkerActor>(PoolKeys::DeliveryMarkerActor, Transform(), position);
        pad->Init(part);
        // SetupToParent takes the car's layer; the world position is the slot's.
        SceneObjectExtension::SetupToParent(*pad, *this);
        pad->GetTransform()->SetPosition(position);
        _padSubscriptions.emplace_back(
            pad, pad->Triggered.Subscribe([this](BaseProgressMarkerActor* m) { OnDeliveryMarkerTriggered(m); }));
        if (World) World->AddActor(pad).Forget();
        pad->ShowAnimated().Forget();
        _extraMarkers.push_back(pad);
        // Raised once for each pad, after it is set up and listed, so a handler gets a pad that is
        // ready for use.
        NeedToBringEngine().Raise(pad);
    }
    _deliveryPadCount = static_cast<int32_t>(_extraMarkers.size());
    _needBroughtEngine = !_extraMarkers.empty();
}

void CarActor::OnDeliveryMarkerTriggered(BaseProgressMarkerActor* marker) {
    auto* pad = dynamic_cast<DeliveryMarkerActor*>(marker);
    if (!pad) return;
    _needBroughtEngine = false;
    Unsubscribe(_padSubscriptions, pad);
    pad->Hide();
    ++_completedMarkersCount;
    EngineBrought().Raise(pad);
    // The count runs on from the repairs: with three repair pads and one delivery, the job ends
    // when it reaches four.
    if (_completedMarkersCount < _repairPadCount + _deliveryPadCount) return;
    _isAllBreakagesFixed = true;
    for (DeliveryMarkerActor* done : _extraMarkers) ReturnPad(World, *done);
    _extraMarkers.clear();
    FinishJob();
}

void CarActor::FinishJob() {
    JobFinished.Raise(this);
    JobFinishedStatic().Raise(this);
    // Deliveries are always the player's; a visit with no pad at all was nobody's work.
    const bool anyPad = _repairPadCount + _deliveryPadCount > 0;
    // With three repair pads the player must have fixed all three; two are not enough. A visit
    // with deliveries alone compares 0 with 0 and counts as the player's.
    if (anyPad && _completedMarkersCountByPlayer == _repairPadCount) JobFinishedByPlayer().Raise();
}

void CarActor::OnClientReachedCar() { MoveToExitTriggered.Raise(this); }

void CarActor::PlayFinishVfx() {
    CarView* view = _view.Get();
    if (!view) return;
    PoolableFx* effect = FxManager::Get(FinishEffect, view->GetTransform());
    if (!effect) return;
    // No reference to the effect is kept here, so it has to release itself when it ends.
    effect->AutoRelease = true;
    SceneObjectExtension::SetupToParent(*effect, *view);
    // The collider's size becomes the effect's scale, so the burst is stretched to the size of the
    // car.
    if (const Engine::BoxCollider* collider = view->Collider()) effect->Transform()->SetLocalScale(collider->Size());
    effect->Play();
}

void CarActor::Move(const glm::vec3& targetPosition, std::function<void()> onComplete) {
    CarView* view = _view.Get();
    if (!view) throw std::logic_error("A car drives out only with its view.");
    // Off for the whole drive out and switched on again when the sequence completes.
    if (Engine::BoxCollider* collider = view->Collider()) collider->SetEnabled(false);
    StopMoving();
    Engine::Transform& t = *Transform();
    const float duration = _speed > 0 ? glm::distance(t.Position(), targetPosition) / _speed : 0.0f;
    view->StopIdleSound();
    AudiClipExtensions::PlaySoundAttached(Brannock::Gameplay_Car_Out, &t);
    if (_carArriveLeaveVfx)
        _carArriveLeaveVfx->PlayLeaveVfx(t.Position(), *view->GetTransform(), view->Size(), duration / VfxTimeDivisor);

    // OnReleased destroys the view, so the completion callback holds a checked reference instead
    // of the bare pointer.
    Engine::Ref<CarView> leaving(view);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // The shake moves the view and the drive moves the car above it, so the two tweens add up
    // instead of overwriting each other's position.
    Engine::Tween shake = Engine::TransformTweens::ShakePosition(*view->GetTransform(), duration + LeaveShakeExtra,
                                                                 glm::vec3(0.03f, 0, 0.03f), 20, 90, false, true);
    if (shake.IsActive()) sequence.Insert(0, shake);
    // The shake starts at 0 and the drive only after LeaveDelay, so the car trembles on the spot
    // before it pulls away.
    sequence.Insert(LeaveDelay, Engine::TransformTweens::Move(t, targetPosition, duration));
    // Appended after both tweens, so the dust is unparented at the end of the sequence, before the
    // completion callback can release the car.
    sequence.AppendCallback([this] {
        // The dust stays where the car left it.
        if (!_carArriveLeaveVfx) return;
        if (PoolableFx* dust = _carArriveLeaveVfx->GetLeaveVfx()) dust->Transform()->SetParent(nullptr, true);
    });
    sequence.OnComplete([leaving, done = std::move(onComplete)] {
        if (CarView* v = leaving.Get())
            if (Engine::BoxCollider* collider = v->Collider()) collider->SetEnabled(true);
        // Called last, once the collider is on again, since the caller may release the car from
        // here.
        if (done) done();
    });
    // Keeping the sequence as one tween lets StopMoving end the shake, the drive and the callbacks
    // together.
    _moveTween = Engine::Tween(sequence.CorePointer());
}

// The move stops first, as it works on the view destroyed below. The view then leaves the world
// before its object is destroyed, so the world is never left holding a dead actor.
void CarActor::OnReleased() {
    StopMoving();
    _boxId.clear();
    _breakdowns.Clear();
    _extraBreakdowns.clear();
    _padSubscriptions.clear();
    CarView* view = _view.Get();
    if (view) {
        view->StopIdleSound();
        if (World) World->RemoveActor(view);
    }
    if (auto* loads = Tools::Services::Get<LoadService>()) {
        std::vector<AssetReference> loaded = _loaded;
        // The model reference is empty if Init never got as far as choosing one, and is then left
        // out.
        if (!_reference.AssetGUID().empty()) loaded.push_back(_reference);
        loads->Unload(loaded);
    }
    _loaded.clear();
    if (view) Engine::Object::Destroy(view->GetSceneObject());
    _view = nullptr;
}

void CarActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Brannock::SceneActor::ReadFields(fields, reader);
    // Starts from the present speed, so a template without the field changes nothing, and goes
    // through SetSpeed like any other change.
    float speed = _speed;
    reader.Read(fields, "_speed", speed);
    SetSpeed(speed);
    reader.ReadRef(fields, "_spawnPoint", _spawnPoint);
}

void CarActor::RemapReferences(const Engine::ReferenceMap& map) {
    Brannock::SceneActor::RemapReferences(map);
    map.Remap(_spawnPoint);
}

}  // namespace Geartide
