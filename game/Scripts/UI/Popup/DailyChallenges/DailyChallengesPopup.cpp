/*
 * Joins the challenges service to two controllers, one for the progress bar with its main reward
 * and one for the task rows, and shows the time left. OnCreate does the lasting wiring once;
 * OnShowStart initialises both controllers and listens to the rows, and OnHideComplete undoes
 * that, so each opening starts afresh. A claim on a row refreshes the progress bar, while a go
 * press is passed to the navigation controller, whose ClosePopup event comes back here and closes
 * the popup.
 */
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesPopup.h"

#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/DailyChallenges/DailyChallengesService.h"
#include "Scripts/Extensions/TimeSpanExtensions.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

using Geartide::DailyChallenges::DailyChallengesService;

namespace {

// The popup as the service sees it at a day end.
class PopupWindow final : public DailyChallenges::IDailyChallengesWindow {
public:
    bool IsOnTop() override {
        // The context is tested first, so the type of the top popup is asked for only when there
        // is one.
        return PopupManager::TopContext() != nullptr && PopupManager::IsTop<DailyChallengesPopup>();
    }
    void CloseTop() override { PopupManager::CloseLast(); }
    void Open() override { PopupManager::Open<DailyChallengesPopup>(); }
};

// A single static window without state, not tied to any popup instance, so the service can keep
// the pointer and open the popup even after an earlier one is gone.
PopupWindow& DayEndWindow() {
    static PopupWindow window;
    return window;
}

}  // namespace

// The service, the controllers and the subscriptions are not copied; a copy gets its own in
// OnCreate and OnShowStart.
DailyChallengesPopup::DailyChallengesPopup(const DailyChallengesPopup& other)
    : Popup(other),
      _progressBar(other._progressBar),
      _tasksParent(other._tasksParent),
      _startPoint(other._startPoint),
      _timer(other._timer),
      _claimMainRewardButton(other._claimMainRewardButton),
      _claimButtonOverlay(other._claimButtonOverlay) {}

DailyChallengesPopup::~DailyChallengesPopup() = default;

Engine::Task<void> DailyChallengesPopup::OnCreate() {
    _challengesService = Tools::Services::Get<DailyChallengesService>();
    if (_challengesService) _challengesService->SetWindow(&DayEndWindow());
    _closePopup = _challengesNavigation.ClosePopup.Subscribe([this] { Close(); });
    return {};
}

Engine::Task<void> DailyChallengesPopup::OnShowStart() {
    _canUpdateTimer = true;
    // No real countdown starts at -1, so the first Update writes the text even when 0 seconds are
    // left.
    _shownSeconds = -1;
    // This only logs and the opening goes on; Update then leaves the timer text alone until the
    // service has started.
    if (!_challengesService || !_challengesService->IsStarted())
        Engine::Debug::LogError("[DailyChallengesPopup] Opened before the daily challenges have started.");
    _challengesProgressBarController.Init(_progressBar.Get(), _challengesService, _claimMainRewardButton.Get(),
                                          _claimButtonOverlay.Get());
    _dailyTasksController.Init(_tasksParent.Get(), _startPoint.Get(), _challengesService);
    // Made at each opening, after the rows' controller has been initialised, and dropped again in
    // OnHideComplete.
    _goClicked = _dailyTasksController.GoButtonClicked.Subscribe([this](auto type) { OnGoButtonClicked(type); });
    _claimClicked = _dailyTasksController.ClaimButtonClicked.Subscribe([this] { OnClaimButtonClicked(); });
    return Popup::OnShowStart();
}

Engine::Task<void> DailyChallengesPopup::PlayOpenAnimation() {
    // The popup's own animation and that of the rows run side by side, and the opening counts as
    // done when the longer one ends.
    std::vector<Engine::Task<void>> animations{Popup::PlayOpenAnimation(), _dailyTasksController.DoShow()};
    co_await Engine::Tasks::WhenAll(animations);
}

void DailyChallengesPopup::Update() {
    Popup::Update();
    MultiText* text = _timer.Get();
    if (!_canUpdateTimer || !text || !_challengesService || !_challengesService->IsStarted()) return;
    const Engine::TimeSpan left = _challengesService->TimeLeft();
    // The text changes once a second; it is written only then.
    const int64_t seconds = left.Ticks() / Engine::TimeSpan::TicksPerSecond;
    // With 59.9 seconds left the whole seconds are 59, and the frames down to 59.0 return here; at
    // 58.9 the text is written again.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    text->SetValue(TimeSpanExtensions::LocalizedTimeFormat(left));
}

// The bar's update is started and not awaited, so the click returns at once while the bar is still
// catching up.
void DailyChallengesPopup::OnClaimButtonClicked() { _challengesProgressBarController.UpdateValues().Forget(); }

void DailyChallengesPopup::OnGoButtonClicked(Geartide::DailyChallenges::TaskType taskType) {
    // One hint per opening.
    _goClicked.Reset();
    // The subscription has to be dropped before this call, because the hint closes the popup from
    // within it, and a second press during the closing animation would queue further shots.
    _challengesNavigation.TryShowTaskGoal(taskType);
}

Engine::Task<void> DailyChallengesPopup::PlayCloseAnimation() {
    std::vector<Engine::Task<void>> animations{Popup::PlayCloseAnimation(), _dailyTasksController.DoHide()};
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> DailyChallengesPopup::OnHideStart() {
    // Stops the timer as soon as the closing begins, so the text stands still while the popup
    // animates out.
    _canUpdateTimer = false;
    return Popup::OnHideStart();
}

Engine::Task<void> DailyChallengesPopup::OnHideComplete() {
    _goClicked.Reset();
    _claimClicked.Reset();
    // The controllers are released only now, because PlayCloseAnimation still needs the rows for
    // DoHide.
    _dailyTasksController.Dispose();
    _challengesProgressBarController.Dispose();
    return Popup::OnHideComplete();
}

void DailyChallengesPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_progressBar", _progressBar);
    reader.ReadRef(fields, "_tasksParent", _tasksParent);
    reader.ReadRef(fields, "_startPoint", _startPoint);
    reader.ReadRef(fields, "_timer", _timer);
    reader.ReadRef(fields, "_claimMainRewardButton", _claimMainRewardButton);
    reader.ReadRef(fields, "_claimButtonOverlay", _claimButtonOverlay);
}

void DailyChallengesPopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    // Has to list the same references as ReadFields, since OnShowStart hands them to the
    // controllers and a missed one would lead to objects outside this copy.
    map.Remap(_progressBar, _tasksParent, _startPoint, _timer, _claimMainRewardButton, _claimButtonOverlay);
}

}  // namespace Geartide
