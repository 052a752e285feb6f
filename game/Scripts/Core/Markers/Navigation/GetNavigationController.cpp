/*
 * Turns a purchase condition into a shop visit: the first trigger entry with an event type is
 * picked, and its first parameter decides whether the shop opens once the popup has been asked to
 * close.
 */
#include "Scripts/Core/Markers/Navigation/GetNavigationController.h"

#include <algorithm>

#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace Geartide {

void GetNavigationController::TryShowGoal(const std::vector<Triggers::TriggerEventParams>& triggerParams) {
    const auto goal = std::ranges::find_if(triggerParams, [](const auto& p) { return !p.EventType.empty(); });
    if (goal == triggerParams.end()) return;
    // When that first entry has another event type, later entries are not tried.
    if (goal->EventType == PurchasedEvent) ShowPurchased(goal->Param1);
}

void GetNavigationController::ShowPurchased(const std::string& goal) {
    ClosePopup.Raise();
    if (goal != PremiumGoal || !Triggers::IFeatureUnlocks::IsReady(PremiumCategoryFeature)) return;
    if (auto* shop = Tools::Services::FindService<Shop::IShopPages>()) shop->OpenShop(Shop::ShopCategoryType::Premium);
}

}  // namespace Geartide
