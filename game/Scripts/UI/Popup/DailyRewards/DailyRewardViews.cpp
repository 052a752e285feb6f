/*
 * Fills the daily-reward popup from the rewards service and carries out a claim, granting currency
 * or vehicle rides while effects play. Two controllers drive the views: one sets up the day slots
 * and remembers the current one, the other pairs the gifts with their configs and moves the
 * session bar. A slot takes its reward views from the UI pool in Init and gives them back in
 * Dispose, so each filled slot needs both calls. A claim runs from controller to slot to reward
 * views. Slot rewards and gifts both end in GrantAndFly or GrantVehicle, and steps that belong
 * together are awaited as a group.
 */
#include "Scripts/UI/Popup/DailyRewards/DailyRewardViews.h"

#include <cmath>
#include <optional>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/EnumRegistry.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ContentConfig.h"
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/DailyRewards/DailyRewardsService.h"
#include "Scripts/Extensions/NiceAnimation.h"
#include "Scripts/Extensions/SceneObjectExtension.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarFlight.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/Vehicles/ITemporaryRides.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::DailyRewards {

using Brannock::ObjectPool::UIPool;
using Geartide::DailyRewards::DailyRewardsService;

namespace {

// Looked up afresh on each call and possibly null, so callers test the result before using it.
DailyRewardsService* Service() { return Tools::Services::Get<DailyRewardsService>(); }

// Takes the vector by value so the tasks live in this coroutine's frame. The DoShow and DoHide
// methods that call it are plain functions, and their local vectors are gone once they return.
Engine::Task<void> WhenAll(std::vector<Engine::Task<void>> tasks) { co_await Engine::Tasks::WhenAll(tasks); }

void SetLocalZ(Engine::Transform& transform, float z) {
    glm::vec3 position = transform.LocalPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

void SetWorldZ(Engine::Transform& transform, float z) {
    glm::vec3 position = transform.Position();
    position.z = z;
    transform.SetPosition(position);
}

// An effect of the registry under the transform, played; null when the registry has none.
PoolableFx* PlayEffect(const std::string& name, Engine::Transform& parent) {
    PoolableFx* fx = FxManager::Get(name, &parent);
    if (!fx) {
        Engine::Debug::LogError("[DailyRewardsPopup] The effect registry has no " + name + ".");
        return nullptr;
    }
    fx->Play();
    return fx;
}

// A coroutine rather than a plain call, so the sequence object stays alive in the frame until it
// completes. The transform is held by reference and has to outlive the wait.
Engine::Task<void> Punch(Engine::Transform& transform) {
    Engine::Sequence punch = NiceAnimation::Change(transform, nullptr, 1.25f, 0.8f);
    co_await punch.AwaitCompletion();
}

Engine::Task<void> ShowReceived(Engine::Transform* container, BaseUIAnimation* animation) {
    // Activated before the animation is looked at, so a container without an animation still shows
    // its mark, at once.
    if (container) container->GetSceneObject()->SetActive(true);
    if (!animation) co_return;
    // Hidden first, so that DoShow starts from the hidden state even when the mark was already
    // visible.
    animation->Hide();
    co_await animation->DoShow(0);
}

}  // namespace

// A coroutine with reference parameters: both the resource and the source must stay alive until
// the returned task has finished.
Engine::Task<void> GrantAndFly(const GameResource& resource, Engine::Component& source) {
    auto* data = Tools::Services::Get<DataService>();
    // The amount is credited before the flight starts, so the balance does not wait for the
    // particles. Without a data service or a player the credit is skipped and the flight still
    // runs.
    if (Data::PlayerDataManager* player = data ? data->Player() : nullptr)
        player->Receive(resource.Amount(), resource.Currency(), Analytics::GamePlacement::DailyRewards,
                        CurrencyBarUpdateType::None, true);
    co_await FlyIntoTopBar(resource.Currency(), source, FlyingParticles);
}

// The content is taken by value because it is read again after the config has been awaited, when a
// caller's reference might no longer be valid.
Engine::Task<void> GrantVehicle(ContentDayReward content, float multiplier) {
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) co_return;
    auto vehicles = co_await configs->GetAsync<Core::Configs::Vehicles::VehiclesConfig>();
    const Engine::EnumType* kinds = Engine::EnumRegistry::Find<VehicleType>();
    // The content name is matched against the enumerator names of VehicleType, so a vehicle reward
    // has to be spelled exactly like its enumerator. An unknown name gives no kind.
    const std::optional<int64_t> kind = kinds ? kinds->ValueOf(content.ContentName()) : std::nullopt;
    const auto* vehicle = vehicles && kind ? vehicles->GetVehicle(static_cast<VehicleType>(*kind)) : nullptr;
    // One exit for three cases: no vehicles config, a name that is no VehicleType, and a kind the
    // config does not list.
    if (!vehicle) {
        Engine::Debug::LogWarning("[DailyRewardsPopup] No vehicle config for " + content.ContentName() + ": nothing granted.");
        co_return;
    }
    const std::optional<int32_t> seconds = content.RideSeconds();
    // Seconds given by the reward win over the vehicle's own duration, and the multiplier applies
    // to either. A reward of 300 seconds with multiplier 1.5 rides for 450, whatever the vehicle's
    // duration.
    const float duration = static_cast<float>(seconds ? *seconds : vehicle->Duration()) * multiplier;
    // Without a running core there is nothing to ride.
    if (auto* rides = Vehicles::ITemporaryRides::Current())
        co_await rides->Ride(vehicle->Type(), duration, vehicle->SpeedBonus());
}

