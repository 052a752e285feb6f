/*
 * Drives the daily rewards popup from its opening to a claim, with the rewards service as the
 * source of day totals, multiplier and time left. OnCreate hooks up the buttons, OnShowStart
 * rebuilds the views for each show, and Update keeps the timer text current. Both button handlers
 * lead to ApplyRewards, which marks the day received and waits for the animations before the
 * handler closes the popup. The _claiming flag is shared by the two handlers so that one claim
 * shuts out the other.
 */
#include "Scripts/UI/Popup/DailyRewards/DailyRewardsPopup.h"

#include <optional>
#include <sstream>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/DailyRewards/DailyRewardsService.h"
#include "Scripts/Extensions/TimeSpanExtensions.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide {

using Geartide::DailyRewards::DailyRewardsService;

namespace {

DailyRewardsService* Service() { return Tools::Services::Get<DailyRewardsService>(); }

// The popup as the service sees it at a day end.
class PopupWindow final : public DailyRewards::IDailyRewardsWindow {
public:
    // The context is tested first, so IsTop is asked only when some popup is on top.
    bool IsOnTop() override {
        return PopupManager::TopContext() != nullptr && PopupManager::IsTop<DailyRewardsPopup>();
    }
    // Closes whichever popup is last, with no check that it is this one; IsOnTop is the test for
    // that.
    void CloseTop() override { PopupManager::CloseLast(); }
    void Open() override { PopupManager::Open<DailyRewardsPopup>(); }
};

// The static lives until the program ends, so the pointer handed over in OnCreate outlasts any
// single popup.
PopupWindow& DayEndWindow() {
    static PopupWindow window;
    return window;
}

}  // namespace

// Controllers, subscriptions, _claiming and _shownSeconds are left at their defaults. The click
// handlers capture this, so a copy must subscribe for itself in OnCreate. A new template reference
// has to be added here, in ReadFields and in RemapReferences.
DailyRewardsPopup::DailyRewardsPopup(const DailyRewardsPopup& other)
    : Popup(other),
      _timerTiext(other._timerTiext),
      _dailyProgressBar(other._dailyProgressBar),
      _gifts(other._gifts),
      _slotRewardViews(other._slotRewardViews),
      _claimButton(other._claimButton),
      _claimAdsButton(other._claimAdsButton),
      _claimAdsButtonText(other._claimAdsButtonText) {}

DailyRewardsPopup::~DailyRewardsPopup() = default;

// Default stream formatting drops trailing zeros: 2.0 gives "Claim x2" and 1.5 gives "Claim x1.5".
std::string DailyRewardsPopup::ClaimAdsText(float multiplier) {
    std::ostringstream text;
    text << "Claim x" << multiplier;
    return text.str();
}

Engine::Task<void> DailyRewardsPopup::OnCreate() {
    if (DailyRewardsService* service = Service()) service->SetWindow(&DayEndWindow());
    if (auto* ads = _claimAdsButton.Get())
        _claimAdsClick = ads->Click.Subscribe([this] { OnClaimAdsButtonClick().Forget(); });
    if (auto* claim = _claimButton.Get()) _claimClick = claim->Click.Subscribe([this] { OnClaimButtonClick().Forget(); });
    return {};
}

Engine::Task<void> DailyRewardsPopup::OnShowStart() {
    _claiming = false;
    // No remaining time of zero or more comes to -1 seconds, so the first Update of this show
    // writes the text.
    _shownSeconds = -1;
    // A show after a cover shows this opening's views only.
    _dailySlotsController.Dispose();
    _dailySlotsController.Init(_slotRewardViews);
    _dailyProgressBarController.Init(_dailyProgressBar.Get(), _gifts);
    if (DailyRewardsService* service = Service(); service && service->IsStarted()) {
        const int32_t total = service->TotalDaysSpends();
        const int32_t session = service->SessionDuration();
        // A session of zero days gives an empty bar instead of a division by zero; 3 days of 12
        // give 0.25.
        const float progress = session > 0 ? static_cast<float>(total) / static_cast<float>(session) : 0.0f;
        _dailyProgressBarController.SetProgress(total, progress, false).Forget();
        if (MultiText* text = _claimAdsButtonText.Get()) text->SetValue(ClaimAdsText(service->Multiplier()));
    } else {
        // The popup still opens in this case, but the progress and the multiplier text are not set
        // and Update leaves the timer alone.
        Engine::Debug::LogError("[DailyRewardsPopup] Opened before the daily rewards have started.");
    }
    return Popup::OnShowStart();
}

