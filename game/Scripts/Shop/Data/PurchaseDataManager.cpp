/*
 * Keeps the saved purchase history and answers questions about it. A completion event from the
 * purchase service leads to OnPurchaseCompleted, which appends the purchase, counts it for its
 * day, saves and then raises PurchasedInfoUpdated. Deferred ids live beside this: recording a
 * purchase leaves them alone, and callers add and remove them.
 */
#include "Scripts/Shop/Data/PurchaseDataManager.h"

#include <algorithm>

#include "Engine/Time/Clock.h"

namespace Geartide::Shop {

PurchaseDataManager::PurchaseDataManager(IPurchaseCompletion* purchases) {
    if (purchases) {
        // The handler captures this, so the subscription is held in a member and goes with the
        // manager.
        _completed = purchases->Completed().Subscribe(
            [this](Product& product, const PurchaseResult&, const PurchaseReason&) { OnPurchaseCompleted(product); });
    }
}

void PurchaseDataManager::AddDeferredProduct(const std::string& id) {
    Data().DeferredProducts.push_back(id);
    Save();
}

bool PurchaseDataManager::HasDefferedProduct(const std::string& id) {
    const auto& ids = Data().DeferredProducts;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void PurchaseDataManager::RemoveDeferredProduct(const std::string& id) {
    auto& ids = Data().DeferredProducts;
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return;
    // Only one entry goes: removing a from a, b, a leaves b, a, so HasDefferedProduct still finds
    // it.
    ids.erase(it);
    Save();
}

float PurchaseDataManager::SpendingsAmount() {
    float sum = 0;
    for (const auto& info : Data().PurchaseInfos) sum += info.ReferencePrice;
    return sum;
}

float PurchaseDataManager::GetExpenses(Engine::TimeSpan range) {
    const Engine::DateTime since = Engine::Clock::Now() - range;
    float sum = 0;
    const auto& infos = Data().PurchaseInfos;
    for (auto it = infos.rbegin(); it != infos.rend(); ++it) {
        // Relies on the entries standing oldest first. With a range of 7 days and purchases 10, 6
        // and 1 days old, it adds the last two and stops at the first; one made exactly at since
        // still counts.
        if (it->DateTime.Ticks() < since.Ticks()) break;
        sum += it->ReferencePrice;
    }
    return sum;
}

void PurchaseDataManager::OnPurchaseCompleted(const Product& product) {
    auto& data = Data();
    const Engine::DateTime now = Engine::Clock::Now();
    data.PurchaseInfos.push_back({product.Id(), now, product.ReferencePrice()});
    // Without the time of day, purchases of the same date share one key.
    const Engine::DateTime today = now.Date();
    // The earliest day goes once 30 are kept, also when today is one of them.
    if (static_cast<int>(data.PurchaseStory.size()) >= StoryDays) data.PurchaseStory.erase(data.PurchaseStory.begin());
    ++data.PurchaseStory[today];
    Save();
    PurchasedInfoUpdated.Raise();
}

}  // namespace Geartide::Shop
