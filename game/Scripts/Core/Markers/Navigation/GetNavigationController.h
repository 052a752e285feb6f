#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/TriggerEventParams.h"

namespace Geartide {

// Sends the player from something locked to where it can be got: a skin bought with the premium
// pack opens the shop at its premium category.
class GetNavigationController {
public:
    static constexpr const char* PurchasedEvent = "Purchased";
    static constexpr const char* PremiumGoal = "Premium";
    static constexpr const char* PremiumCategoryFeature = "ShopPremiumCategory";

    // The owner popup is asked to close.
    Engine::Event<> ClosePopup;

    // The goal of the first condition with an event type: for "Purchased", its first parameter.
    // Conditions without an event type name no goal, and nothing happens.
    void TryShowGoal(const std::vector<Triggers::TriggerEventParams>& triggerParams);
    // Closes the popup; for "Premium", while the premium category is ready, opens the shop there.
    void ShowPurchased(const std::string& goal);
};

}  // namespace Geartide