Engine::Task<void> DailyRewardsPopup::PlayOpenAnimation() {
    // The popup's own animation and that of the slots are awaited together, so opening ends with
    // the slower of the two.
    std::vector<Engine::Task<void>> animations{Popup::PlayOpenAnimation(), _dailySlotsController.DoShow()};
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> DailyRewardsPopup::PlayCloseAnimation() {
    std::vector<Engine::Task<void>> animations{Popup::PlayCloseAnimation(), _dailySlotsController.DoHide()};
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> DailyRewardsPopup::OnHideComplete() {
    // Disposed here and not in PlayCloseAnimation, because DoHide still works on these views.
    _dailySlotsController.Dispose();
    return Popup::OnHideComplete();
}

void DailyRewardsPopup::Update() {
    Popup::Update();
    DailyRewardsService* service = Service();
    MultiText* text = _timerTiext.Get();
    if (!service || !service->IsStarted() || !text) return;
    const Engine::TimeSpan left = service->TimeLeft();
    // The text changes once a second; it is written only then.
    const int64_t seconds = left.Ticks() / Engine::TimeSpan::TicksPerSecond;
    // Whole seconds are compared: 59.9 and 59.2 seconds left both count as 59, so the second of
    // them writes nothing.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    text->SetValue(TimeSpanExtensions::LocalizedTimeFormat(left));
}

Engine::Task<void> DailyRewardsPopup::OnClaimButtonClick() {
    if (_claiming) co_return;
    // The popup may be gone when the await ends, so self is tested before Close is called.
    Engine::Ref<DailyRewardsPopup> self(this);
    co_await ApplyRewards(false);
    if (self) Close();
}

Engine::Task<void> DailyRewardsPopup::OnClaimAdsButtonClick() {
    if (_claiming) co_return;
    Engine::Ref<DailyRewardsPopup> self(this);
    // Without the ads service no advert can be watched: nothing is granted and the popup stays.
    auto* ads = Tools::Services::Get<Ads::AdsService>();
    if (!ads) co_return;
    // Held through the advert too, so that neither button claims meanwhile.
    _claiming = true;
    const bool watched = co_await ads->ShowRewardWithMessage(Ads::RewardAdsPlacement::level_up, nullptr);
    if (!self) co_return;
    if (!watched) {
        // An advert not watched to its reward frees the flag, and either button can be pressed
        // again.
        _claiming = false;
        co_return;
    }
    co_await ApplyRewards(true);
    if (self) Close();
}

// Does not test _claiming itself, since the advert path arrives with it already set; guarding
// against a second claim is up to the two handlers.
Engine::Task<void> DailyRewardsPopup::ApplyRewards(bool useMultiplier) {
    DailyRewardsService* service = Service();
    if (!service || !service->IsStarted()) co_return;
    _claiming = true;
    Engine::Ref<DailyRewardsPopup> self(this);
    // The scope lives in the coroutine's frame, so input stays blocked until the animations and
    // the closing delay are over.
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, LayerHelper::Popup);
    // Marked before anything is awaited, so the status does not depend on the animations
    // finishing. The totals are read after it and so include any change it makes.
    service->SetDayReceivedStatus();
    const int32_t days = service->TotalDaysSpends();
    const int32_t session = service->SessionDuration();
    const float progress = session > 0 ? static_cast<float>(days) / static_cast<float>(session) : 0.0f;
    std::vector<Engine::Task<void>> steps{_dailySlotsController.ApplyRewards(useMultiplier),
                                          _dailyProgressBarController.TryApplyReward(days, progress)};
    co_await Engine::Tasks::WhenAll(steps);
    co_await Engine::Tasks::Delay(500);
    (void)self;
}

void DailyRewardsPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    // The keys must match the template's spelling exactly, this one included; renaming a member
    // does not call for renaming its key.
    reader.ReadRef(fields, "_timerTiext", _timerTiext);
    reader.ReadRef(fields, "_dailyProgressBar", _dailyProgressBar);
    reader.ReadRefs(fields, "_gifts", _gifts);
    reader.ReadRefs(fields, "_slotRewardViews", _slotRewardViews);
    reader.ReadRef(fields, "_claimButton", _claimButton);
    reader.ReadRef(fields, "_claimAdsButton", _claimAdsButton);
    reader.ReadRef(fields, "_claimAdsButtonText", _claimAdsButtonText);
}

void DailyRewardsPopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    map.Remap(_timerTiext, _dailyProgressBar, _gifts, _slotRewardViews, _claimButton, _claimAdsButton,
              _claimAdsButtonText);
}

}  // namespace Geartide