// Reward views.

BaseDailyRewardView::~BaseDailyRewardView() = default;

// Not a coroutine: it passes on the animation's own task, or a default-constructed one when the
// view has no animation.
Engine::Task<void> BaseDailyRewardView::DoShow() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoShow(0);
    return {};
}

Engine::Task<void> BaseDailyRewardView::DoHide() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoHide(0);
    return {};
}

void BaseDailyRewardView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "RewardInfo", _rewardInfo);
    reader.ReadRef(fields, "Icon", _icon);
    reader.ReadRef(fields, "_animation", _animation);
}

// Lists the same references that ReadFields reads. A new reference field has to be added to both,
// or a copied view would keep pointing at the objects of its source.
void BaseDailyRewardView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_rewardInfo, _icon, _animation);
}

// Shows the plain amount. The multiplier is applied only in ApplyRewards, to the resource kept
// here, so the label does not change with it.
void ResourceDailyRewardView::Init(const GameResource& resource) {
    _resource = resource;
    if (MultiText* info = RewardInfo()) info->SetValue(std::to_string(resource.Amount()));
    if (Brannock::UI::Image* icon = Icon()) icon->SetSprite(CurrencyExtensions::Sprite(resource.Currency()));
}

int32_t ResourceDailyRewardView::MultipliedAmount(int32_t amount, float multiplier) {
    // Traced: 1.5 times 5 is 7.5, less 0.0001 is 7.4999, rounded up to 8. As a float 1.2 is
    // slightly more than 1.2, so times 100 it gives about 120.000005; the subtraction brings that
    // just under 120 and the result is 120, where a bare ceil would give 121. A multiplier of 1
    // returns the amount itself.
    const double product = static_cast<double>(multiplier) * amount;
    return static_cast<int32_t>(std::ceil(product - 1e-4));
}

Engine::Task<void> ResourceDailyRewardView::ApplyRewards(float multiplier) {
    // The temporary resource lives until the whole co_await expression ends, which is what
    // GrantAndFly needs for its reference parameter.
    co_await GrantAndFly(GameResource(MultipliedAmount(_resource.Amount(), multiplier), _resource.Currency()), *this);
}

void VehicleDailyRewardView::Init(const ContentDayReward& content) {
    _contentDayReward = content;
    _vehicleName = content.ContentName();
    auto* configs = Tools::Services::Get<ConfigsService>();
    // Reads the config synchronously, so the icon is set before Init returns. Without the service
    // or the config the sprite is set to null, which also replaces the icon a pooled view had from
    // its last use.
    auto icons = configs ? configs->Get<Configs::ContentConfig>() : nullptr;
    if (Brannock::UI::Image* icon = Icon()) icon->SetSprite(icons ? icons->GetIconByName(_vehicleName) : nullptr);
}

Engine::Task<void> VehicleDailyRewardView::ApplyRewards(float multiplier) {
    co_await GrantVehicle(_contentDayReward, multiplier);
}

// Slot.

DailyRewardsSlotView::DailyRewardsSlotView(const DailyRewardsSlotView& other)
    : Element(other),
      _layout(other._layout),
      _dayNumberText(other._dayNumberText),
      _selectedGlow(other._selectedGlow),
      _receivedContainer(other._receivedContainer),
      _recivedRewardAnimation(other._recivedRewardAnimation) {}

DailyRewardsSlotView::~DailyRewardsSlotView() = default;

