#pragma once

#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesNavigationController.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesViews.h"
#include "Scripts/UI/UIFlow/Popup.h"

namespace Brannock::UI {
class BaseButton;
class Image;
}  // namespace Brannock::UI

namespace Geartide {

// The day's challenge tasks with their progress, the bar of claimed tasks with the main reward,
// the time left in the challenge day, and a go button per unfinished task that sends the player to
// where it can be done. Takes no data and sends no result. Fields: those of the popup,
// _progressBar, _tasksParent, _startPoint, _timer, _claimMainRewardButton, _claimButtonOverlay.
class DailyChallengesPopup : public Popup {
    ENGINE_COMPONENT(DailyChallengesPopup)

public:
    DailyChallengesPopup() = default;
    // A copy holds no listeners and no rows of an opening.
    DailyChallengesPopup(const DailyChallengesPopup& other);
    ~DailyChallengesPopup() override;

    Engine::Task<void> OnCreate() override;
    void Update() override;

    void OnClaimButtonClicked();
    void OnGoButtonClicked(Geartide::DailyChallenges::TaskType taskType);

    const UI::DailyChallenges::DailyTasksController& Tasks() const { return _dailyTasksController; }
    UI::DailyChallenges::DailyChallengesNavigationController& Navigation() { return _challengesNavigation; }
    UI::DailyChallenges::DailyTasksProgressBar* ProgressBar() const { return _progressBar.Get(); }
    MultiText* TimerText() const { return _timer.Get(); }
    Brannock::UI::BaseButton* ClaimMainRewardButton() const { return _claimMainRewardButton.Get(); }
    Brannock::UI::Image* ClaimButtonOverlay() const { return _claimButtonOverlay.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> PlayCloseAnimation() override;
    Engine::Task<void> OnHideStart() override;
    Engine::Task<void> OnHideComplete() override;

private:
    Engine::Ref<UI::DailyChallenges::DailyTasksProgressBar> _progressBar;
    Engine::Ref<Engine::RectTransform> _tasksParent;
    Engine::Ref<Engine::RectTransform> _startPoint;
    Engine::Ref<MultiText> _timer;
    Engine::Ref<Brannock::UI::BaseButton> _claimMainRewardButton;
    Engine::Ref<Brannock::UI::Image> _claimButtonOverlay;

    UI::DailyChallenges::DailyTasksController _dailyTasksController;
    UI::DailyChallenges::DailyChallengesProgressBarController _challengesProgressBarController;
    UI::DailyChallenges::DailyChallengesNavigationController _challengesNavigation;
    Geartide::DailyChallenges::DailyChallengesService* _challengesService = nullptr;
    bool _canUpdateTimer = false;
    int64_t _shownSeconds = -1;
    Engine::ScopedSubscription _closePopup;
    Engine::ScopedSubscription _goClicked;
    Engine::ScopedSubscription _claimClicked;
};

}  // namespace Geartide
