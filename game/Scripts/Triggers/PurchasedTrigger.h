#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/BaseFeatureTrigger.h"

namespace Geartide::Shop {
class ShopDataManager;
}

namespace Geartide::Triggers {

// "Purchased": with Param1 "Premium", met once the premium pack is bought; any other purchase
// name is never met.
class PurchasedTrigger : public BaseFeatureTrigger {
public:
    static constexpr const char* Premium = "Premium";

    explicit PurchasedTrigger(TriggerEventParams params);
    void Unsubscribe() override { _premiumPurchased.Reset(); }

private:
    std::string _trigger;
    Shop::ShopDataManager* _shopData;
    Engine::ScopedSubscription _premiumPurchased;
};

}  // namespace Geartide::Triggers