std::string DailyRewardsSlotView::IdleEffectName(int32_t dayNumber) {
    return std::string("DailyRewardIdle_Day") + (dayNumber == 7 ? "7" : "1") + "_Vfx";
}

// Expects day numbers that start at 1. A day that is neither current nor locked counts as claimed
// and gets the received mark. Reward views are appended, so a slot that was filled before needs
// Dispose before another Init.
void DailyRewardsSlotView::Init(const DayRewardsConfig& day, int32_t dayNumber, bool isCurrent, bool isLocked) {
    if (Brannock::UI::Image* glow = _selectedGlow.Get()) glow->GetSceneObject()->SetActive(false);
    if (Engine::Transform* received = _receivedContainer.Get())
        received->GetSceneObject()->SetActive(!isCurrent && !isLocked);
    MultiText* number = _dayNumberText.Get();
    // A locked day returns before any view is taken from the pool, so showing, hiding or disposing
    // it later finds no rewards to work on.
    if (isLocked) {
        if (number) {
            number->GetSceneObject()->SetActive(true);
            number->SetValue("Day\n" + std::to_string(dayNumber));
        }
        return;
    }
    if (isCurrent) {
        SetWorldZ(*GetTransform(), -1);
        // Gives back the effect of an earlier Init before the reference is overwritten; otherwise
        // that effect would never return to the registry.
        ReleaseIdleVfx();
        if (PoolableFx* fx = PlayEffect(IdleEffectName(dayNumber), *GetTransform())) {
            SetLocalZ(*fx->GetTransform(), -0.01f);
            _idleVfx = fx;
        }
    }
    // Reached by current and claimed days alike: they show their rewards in place of the number.
    if (number) number->GetSceneObject()->SetActive(false);
    FillDayRewards(day.DayRewardModels());
}

// The two tests are independent, so one model can add two views, one or none. Currency::Unknown
// marks a model without a resource, an empty content name one without content.
void DailyRewardsSlotView::FillDayRewards(const std::vector<DayRewardModel>& models) {
    for (const DayRewardModel& model : models) {
        if (model.Resource().Currency() != Currency::Unknown) AddResourceReward(model.Resource());
        if (!model.ContentDayReward().ContentName().empty()) AddContentReward(model.ContentDayReward());
    }
}

// The key and TView are paired by the two callers below. The template can be defined here because
// they are its only users.
template <class TView, class TEntry>
void DailyRewardsSlotView::AddReward(const char* key, const TEntry& entry) {
    TView* view = UIPool::Get<TView>(key);
    if (!view) {
        Engine::Debug::LogError(std::string("[DailyRewardsPopup] The UI pool has no ") + key + ".");
        return;
    }
    view->Init(entry);
    // A view without a layout to go into is still recorded below, so Dispose can return it to the
    // pool.
    if (Engine::RectTransform* layout = _layout.Get())
        SceneObjectExtension::SetupToParent(*view->GetSceneObject(), *layout->GetSceneObject());
    _rewardViews.emplace_back(view);
}

void DailyRewardsSlotView::AddResourceReward(const GameResource& resource) {
    AddReward<ResourceDailyRewardView>(PoolKeys::ResourceDailyRewardView, resource);
}

void DailyRewardsSlotView::AddContentReward(const ContentDayReward& content) {
    AddReward<VehicleDailyRewardView>(PoolKeys::VehicleDailyRewardView, content);
}

Engine::Task<void> DailyRewardsSlotView::ApplyRewards(float multiplier) {
    Engine::Ref<DailyRewardsSlotView> self(this);
    // The idle effect is stopped and its particles cleared, but the reference is kept:
    // ReleaseIdleVfx still has to hand the effect back.
    if (PoolableFx* idle = _idleVfx.Get()) {
        idle->Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        idle->ClearTrails();
    }
    Engine::Transform& transform = *GetTransform();
    SetLocalZ(transform, -1);
    // A short pulse: x and y go to 1.1 in 0.15 seconds and the second Yoyo loop brings them back,
    // while z keeps its scale. The tween is not awaited, so the grants do not wait for it.
    Engine::TransformTweens::Scale(transform, glm::vec3(1.1f, 1.1f, transform.LocalScale().z), 0.15f)
        .SetEase(Engine::Ease::OutSine)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetDelay(0.1f)
        .SetTarget(this);
    PlayEffect("DailyRewardApplyVfx", transform);
    std::vector<Engine::Task<void>> grants;
    for (auto& view : _rewardViews)
        if (BaseDailyRewardView* v = view.Get()) grants.push_back(v->ApplyRewards(multiplier));
    // The grants run as a group and the task ends with the last of them. The vector stays in this
    // coroutine's frame for as long as they are awaited.
    co_await Engine::Tasks::WhenAll(grants);
}

