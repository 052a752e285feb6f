/*
 * Decides whether the offline rewards popup opens by itself, and holds up its caller until the
 * popup has hidden.
 */
#include "Scripts/UI/Page/OfflineRewardsAction.h"

#include "Scripts/OfflineRewards/OfflineRewardsService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardsPopup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"

namespace Geartide {

bool OfflineRewardsAction::IsActive() {
    if (_isRequestedOnce) return false;
    // Set ahead of the checks, so a refusal below also counts as this object's one ask.
    _isRequestedOnce = true;
    if (!Triggers::IFeatureUnlocks::IsReady(Triggers::FeatureNames::ShopOfflineIncomeCategory)) return false;
    auto* service = Tools::Services::FindService<OfflineRewards::OfflineRewardsService>();
    if (!service) return false;
    // The refresh comes first, so the test below reads an updated amount.
    service->TryUpdateData();
    return service->CurrentRewardAmount() > 0;
}

Engine::Task<void> OfflineRewardsAction::Perform(const OpenViewParam*) {
    auto context = PopupManager::Open<UI::OfflineIncome::OfflineRewardsPopup, bool>(false);
    co_await context->WaitForHideComplete();
}

}  // namespace Geartide
