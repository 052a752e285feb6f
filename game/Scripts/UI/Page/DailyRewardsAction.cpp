#include "Scripts/UI/Page/DailyRewardsAction.h"

#include "Scripts/DailyRewards/DailyRewardsService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Popup/DailyRewards/DailyRewardsPopup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide {

bool DailyRewardsAction::IsActive() {
    auto* service = Tools::Services::Get<DailyRewards::DailyRewardsService>();
    if (_wasOpendToday || !service || service->WasRewardReceive()) return false;
    _wasOpendToday = true;
    auto* features = Triggers::IFeatureUnlocks::Find();
    // The popup needs the started service as well: the record loads just after the feature is ready.
    return features && features->IsFeatureReady(Triggers::FeatureNames::DailyReward) && service->IsStarted();
}

Engine::Task<void> DailyRewardsAction::Perform(const OpenViewParam*) {
    auto context = PopupManager::OpenWithResult<DailyRewardsPopup, EmptyResult>();
    co_await context->WaitForResult();
}

}  // namespace Geartide