Engine::Task<void> DailyRewardsSlotView::PlayReceiveAnimation() {
    return ShowReceived(_receivedContainer.Get(), _recivedRewardAnimation.Get());
}

Engine::Task<void> DailyRewardsSlotView::DoShow() {
    std::vector<Engine::Task<void>> shows;
    for (auto& view : _rewardViews)
        if (BaseDailyRewardView* v = view.Get()) shows.push_back(v->DoShow());
    return WhenAll(std::move(shows));
}

Engine::Task<void> DailyRewardsSlotView::DoHide() {
    std::vector<Engine::Task<void>> hides;
    for (auto& view : _rewardViews)
        if (BaseDailyRewardView* v = view.Get()) hides.push_back(v->DoHide());
    return WhenAll(std::move(hides));
}

// Resets the reference after the release, so a second call, or a call on a slot without an effect,
// does nothing.
void DailyRewardsSlotView::ReleaseIdleVfx() {
    if (PoolableFx* idle = _idleVfx.Get()) FxManager::Release(*idle);
    _idleVfx = Engine::Ref<PoolableFx>();
}

// Leaves the slot with no rewards and no idle effect, ready for another Init. The views go back to
// the pool before the list is cleared, since the list is what the slot knows them by.
void DailyRewardsSlotView::Dispose() {
    for (auto& view : _rewardViews)
        if (BaseDailyRewardView* v = view.Get()) UIPool::Release(*v);
    _rewardViews.clear();
    ReleaseIdleVfx();
}

// The strings are keys of the template data, _recivedRewardAnimation exactly as spelled. Renaming
// one means changing the data with it.
void DailyRewardsSlotView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_layout", _layout);
    reader.ReadRef(fields, "_dayNumberText", _dayNumberText);
    reader.ReadRef(fields, "_selectedGlow", _selectedGlow);
    reader.ReadRef(fields, "_receivedContainer", _receivedContainer);
    reader.ReadRef(fields, "_recivedRewardAnimation", _recivedRewardAnimation);
}

// The reward views and the idle effect are left out on purpose: the copy constructor does not copy
// them, so a copied slot starts without either and cannot release what belongs to its source.
void DailyRewardsSlotView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_layout, _dayNumberText, _selectedGlow, _receivedContainer, _recivedRewardAnimation);
}

// Gift point.

GiftPointView::GiftPointView(const GiftPointView& other)
    : Element(other),
      _dayNumberText(other._dayNumberText),
      _receivedContainer(other._receivedContainer),
      _receivedContainerAnimation(other._receivedContainerAnimation) {}

GiftPointView::~GiftPointView() = default;

// Refers into the stored config, so it is meaningful only after Init and changes when Init is
// called again.
const std::string& GiftPointView::ID() const { return _config.DayId(); }

void GiftPointView::Init(const ProgressBarRewardsConfig& config, bool isReceived) {
    // The config is kept as a member because ID and ApplyReward read it long after Init has
    // returned.
    _config = config;
    if (MultiText* text = _dayNumberText.Get()) text->SetValue(std::to_string(config.DayNumber()));
    if (Engine::Transform* received = _receivedContainer.Get()) received->GetSceneObject()->SetActive(isReceived);
}

// Collects the grants for all lines first and awaits them together. As in a day slot, one model
// can give both a resource and content.
Engine::Task<void> GiftPointView::ApplyReward() {
    std::vector<Engine::Task<void>> grants;
    for (const DayRewardModel& model : _config.ProgressBarRewardConfigs()) {
        if (model.Resource().Currency() != Currency::Unknown) grants.push_back(ApplyReward(model.Resource()));
        if (!model.ContentDayReward().ContentName().empty()) grants.push_back(ApplyContent(model.ContentDayReward()));
    }
    co_await Engine::Tasks::WhenAll(grants);
}

// Runs once for each resource line, so a gift with two currencies starts two chest effects and two
// flights.
Engine::Task<void> GiftPointView::ApplyReward(const GameResource& resource) {
    SetLocalZ(*GetTransform(), -1.5f);
    PlayEffect("DailyChestVfx", *GetTransform());
    co_await GrantAndFly(resource, *this);
}

