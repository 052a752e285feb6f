/*
 * Shows a reached player level with its currencies and unlocked content, and grants them once when
 * the player takes them. SetData supplies the data before the show; OnShowStart then builds the
 * reward views and arranges the rows. The confirm button goes through a rewarded advert and the
 * deny button takes the plain amounts, and both end in ApplyRewards, which grants, stores the
 * level, waits for the flights and closes. OnHideComplete undoes the show: it lifts the tutorial
 * highlight, disposes the views and parks the rows.
 */
#include "Scripts/UI/Popup/LevelUp/LevelUpPopup.h"

#include <optional>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/EnumRegistry.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/ITutorialService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Buttons/GetOrNoButtonView.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/LevelUp/CurrencyRewardView.h"
#include "Scripts/UI/Popup/LevelUp/UnlockContentView.h"
#include "Scripts/UI/TopBar/LevelBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarFlight.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "Scripts/Vehicles/IVehicleUnlocks.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Groups/FadeGroup.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide {

namespace {

// Null without the service; ApplyRewards then grants as usual but shows no flights and leaves the
// level bar alone.
MainTopBar* TopBar() {
    auto* service = Tools::Services::Get<TopBarService>();
    return service ? service->TopBar() : nullptr;
}

Data::PlayerDataManager* Player() {
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Player() : nullptr;
}

// Marks the list's layout to be laid out again once this frame's changes are in.
void Relayout(Engine::Transform* node) {
    if (!node) return;
    if (auto* rect = node->GetSceneObject()->GetComponent<Engine::RectTransform>())
        Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace

// The data, the controllers, the subscriptions and the flags start at their defaults. The button
// handlers capture this, so a copy needs its own from OnCreate. A new template reference must be
// added here, in ReadFields and in RemapReferences.
LevelUpPopup::LevelUpPopup(const LevelUpPopup& other)
    : Popup(other),
      _titleText(other._titleText),
      _background(other._background),
      _mainList(other._mainList),
      _defaultParent(other._defaultParent),
      _rewardContainer(other._rewardContainer),
      _contentContainer(other._contentContainer),
      _contentGroup(other._contentGroup),
      _rewardGroup(other._rewardGroup),
      _fadeGroup(other._fadeGroup),
      _rewardMultiplerText(other._rewardMultiplerText),
      _getOrNoButton(other._getOrNoButton) {}

LevelUpPopup::~LevelUpPopup() = default;

// The one place where _rewardTaken is cleared: showing the popup again with the same data does not
// allow a second take.
void LevelUpPopup::SetData(Data data) {
    _data = std::move(data);
    _rewardTaken = false;
}

Engine::Task<void> LevelUpPopup::OnCreate() {
    auto* configs = Tools::Services::Get<ConfigsService>();
    auto constants = configs ? configs->Get<Configs::ConstantsConfig>() : nullptr;
    if (!constants) Engine::Debug::LogError("[LevelUpPopup] No constants config: the advert reward is not multiplied.");
    // Without the config the factor is 1, so the advert path grants the plain amounts and the
    // label reads "x1".
    _adsMultiplier = constants ? constants->RewardMultiplier() : 1;
    if (auto* buttons = _getOrNoButton.Get()) {
        // Confirm is the advert path and Deny the plain take, so denying still grants the rewards.
        _confirm = buttons->Confirm.Subscribe([this] { OnAdsButtonClicked().Forget(); });
        _deny = buttons->Deny.Subscribe([this] { OnGetButtonClicked().Forget(); });
        buttons->Init(Engine::TimeSpan::FromSeconds(constants ? constants->NoThanksFlowDelay() : 0));
    }
    return {};
}

Engine::Task<void> LevelUpPopup::OnShowStart() {
    if (Extensions::AudiClipExtensions::Instance()) Extensions::AudiClipExtensions::PlaySound(Brannock::UI_LevelUp);
    // Both fills come before the base start, so the views exist when PlayOpenAnimation asks the
    // controllers to show them.
    FillData();
    FillMainList();
    return Popup::OnShowStart();
}

void LevelUpPopup::FillData() {
    // Kept for the whole show: OnHideComplete relies on it to lift the highlight even if the
    // tutorial has ended by then.
    _isTutorialRunning = Tutorials::ITutorialService::IsTutorialRunning();
    if (_isTutorialRunning) Tutorials::ITutorialService::Find()->Highlight({this});
    // The button handlers block input on this layer, which therefore has to be set before a press.
    _layer = _isTutorialRunning ? LayerHelper::Tutorial : LayerHelper::Popup;
    if (MultiText* title = _titleText.Get()) title->SetValue(std::to_string(_data.Level));
    if (MultiText* multiplier = _rewardMultiplerText.Get()) multiplier->SetValue("x" + std::to_string(_adsMultiplier));
    // A show after a cover shows this data's views only.
    _currencyRewardsController.Dispose();
    _unlockContentController.Dispose();
    if (Engine::Transform* group = _rewardGroup.Get()) _currencyRewardsController.Init(*group, _data.Resources);
    if (Engine::Transform* group = _contentGroup.Get()) _unlockContentController.Init(*group, _data.ContentToUnlock);
    // Asked for after the views are created, so the new layout takes them into account.
    Relayout(_rewardGroup.Get());
    Relayout(_contentGroup.Get());
}

// Moves the rows that have something to show into the main list and sizes the background to match.
// Each row is made the last sibling in turn, so the order of the two blocks is the order on
// screen.
void LevelUpPopup::FillMainList() {
    const bool hasContent = !_data.ContentToUnlock.empty();
    const bool hasRewards = !_data.Resources.empty();
    Engine::Transform* list = _mainList.Get();
    // Content above rewards.
    if (Engine::Transform* content = _contentContainer.Get()) {
        if (hasContent && list) {
            content->SetParent(list, false);
            content->SetAsLastSibling();
        }
        // An empty row is switched off and not moved into the list.
        content->GetSceneObject()->SetActive(hasContent);
    }
    if (Engine::Transform* rewards = _rewardContainer.Get()) {
        if (hasRewards && list) {
            rewards->SetParent(list, false);
            rewards->SetAsLastSibling();
        }
        rewards->GetSceneObject()->SetActive(hasRewards);
    }
    if (Brannock::UI::Image* background = _background.Get()) {
        // With both rows the height is 820; with one row, or none, it is 410. The width is kept.
        if (Engine::RectTransform* rect = background->RectNode())
            rect->SetSizeDelta({rect->SizeDelta().x, hasContent && hasRewards ? BothRowsHeight : OneRowHeight});
    }
    Relayout(list);
}

Engine::Task<void> LevelUpPopup::PlayOpenAnimation() {
    // The popup, the currencies and the content animate as one group, and opening ends when the
    // slowest is done.
    std::vector<Engine::Task<void>> animations{Popup::PlayOpenAnimation(), _currencyRewardsController.DoShow(),
                                               _unlockContentController.DoShow()};
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> LevelUpPopup::PlayCloseAnimation() {
    std::vector<Engine::Task<void>> animations{Popup::PlayCloseAnimation(), _currencyRewardsController.DoHide(),
                                               _unlockContentController.DoHide()};
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> LevelUpPopup::OnHideComplete() {
    if (_isTutorialRunning) {
        if (auto* tutorials = Tutorials::ITutorialService::Find()) tutorials->Unhighlight(*this);
    }
    // The views are disposed only now because the close animation still hides them through the
    // controllers.
    _currencyRewardsController.Dispose();
    _unlockContentController.Dispose();
    ParkRows();
    return Popup::OnHideComplete();
}

// Takes both rows out of the main list, so the next show starts without them and FillMainList adds
// only those it needs. Their order here does not matter, as FillMainList sets it again.
void LevelUpPopup::ParkRows() {
    Engine::Transform* parking = _defaultParent.Get();
    if (!parking) return;
    for (Engine::Transform* row : {_rewardContainer.Get(), _contentContainer.Get()})
        if (row) row->SetParent(parking, false);
}

Engine::Task<void> LevelUpPopup::OnAdsButtonClicked() {
    Engine::Ref<LevelUpPopup> self(this);
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    // Held in the coroutine's frame through the advert and the grant, so the other button cannot
    // be pressed meanwhile.
    WindowsHolders::BlockInput(blocker, _layer);
    // Without the ads service no advert can be watched: nothing is granted and the popup stays.
    auto* ads = Tools::Services::Get<Ads::AdsService>();
    if (!ads) co_return;
    const bool watched = co_await ads->ShowRewardWithMessage(Ads::RewardAdsPlacement::level_up, nullptr);
    // _rewardTaken is still unset after an advert that was not watched, so the player can try
    // again or take the plain rewards. The popup may also have gone during the advert, hence the
    // test of self.
    if (watched && self) co_await ApplyRewards(true);
}

Engine::Task<void> LevelUpPopup::OnGetButtonClicked() {
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, _layer);
    co_await ApplyRewards(false);
}

// Grants everything before the first await and only then waits for the flights, so what the player
// receives does not depend on the animations finishing.
Engine::Task<void> LevelUpPopup::ApplyRewards(bool isAds) {
    if (_rewardTaken) co_return;
    // Set before anything is awaited, so a second call during the flights returns at once.
    _rewardTaken = true;
    Engine::Ref<LevelUpPopup> self(this);
    Geartide::Data::PlayerDataManager* player = Player();
    MainTopBar* bar = TopBar();
    std::vector<Engine::Task<void>> animations;
    // The pair is copied, so multiplying changes the granted amount but not _data: 50 with a
    // multiplier of 3 grants 150 while the stored entry stays 50.
    for (auto [currency, amount] : _data.Resources) {
        if (isAds) amount *= _adsMultiplier;
        if (player) player->Receive(amount, currency, Analytics::GamePlacement::LevelUp, CurrencyBarUpdateType::None, true);
        // A currency without an entry is received all the same; only its flight is left out.
        if (BaseTopBar* entry = bar ? bar->Get(currency) : nullptr) animations.push_back(FlyInto(*entry));
    }
    // Only vehicles are unlocked here; other kinds of content are passed over.
    for (const Configs::ContentModel& content : _data.ContentToUnlock)
        if (content.Type() == Configs::GlobalLevel::ContentType::Vehicle) UnlockVehicle(content.Name());
    // The level is stored first, because ApplyLevel is given no level of its own.
    if (player) player->SetLevel(_data.Level);
    if (bar) bar->LevelBar().ApplyLevel();
    co_await Engine::Tasks::WhenAll(animations);
    // The popup may have been destroyed during the flights, so it is closed only if it still
    // exists.
    if (self) Close();
}

// The particles start from the popup's own position, not from the reward's view in the list.
Engine::Task<void> LevelUpPopup::FlyInto(BaseTopBar& target) {
    return FlyIntoTopBarEntry(target, GetTransform()->Position(), GetSceneObject()->Layer(), FlyingParticles, false);
}

// Turns the configured name into a VehicleType through the enum registry. An unregistered enum and
// an unknown name both end in the warning, and the caller carries on with the remaining rewards.
void LevelUpPopup::UnlockVehicle(const std::string& vehicleName) {
    const Engine::EnumType* kinds = Engine::EnumRegistry::Find<VehicleType>();
    const std::optional<int64_t> kind = kinds ? kinds->ValueOf(vehicleName) : std::nullopt;
    if (!kind) {
        Engine::Debug::LogWarning("[LevelUpPopup] No vehicle kind is named " + vehicleName + ".");
        return;
    }
    // Without the vehicles' service the vehicle is shown but not kept.
    if (auto* vehicles = Vehicles::IVehicleUnlocks::Find()) vehicles->Unlock(static_cast<VehicleType>(*kind));
}

void LevelUpPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    // The keys have to match the template's spelling, which need not follow the accessors:
    // _rewardMultiplerText is read under that name.
    reader.ReadRef(fields, "_titleText", _titleText);
    reader.ReadRef(fields, "_background", _background);
    reader.ReadRef(fields, "_mainList", _mainList);
    reader.ReadRef(fields, "_defaultParent", _defaultParent);
    reader.ReadRef(fields, "_rewardContainer", _rewardContainer);
    reader.ReadRef(fields, "_contentContainer", _contentContainer);
    reader.ReadRef(fields, "_contentGroup", _contentGroup);
    reader.ReadRef(fields, "_rewardGroup", _rewardGroup);
    reader.ReadRef(fields, "_fadeGroup", _fadeGroup);
    reader.ReadRef(fields, "_rewardMultiplerText", _rewardMultiplerText);
    reader.ReadRef(fields, "_getOrNoButton", _getOrNoButton);
}

void LevelUpPopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    // Every reference read in ReadFields is listed here; one left out would not be passed through
    // the map.
    map.Remap(_titleText, _background, _mainList, _defaultParent, _rewardContainer, _contentContainer, _contentGroup,
              _rewardGroup, _fadeGroup, _rewardMultiplerText, _getOrNoButton);
}

}  // namespace Geartide
