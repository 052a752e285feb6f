#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/Popup/DailyRewards/DailyRewardViews.h"
#include "Scripts/UI/UIFlow/EmptyResult.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFlow/Contexts/IDataSender.h"

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide {

// The week of daily rewards, the session bar with its gifts and the time left in the reward day.
// Today's reward is claimed plainly or, after a rewarded advert, multiplied; either way the popup
// closes once the rewards have flown. Fields: those of the popup, _timerTiext, _dailyProgressBar,
// _gifts (in the config's gift order), _slotRewardViews (seven, in day order), _claimButton,
// _claimAdsButton, _claimAdsButtonText.
class DailyRewardsPopup : public Popup, public Brannock::UIFlow::IDataSender<EmptyResult> {
    ENGINE_COMPONENT(DailyRewardsPopup)

public:
    DailyRewardsPopup() = default;
    // A copy holds no listeners and no views of an opening.
    DailyRewardsPopup(const DailyRewardsPopup& other);
    ~DailyRewardsPopup() override;

    // "Claim x{0}" with the multiplier.
    static std::string ClaimAdsText(float multiplier);

    EmptyResult Result() const override { return {}; }

    Engine::Task<void> OnCreate() override;
    void Update() override;

    Engine::Task<void> OnClaimButtonClick();
    Engine::Task<void> OnClaimAdsButtonClick();

    const UI::DailyRewards::DailySlotsController& Slots() const { return _dailySlotsController; }
    const std::vector<Engine::Ref<UI::DailyRewards::GiftPointView>>& Gifts() const { return _gifts; }
    UI::DailyRewards::DailyProgressBarView* ProgressBar() const { return _dailyProgressBar.Get(); }
    MultiText* TimerText() const { return _timerTiext.Get(); }
    MultiText* ClaimAdsButtonText() const { return _claimAdsButtonText.Get(); }
    Brannock::UI::BaseButton* ClaimButton() const { return _claimButton.Get(); }
    Brannock::UI::BaseButton* ClaimAdsButton() const { return _claimAdsButton.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> PlayCloseAnimation() override;
    Engine::Task<void> OnHideComplete() override;

private:
    Engine::Task<void> ApplyRewards(bool useMultiplier);

    Engine::Ref<MultiText> _timerTiext;
    Engine::Ref<UI::DailyRewards::DailyProgressBarView> _dailyProgressBar;
    std::vector<Engine::Ref<UI::DailyRewards::GiftPointView>> _gifts;
    std::vector<Engine::Ref<UI::DailyRewards::DailyRewardsSlotView>> _slotRewardViews;
    Engine::Ref<Brannock::UI::BaseButton> _claimButton;
    Engine::Ref<Brannock::UI::BaseButton> _claimAdsButton;
    Engine::Ref<MultiText> _claimAdsButtonText;

    UI::DailyRewards::DailySlotsController _dailySlotsController;
    UI::DailyRewards::DailyProgressBarController _dailyProgressBarController;
    Engine::ScopedSubscription _claimClick;
    Engine::ScopedSubscription _claimAdsClick;
    // Set by the first claim of an opening: a second press claims nothing.
    bool _claiming = false;
    int64_t _shownSeconds = -1;
};

}  // namespace Geartide