// Gifts take no multiplier: with 1 the ride lasts exactly its configured seconds. GrantVehicle
// copies the content, so the reference is needed only during this call.
Engine::Task<void> GiftPointView::ApplyContent(const ContentDayReward& content) { return GrantVehicle(content, 1); }

// The punch of the whole gift and the received mark play side by side; the task ends when the
// longer one does.
Engine::Task<void> GiftPointView::PlayReceivedAnimation() {
    std::vector<Engine::Task<void>> steps{Punch(*GetTransform()),
                                          ShowReceived(_receivedContainer.Get(), _receivedContainerAnimation.Get())};
    co_await Engine::Tasks::WhenAll(steps);
}

void GiftPointView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_dayNumberText", _dayNumberText);
    reader.ReadRef(fields, "_receivedContainer", _receivedContainer);
    reader.ReadRef(fields, "_receivedContainerAnimation", _receivedContainerAnimation);
}

void GiftPointView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_dayNumberText, _receivedContainer, _receivedContainerAnimation);
}

// Bar.

int32_t DailyRewardBar::CurrencyValue() {
    // The indicator counts days instead of a wallet balance, and stays at 0 while the service is
    // absent or not started.
    DailyRewardsService* service = Service();
    return service && service->IsStarted() ? service->TotalDaysSpends() : 0;
}

void DailyRewardBar::Start() {
    ApplyInstantlyForce();
    MultiAnimatedCurrencyIndicator::Start();
}

DailyProgressBarView::DailyProgressBarView(const DailyProgressBarView& other)
    : ProgressBar(other), _dailyRewardBar(other._dailyRewardBar), _dayNumberText(other._dayNumberText) {}

DailyProgressBarView::~DailyProgressBarView() = default;

// The text shows the number passed in, while the bar reads its own value from the service through
// CurrencyValue. The service therefore has to be up to date before this call if the two are to
// agree. The punch is not awaited.
void DailyProgressBarView::SetDayNumber(int32_t dayNumber, bool withAnimation) {
    if (MultiText* text = _dayNumberText.Get()) text->SetValue(std::to_string(dayNumber));
    if (DailyRewardBar* bar = _dailyRewardBar.Get()) {
        bar->ApplyInstantlyForce();
        if (withAnimation) NiceAnimation::Change(*bar->GetTransform(), nullptr, 1.25f, 0.8f);
    }
}

Engine::Task<void> DailyProgressBarView::SetProgress(float progress, bool withAnimation) {
    // Without animation the value is set at once and the task has nothing to wait for.
    if (!withAnimation) {
        SetValue(progress);
        co_return;
    }
    // The tween's callbacks can outlive the view. Through this reference the getter then answers 0
    // and the setter does nothing, where a captured raw pointer would dangle.
    Engine::Ref<DailyProgressBarView> self(this);
    Engine::Tween fill = Engine::Tweens::To([self] { return self ? self->Value() : 0.0f; },
                                            [self](float value) {
                                                if (DailyProgressBarView* view = self.Get()) view->SetValue(value);
                                            },
                                            progress, 0.2f)
                             .SetTarget(this);
    co_await fill.AwaitCompletion();
}

void DailyProgressBarView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    ProgressBar::ReadFields(fields, reader);
    reader.ReadRef(fields, "_dailyRewardBar", _dailyRewardBar);
    reader.ReadRef(fields, "_dayNumberText", _dayNumberText);
}

void DailyProgressBarView::RemapReferences(const Engine::ReferenceMap& map) {
    ProgressBar::RemapReferences(map);
    map.Remap(_dailyRewardBar, _dayNumberText);
}

// Controllers.

void DailySlotsController::Init(const std::vector<Engine::Ref<DailyRewardsSlotView>>& slots) {
    DailyRewardsService* service = Service();
    const std::vector<DayRewardsConfig>* table = service ? service->GetWeekRewardsData() : nullptr;
    // With no service or no table the controller keeps no slots and no current view, so its other
    // methods find nothing to do.
    if (!table) return;
    // The number of claimed days is also the zero-based index of the day to claim next.
    const int32_t current = service->ReceivedWeekDaysCount();
    for (std::size_t i = 0; i < table->size(); ++i) {
        DailyRewardsSlotView* slot = i < slots.size() ? slots[i].Get() : nullptr;
        if (!slot) {
            Engine::Debug::LogError("[DailyRewardsPopup] The week has more days than the popup has slots.");
            // The slots set up so far stay in use. An empty reference in the list ends the loop in
            // the same way as a list that is too short.
            break;
        }
        const auto index = static_cast<int32_t>(i);
        // With two days claimed, indexes 0 and 1 are claimed, index 2 is current and shown as day
        // 3, and higher ones are locked. When the count equals the table size no day is current
        // and _currentView stays null.
        slot->Init((*table)[i], index + 1, index == current, index > current);
        _slots.emplace_back(slot);
        if (index == current) _currentView = slot;
    }
}

