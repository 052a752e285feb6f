#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Shop/Data/IPurchaseCompletion.h"
#include "Scripts/Shop/Data/PurchaseData.h"

namespace Geartide::Shop {

// The history of store purchases, the ids of purchases the store still holds, and the purchases
// per day of the last 30 days with one. It records every completed purchase of the purchase
// service it is made with; every change saves the record.
class PurchaseDataManager : public Data::DataManagers::BaseDataManager<PurchaseDataManager, PurchaseData> {
public:
    using PurchaseData = Shop::PurchaseData;
    using PurchaseInfo = Shop::PurchaseInfo;
    using PurchaseStory = decltype(PurchaseData::PurchaseStory);

    // Days kept in the per-day counts.
    static constexpr int StoryDays = 30;

    // Null records nothing (no purchase service is registered).
    explicit PurchaseDataManager(IPurchaseCompletion* purchases = nullptr);

    // Raised after a purchase was recorded and saved.
    Engine::Event<> PurchasedInfoUpdated;

    void AddDeferredProduct(const std::string& id);
    bool HasDefferedProduct(const std::string& id);
    // Removes the first occurrence and saves; an id that is not held writes nothing.
    void RemoveDeferredProduct(const std::string& id);

    int32_t PurchasesCount() { return static_cast<int32_t>(Data().PurchaseInfos.size()); }
    const PurchaseStory& PurchaseHistory() { return Data().PurchaseStory; }
    float SpendingsAmount();
    // The reference prices of the purchases made within the range before now, walking back from
    // the newest and stopping at the first older one.
    float GetExpenses(Engine::TimeSpan range);

private:
    void OnPurchaseCompleted(const Product& product);

    Engine::ScopedSubscription _completed;
};

}  // namespace Geartide::Shop
