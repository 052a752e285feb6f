/*
 * Takes its first state from the shop's premium flag and, while that is false, waits for the
 * purchase event.
 */
#include "Scripts/Triggers/PurchasedTrigger.h"

#include "Scripts/Services/DataService.h"
#include "Scripts/Shop/Data/ShopDataManager.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"

namespace Geartide::Triggers {

PurchasedTrigger::PurchasedTrigger(TriggerEventParams params)
    : BaseFeatureTrigger(std::move(params)),
      _trigger(TriggerParams().Param1),
      _shopData(FeatureTriggerSources::Data("PurchasedTrigger").Shop()) {
    // _trigger is a std::string, so this compares text; any other name stays locked and subscribes
    // to nothing.
    if (_trigger != Premium) return;
    SetIsFeatureUnlocked(_shopData->IsPremiumPurchased());
    if (!IsFeatureUnlocked()) _premiumPurchased = _shopData->PremiumPurchased.Subscribe([this] { Unlock(); });
}

}  // namespace Geartide::Triggers