Engine::Task<void> DailySlotsController::DoShow() {
    std::vector<Engine::Task<void>> shows;
    for (auto& slot : _slots)
        if (DailyRewardsSlotView* s = slot.Get()) shows.push_back(s->DoShow());
    return WhenAll(std::move(shows));
}

Engine::Task<void> DailySlotsController::DoHide() {
    std::vector<Engine::Task<void>> hides;
    for (auto& slot : _slots)
        if (DailyRewardsSlotView* s = slot.Get()) hides.push_back(s->DoHide());
    return WhenAll(std::move(hides));
}

Engine::Task<void> DailySlotsController::ApplyRewards(bool useMultiplier) {
    DailyRewardsSlotView* current = _currentView.Get();
    if (!current) co_return;
    DailyRewardsService* service = Service();
    // Falls back to 1 when the multiplier is not wanted or there is no service, so the plain
    // reward is still granted.
    const float multiplier = useMultiplier && service ? service->Multiplier() : 1.0f;
    // The grant and the received mark go on together, so the mark does not wait for the particles
    // to land.
    std::vector<Engine::Task<void>> steps{current->ApplyRewards(multiplier), current->PlayReceiveAnimation()};
    co_await Engine::Tasks::WhenAll(steps);
}

// Disposes the slots before forgetting them, as the pooled views are reached only through them.
// The current view is reset too, so a later ApplyRewards does nothing.
void DailySlotsController::Dispose() {
    for (auto& slot : _slots)
        if (DailyRewardsSlotView* s = slot.Get()) s->Dispose();
    _slots.clear();
    _currentView = Engine::Ref<DailyRewardsSlotView>();
}

void DailyProgressBarController::Init(DailyProgressBarView* view, const std::vector<Engine::Ref<GiftPointView>>& gifts) {
    _dailyProgressBarView = view;
    _gifts = gifts;
    DailyRewardsService* service = Service();
    if (!service) return;
    const ProgressBarRewardsConfig* reached = service->GetGiftConfig();
    const auto& configs = service->ProgressBarRewardConfigs();
    // Gifts and configs are paired by position, and the shorter list sets the end. A gift counts
    // as received when its day is not after the reached one: with 14 reached, gifts for days 7 and
    // 14 are marked and one for day 21 is not. With nothing reached, none are.
    for (std::size_t i = 0; i < configs.size() && i < _gifts.size(); ++i)
        if (GiftPointView* gift = _gifts[i].Get())
            gift->Init(configs[i], reached && reached->DayNumber() >= configs[i].DayNumber());
}

Engine::Task<void> DailyProgressBarController::SetProgress(int32_t dayNumber, float progress, bool withAnimation) {
    DailyProgressBarView* view = _dailyProgressBarView.Get();
    if (!view) co_return;
    view->SetDayNumber(dayNumber, withAnimation);
    co_await view->SetProgress(progress, withAnimation);
}

Engine::Task<void> DailyProgressBarController::TryApplyReward(int32_t dayNumber, float progress) {
    // Awaited on its own so the bar has finished filling before the gift opens. Without a bar view
    // this ends at once and the gift is still granted.
    co_await SetProgress(dayNumber, progress, true);
    GiftPointView* gift = GetCurrentGift(dayNumber);
    if (!gift) co_return;
    std::vector<Engine::Task<void>> steps{gift->ApplyReward(), gift->PlayReceivedAnimation()};
    co_await Engine::Tasks::WhenAll(steps);
}

// Asks the service for the gift id of this day count, then takes the first view whose config has
// that id. Null covers no service, no gift on this day and no matching view. Views match only
// after Init has given them their configs.
GiftPointView* DailyProgressBarController::GetCurrentGift(int32_t dayNumber) const {
    DailyRewardsService* service = Service();
    const std::optional<std::string> id = service ? service->GetGiftID(dayNumber) : std::nullopt;
    if (!id) return nullptr;
    for (const auto& gift : _gifts)
        if (GiftPointView* g = gift.Get(); g && g->ID() == *id) return g;
    return nullptr;
}

}  // namespace Geartide::UI::DailyRewards
