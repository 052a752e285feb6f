/*
 * Drives a repair bay through its levels, looks, gate and parked car. OnInit reads the saved
 * level, puts the matching look on the BoxActor and has Subscribe listen for the trigger of the
 * next level. When that trigger fires, a flag makes the next ManualFixedUpdate run ChangeView,
 * which queues a camera shot, builds the bay or asks for a look, saves, pays the reward and raises
 * the level; UpgradeLevel then subscribes again. _rewardReceived and _upgradeSaved are shared with
 * OnQuit, which finishes an upgrade that was cut short.
 */
#include "Scripts/Core/Boxes/BoxContainerActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "FxManager/FxManager.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Configs/Location/LocationAssetsConfig.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Core/Boxes/ChoosePopup.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "World/IWorld.h"

namespace Geartide {

using Core::Systems::CameraSystem::CameraWorkActor;
using Engine::RemoteContent::AssetReference;

namespace {

constexpr int32_t ExperienceLayer = 9;
constexpr int32_t ExperienceParticles = 7;

// Null when the service is not registered, so callers test the result before use.
template <class T>
std::shared_ptr<T> Config() {
    auto* configs = Tools::Services::Get<ConfigsService>();
    return configs ? configs->Get<T>() : nullptr;
}

// The cast drops fractions: 0.5 s gives 500, 0.0019 s gives 1.
int MilliSeconds(float seconds) { return static_cast<int>(seconds * 1000.0f); }

}  // namespace

// Copies only the set-up values. Level, car, trigger, subscriptions and upgrade flags belong to
// one running bay, so the copy does not take them over.
BoxContainerActor::BoxContainerActor(const BoxContainerActor& other)
    : IActor(other),
      Brannock::SceneActor(other),
      _type(other._type),
      _marker(other._marker),
      _premiumMarker(other._premiumMarker),
      _boxActor(other._boxActor),
      _spawnPoint(other._spawnPoint),
      _cameraLookPoint(other._cameraLookPoint),
      _offset(other._offset),
      _carOffsetZ(other._carOffsetZ),
      _unlockCameraType(other._unlockCameraType),
      _decorCameraType(other._decorCameraType) {}

// The handlers on the car and the trigger capture a bare this, so they must be gone before the bay
// is.
BoxContainerActor::~BoxContainerActor() {
    _carSubscription.Unsubscribe();
    _triggerSubscription.Unsubscribe();
}

const std::string& BoxContainerActor::BoxId() const {
    // Static, because the method returns a reference that has to outlive the call.
    static const std::string none;
    const BoxActor* body = _boxActor.Get();
    return body ? body->ID() : none;
}

const std::string& BoxContainerActor::MarkerId() const {
    static const std::string none;
    const PurchasableMarkerActor* marker = _marker.Get();
    return marker ? marker->Id() : none;
}

Engine::Task<std::vector<BaseAgentInteractableActor*>> BoxContainerActor::GetInteractables() {
    BoxActor* body = _boxActor.Get();
    if (!body) co_return std::vector<BaseAgentInteractableActor*>{};
    co_return co_await body->GetInteractables();
}

const std::string& BoxContainerActor::PremiumId() const {
    static const std::string none;
    const PremiumMarkerActor* marker = _premiumMarker.Get();
    return marker ? marker->Id() : none;
}

Engine::Transform* BoxContainerActor::MarkerTransform() const {
    PurchasableMarkerActor* marker = _marker.Get();
    return marker ? marker->GetTransform() : nullptr;
}

bool BoxContainerActor::IsMarkerShown() const {
    const PurchasableMarkerActor* marker = _marker.Get();
    return marker && marker->IsShown();
}

void BoxContainerActor::SetMarkers(PurchasableMarkerActor* marker, PremiumMarkerActor* premiumMarker) {
    _marker = marker;
    _premiumMarker = premiumMarker;
}

void BoxContainerActor::SetPoints(Engine::Transform* spawnPoint, Engine::Transform* cameraLookPoint) {
    _spawnPoint = spawnPoint;
    _cameraLookPoint = cameraLookPoint;
}

void BoxContainerActor::SetCarPlacement(float offset, float carOffsetZ) {
    _offset = offset;
    _carOffsetZ = carOffsetZ;
}

void BoxContainerActor::SetCameraTypes(CameraType unlock, CameraType decor) {
    _unlockCameraType = unlock;
    _decorCameraType = decor;
}

void BoxContainerActor::OnAwake() {
    _quitSubscription = Engine::Application::quitting.Subscribe([this] { OnQuit(); });
}

Engine::Task<void> BoxContainerActor::OnInit(Brannock::IWorld& world) {
    auto* data = Tools::Services::Get<DataService>();
    _dataManager = data ? data->Core() : nullptr;
    // The body joins before SetInitialState, because BoxActor::SetupView skips the Init of a new
    // look while the body has no World.
    if (BoxActor* body = _boxActor.Get()) world.AddActor(body).Forget();
    if (PremiumMarkerActor* premium = _premiumMarker.Get()) world.AddActor(premium).Forget();
    Engine::Ref<BoxContainerActor> self(this);
    co_await SetInitialState();
    if (!self) co_return;
    if (PurchasableMarkerActor* marker = _marker.Get()) {
        // The marker joins only now, after SetInitialState has given it its data and hidden it.
        world.AddActor(marker).Forget();
        _markerSubscription = marker->Triggered.Subscribe([this](MarkerActor*) { MarkerTriggered.Raise(); });
    }
    if (BoxActor* body = _boxActor.Get()) body->HideRepairSign();
    // Comes last, because it relies on the _level and _isMaxLevel that SetInitialState worked out.
    Subscribe();
}

Engine::Task<void> BoxContainerActor::SetInitialState() {
    const Data::BoxData* record = _dataManager ? &_dataManager->GetData<Data::BoxData>(BoxId()) : nullptr;
    // Without a data manager the bay starts at level 0, with the locked look.
    _level = record ? static_cast<int32_t>(record->Level) : 0;
    if (PremiumMarkerActor* premium = _premiumMarker.Get()) {
        _premiumSubscription = premium->Applied.Subscribe([this] { ApplyPremium().Forget(); });
        premium->Hide();
    }
    if (PurchasableMarkerActor* marker = _marker.Get()) {
        // The marker is set up for the level after the current one: a bay saved at level 2 passes
        // 3.
        marker->SetupData(BoxId(), _level + 1);
        marker->Hide();
    }
    PurchasableMarkerActor* marker = _marker.Get();
    // A bay without a marker counts as fully upgraded, so Subscribe looks for no trigger.
    _isMaxLevel = !marker || _level >= marker->MaxLevel();
    if (auto constants = Config<Configs::ConstantsConfig>()) _cameraBlendTime = constants->CameraBlendTime();
    int32_t lookIndex = 0;
    // AssetIndexes is read by level counted from 1, so level 3 takes entry 2. A record too short
    // for its level falls back to look 0.
    if (record && _level > 0 && static_cast<std::size_t>(_level - 1) < record->AssetIndexes.size())
        lookIndex = static_cast<int32_t>(record->AssetIndexes[static_cast<std::size_t>(_level - 1)]);
    co_await SetBoxState(_level, lookIndex, false);
}

void BoxContainerActor::DropTrigger() {
    // Unsubscribing first keeps Dispose from calling back into the bay; the pointer is reset last
    // because Dispose still needs the object.
    _triggerSubscription.Unsubscribe();
    if (_trigger) _trigger->Dispose();
    _trigger.reset();
}

void BoxContainerActor::Subscribe() {
    // Subscribe runs again after each upgrade, so the old trigger has to go before the next one is
    // sought; at the top level nothing replaces it.
    DropTrigger();
    if (_isMaxLevel || !World) return;
    auto* triggers = World->GetSystem<Triggers::TriggerSystem>();
    if (!triggers) return;
    _trigger = triggers->FindTriggerForBox(BoxId(), _level + 1, true);
    if (!_trigger) return;
    _triggerSubscription = _trigger->Triggered.Subscribe([this] { OnTriggerFired(); });
    World->AddActor(_trigger.get()).Forget();
}

void BoxContainerActor::OnTriggerFired() {
    // Only a flag is set, because starting ChangeView here would run it inside the trigger's own
    // raise. ManualFixedUpdate picks the flag up.
    _isUpgraded = true;
    // The raise runs over a snapshot; the trigger itself goes with the next Subscribe.
    _triggerSubscription.Unsubscribe();
}

void BoxContainerActor::ManualFixedUpdate(float fixedDeltaTime) {
    (void)fixedDeltaTime;
    if (!_isUpgraded) return;
    // Cleared before the call, so one firing starts one ChangeView.
    _isUpgraded = false;
    ChangeView().Forget();
}

std::shared_ptr<CameraWorkActor> BoxContainerActor::QueueShot(CameraType type) {
    if (!World) return nullptr;
    CameraWorkActor::Data data;
    data.CameraType = type;
    data.Target = _cameraLookPoint.Get();
    // The shot is ended by hand: ChangeView and ApplyPremium call Elapsed after their closing
    // wait.
    data.ManualElapse = true;
    return CameraWorkActor::Queue(*World, std::make_shared<CameraWorkActor>(std::move(data)));
}

void BoxContainerActor::PlaceUpgradeEffect() {
    BoxActor* body = _boxActor.Get();
    if (!body) return;
    PoolableFx* effect = FxManager::Get(UpgradeEffect, body->GetTransform());
    if (!effect) return;
    // Parented to the body and not to the look, since SetupView destroys the old look while the
    // effect may still be playing.
    SceneObjectExtension::SetupToParent(*effect, *body);
    effect->AutoRelease = true;
    Brannock::TransformExtensions::SetLocalRotationY(*effect->GetTransform(), _type == AssetType::Right ? 180.0f : 0.0f);
    effect->Play();
}

Engine::Task<void> BoxContainerActor::ChangeView() {
    Engine::Ref<BoxContainerActor> self(this);
    // Both flags are reset before the first wait, so a quit during this upgrade makes OnQuit save
    // it if needed and pay its reward.
    _rewardReceived = false;
    _upgradeSaved = false;
    _isInUpgrade = true;
    _chosenIndex = 0;
    auto shot = QueueShot(_level == 0 ? _unlockCameraType : _decorCameraType);
    // Gives the camera time to blend to the bay before anything changes there.
    co_await Engine::Tasks::Delay(MilliSeconds(_cameraBlendTime));
    if (!self) co_return;
    // The first build leaves nothing to choose: the initial look goes on directly, and SetBoxState
    // plays the sound once the asset is preloaded. From level 1 up a look is chosen, and the sound
    // is played here since this branch makes no SetBoxState call.
    if (_level == 0) {
        PlaceUpgradeEffect();
        co_await SetBoxState(1, 0, true);
        if (!self) co_return;
    } else {
        const int32_t chosen = co_await ChooseLook();
        if (!self) co_return;
        _chosenIndex = chosen;
        PlaceUpgradeEffect();
        PlaySound(_level + 1);
    }
    // Saved at once: a quit from here on keeps the look already taken, and maybe paid for.
    SaveUpgrade(_chosenIndex);
    _isInUpgrade = false;
    co_await Engine::Tasks::DelaySeconds(AfterUpgradeWait);
    // Stands before the check of self, so the shot ends even if the bay went away during the wait.
    if (shot) shot->Elapsed();
    if (!self) co_return;
    // A quit meanwhile has granted the reward already.
    if (!_rewardReceived) ApplyRewards(_level, _chosenIndex, true);
    // Must follow ApplyRewards, which works with the level from before the upgrade: going from 1
    // to 2 pays the grade of level 1.
    UpgradeLevel(_chosenIndex);
    _rewardReceived = true;
}

Engine::Task<int32_t> BoxContainerActor::ChooseLook() {
    // Without the popup layer (no window holders in the scene) there is no choice to make.
    if (!PopupManager::Instance().Holder()) co_return 0;
    Engine::Ref<BoxContainerActor> self(this);
    ChoosePopup::Data data{self};
    auto context = PopupManager::OpenWithResult<ChoosePopup, ChoosePopup::Data, int32_t>(std::move(data));
    auto result = context->WaitForResult();
    // Its close completes just before it answers; a popup that could not open (its failure is
    // logged) is disposed instead and would never answer.
    auto closed = context->WaitForCloseComplete();
    try {
        co_await closed;
    } catch (const Engine::OperationCanceledException&) {
        // A cancelled close with an answer already there still counts as a choice. Only without an
        // answer does the bay take look 0, which keeps ChangeView from waiting for ever.
        if (!result.IsCompleted()) {
            if (self)
                Engine::Debug::LogWarning("[BoxContainerActor] The design-choice popup did not open; bay " + BoxId() +
                                          " takes look 0.");
            co_return 0;
        }
    }
    co_return co_await result;
}

void BoxContainerActor::SaveUpgrade(int32_t assetIndex) {
    // _level is raised only later, in UpgradeLevel, so the level to save is one above it. The flag
    // below tells UpgradeLevel and OnQuit that this save is done.
    if (_dataManager) _dataManager->OnBoxUpgraded(BoxId(), _level + 1, assetIndex);
    _upgradeSaved = true;
}

// The look index selects the tier and the level before the upgrade selects the grade: look 2 taken
// at level 1 asks for tier 2, grade 1. If either entry is missing, nothing is credited.
void BoxContainerActor::ApplyRewards(int32_t level, int32_t index, bool withEffect) {
    if (level < 0) return;
    auto markers = Config<Core::Configs::Markers::MarkerConfigs>();
    const auto* tier = markers ? markers->GetTierConfig(index) : nullptr;
    const auto* grade = tier ? tier->GetGradeConfig(level) : nullptr;
    if (!grade) return;
    DataService::Credit(grade->ExperienceForPurchase(), Currency::Experience, Analytics::GamePlacement::Marker,
                        CurrencyBarUpdateType::None);
    // The experience is credited by now, so a call without the effect, as from OnQuit, still pays
    // in full.
    if (!withEffect) return;
    auto* topBar = Tools::Services::Get<TopBarService>();
    MainTopBar* bar = topBar ? topBar->TopBar() : nullptr;
    if (BaseTopBar* entry = bar ? bar->Get(Currency::Experience) : nullptr)
        entry->ApplyWithEffects(glm::vec3(0.0f), ExperienceLayer, ExperienceParticles, true, false).Forget();
}

// Moves the bay on by one level and prepares the next: from 1 to 2, the marker is updated to 3 and
// Subscribe looks for the trigger of level 3, unless 2 is the top level.
void BoxContainerActor::UpgradeLevel(int32_t index) {
    ++_level;
    PurchasableMarkerActor* marker = _marker.Get();
    _isMaxLevel = !marker || _level >= marker->MaxLevel();
    // Saves only if SaveUpgrade has not done so, which avoids recording the same level twice. The
    // flag is then cleared for the next upgrade.
    if (!_upgradeSaved && _dataManager) _dataManager->OnBoxUpgraded(BoxId(), _level, index);
    _upgradeSaved = false;
    if (marker) {
        marker->Clear();
        marker->UpdateLevel(_level + 1);
    }
    Subscribe();
    // Raised last, so listeners find the new level, marker and trigger in place.
    OnUpgraded.Raise(this);
}

// Picks the asset by level: 0 or less is the locked look, 1 the initial one, and from 2 up
// assetIndex chooses among that level's variants. The index has no effect below level 2. Each
// early return leaves the current look standing.
Engine::Task<void> BoxContainerActor::SetBoxState(int32_t level, int32_t assetIndex, bool playSound) {
    auto assets = Config<Configs::LocationAssetsConfig>();
    const Configs::BoxAssetConfig* looks = assets ? assets->GetBoxData(_type) : nullptr;
    if (!looks) co_return;
    AssetReference reference;
    if (level <= 0) {
        reference = looks->LockedVariant();
    } else if (level == 1) {
        reference = looks->InitialVariant();
    } else {
        const auto* box = looks->GetBox(level);
        const auto variants = box ? box->Variants() : std::vector<AssetReference>{};
        // With 3 variants, 0 to 2 are valid. A level without an entry has an empty list, so every
        // index is turned down.
        if (assetIndex < 0 || static_cast<std::size_t>(assetIndex) >= variants.size()) co_return;
        reference = variants[static_cast<std::size_t>(assetIndex)];
    }
    auto* loads = Tools::Services::Get<LoadService>();
    if (!loads) co_return;
    Engine::Ref<BoxContainerActor> self(this);
    std::vector<AssetReference> preload{reference};
    // The asset has to be loaded before the swap, because BoxActor::SetupView destroys the old
    // look before it instantiates the new one.
    co_await loads->Preload(std::move(preload));
    if (!self) co_return;
    if (playSound) PlaySound(level);
    co_await SetupView(reference);
}

void BoxContainerActor::PlaySound(int32_t level) {
    // Levels below 1 have no sound.
    if (level == 1) {
        Extensions::AudiClipExtensions::PlaySoundAttached(Brannock::Gameplay_RepairBox_New, Transform());
    } else if (level >= 2) {
        Extensions::AudiClipExtensions::PlaySoundAttached(Brannock::Gameplay_RepairBox_LevelUp, Transform());
    }
}

// Carries the gate over from the old look to the new one. Scale and running animation are read
// before StopAnimation and before the body destroys the old look; with no old look the gate starts
// at scale 1 and stands still.
Engine::Task<void> BoxContainerActor::SetupView(AssetReference reference) {
    BoxActor* body = _boxActor.Get();
    if (!body) co_return;
    glm::vec3 scale(1.0f);
    bool isOpening = false;
    bool isAnimating = false;
    if (CarBox* look = body->View()) {
        scale = look->CurrentScale();
        isOpening = look->IsPlayOpenAnimation() && !_lockedOpenState;
        // Replaying anything on a locked-open gate would close it on the leaving car.
        isAnimating = look->IsPlayAnyAnimation() && !_lockedOpenState;
        look->StopAnimation();
    }
    // Only the height is forced to open; x and z stay as they were on the old look.
    if (_lockedOpenState) scale.y = CarBox::OpenGateScale;
    co_await body->SetupView(std::move(reference), isAnimating, isOpening, scale);
}

// Changes the look and nothing else: unlike ChangeView it raises no level, pays no reward and asks
// for no choice.
Engine::Task<void> BoxContainerActor::ApplyPremium() {
    Engine::Ref<BoxContainerActor> self(this);
    _isInUpgrade = true;
    auto shot = QueueShot(_decorCameraType);
    co_await Engine::Tasks::Delay(MilliSeconds(_cameraBlendTime));
    if (!self) co_return;
    PlaceUpgradeEffect();
    co_await SetBoxState(_level, PremiumLookIndex, false);
    if (!self) co_return;
    _isInUpgrade = false;
    co_await Engine::Tasks::DelaySeconds(AfterUpgradeWait);
    if (shot) shot->Elapsed();
    if (!self) co_return;
    // The level is passed counted from 0, matching how SetInitialState reads AssetIndexes: a bay
    // at level 3 passes 2.
    if (_dataManager) _dataManager->OnBoxAssetChanged(BoxId(), _level - 1, PremiumLookIndex);
    PremiumTriggered.Raise(this);
}

void BoxContainerActor::OnCarArrived(IParkedCar* car) {
    // The handler of an earlier car goes first, so a bay reacts to one car at a time. A null car
    // just leaves the bay without a subscription.
    _carSubscription.Unsubscribe();
    _car = car;
    if (car) _carSubscription = car->JobFinished.Subscribe([this](IParkedCar* finished) { OnCarJobFinished(finished); });
}

void BoxContainerActor::OnCarLeft() {
    _carSubscription.Unsubscribe();
    _car = nullptr;
    // Raised after _car is cleared, so a listener that sends in the next car at once does not have
    // it wiped again.
    Freed.Raise(this);
}

void BoxContainerActor::OnCarJobFinished(IParkedCar* car) {
    if (car) car->PlayFinishVfx();
    JobFinished.Raise(this);
    if (BoxActor* body = _boxActor.Get()) body->HideRepairSign();
}

Engine::Tween BoxContainerActor::PlayOpenGateAnimation() {
    BoxActor* body = _boxActor.Get();
    CarBox* look = body ? body->View() : nullptr;
    // Without a look there is no gate to move, and the caller gets an empty tween.
    return look ? look->PlayOpenAnimation() : Engine::Tween();
}

Engine::Tween BoxContainerActor::PlayCloseGateAnimation(bool showSign) {
    BoxActor* body = _boxActor.Get();
    if (!body) return {};
    // The sign belongs to the body, so it is shown even while there is no look.
    if (showSign) body->ShowRepairSign();
    CarBox* look = body->View();
    return look ? look->PlayCloseAnimation() : Engine::Tween();
}

// Picks a random stopping point between the bay's own x and a limit near one side of the look. For
// a Left bay without rotation, with the look at x 10, a collider 6 wide, a car 4 long and _offset
// 1, distance is 3 and the limit is 10 + 3 - 3 = 10; a bay at x 2 then gives an x from 2 to 10.
// Right mirrors the signs, and any other type keeps the bay's x.
glm::vec3 BoxContainerActor::GetCarTargetPosition(const IParkedCar& car) const {
    const glm::vec3 position = Transform()->Position();
    const BoxActor* body = _boxActor.Get();
    const CarBox* look = body ? body->View() : nullptr;
    const float lookX = look ? look->GetTransform()->Position().x : position.x;
    const Engine::BoxCollider* collider = look ? look->Collider() : nullptr;
    const float width = collider ? collider->Size().x : 0.0f;
    const float distance = car.Length() * 0.5f + _offset;
    float endX = position.x;
    if (_type == AssetType::Left) {
        endX = lookX + width / 2 + Transform()->TransformDirection(glm::vec3(-distance, 0, 0)).x;
    } else if (_type == AssetType::Right) {
        endX = lookX - width / 2 + Transform()->TransformDirection(glm::vec3(distance, 0, 0)).x;
    }
    // The spread is even on both sides: with _carOffsetZ at 0.5 the car stops up to 0.5 before or
    // behind the bay's z.
    const float z = position.z + Engine::Random::Range(-_carOffsetZ, _carOffsetZ);
    // The limit may lie on either side of the bay, so the two ends are put in order first.
    const float x = Engine::Random::Range(std::min(position.x, endX), std::max(position.x, endX));
    return {x, position.y, z};
}

Engine::Task<void> BoxContainerActor::ForceShowMarker() {
    PurchasableMarkerActor* marker = _marker.Get();
    if (marker) co_await marker->ForceShow();
}

void BoxContainerActor::ShowPremiumMarker() {
    if (PremiumMarkerActor* premium = _premiumMarker.Get()) premium->ForceShow().Forget();
}

void BoxContainerActor::OnQuit() {
    _quitSubscription.Reset();
    // Set once the reward is credited, so quitting afterwards does not pay it a second time.
    if (_rewardReceived) return;
    // An upgrade was cut short: keep its level, with the look taken if one was.
    if (!_upgradeSaved) {
        _chosenIndex = 0;
        SaveUpgrade(0);
    }
    // _level has not been raised at this point, so the grade is the one ChangeView would have
    // paid.
    ApplyRewards(_level, _chosenIndex, false);
    _rewardReceived = true;
}

void BoxContainerActor::Dispose() {
    // The trigger was added to the world as an actor of its own, so the bay has to dispose it
    // itself.
    DropTrigger();
    Brannock::SceneActor::Dispose();
}

// A new set-up field belongs here and in the copy constructor, and a new reference in
// RemapReferences as well.
void BoxContainerActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Brannock::SceneActor::ReadFields(fields, reader);
    reader.Read(fields, "_type", _type);
    reader.ReadRef(fields, "_marker", _marker);
    reader.ReadRef(fields, "_premiumMarker", _premiumMarker);
    reader.ReadRef(fields, "_boxActor", _boxActor);
    reader.ReadRef(fields, "_spawnPoint", _spawnPoint);
    reader.ReadRef(fields, "_cameraLookPoint", _cameraLookPoint);
    reader.Read(fields, "_offset", _offset);
    reader.Read(fields, "_carOffsetZ", _carOffsetZ);
    reader.Read(fields, "_unlockCameraType", _unlockCameraType);
    reader.Read(fields, "_decorCameraType", _decorCameraType);
}

void BoxContainerActor::RemapReferences(const Engine::ReferenceMap& map) {
    Brannock::SceneActor::RemapReferences(map);
    map.Remap(_marker, _premiumMarker, _boxActor, _spawnPoint, _cameraLookPoint);
}

}  // namespace Geartide
