/*
 * Looks up and changes the station's records, and keeps part payments in step with their levels. A
 * level change sets the level, settles the payment, raises DataChanged and then saves, so
 * listeners and the save both see the settled record. SetOverallSpentMarkerCurrency stores a
 * payment under the level it is for, and SettlePayment drops it once the record reaches that
 * level.
 */
#include "Scripts/Data/CoreDataManager.h"

#include <stdexcept>

namespace Geartide::Data {

using Brannock::SafeValues::SafeInt;

BaseCoreData* CoreDataManager::GetData(const std::string& id) {
    // A linear search in list order; records without an id never match.
    for (const auto& record : Data().DataList)
        if (record->Id && *record->Id == id) return record.get();
    return nullptr;
}

int32_t CoreDataManager::GetPurchasedItemsCount() {
    int32_t count = 0;
    for (const auto& record : Data().DataList)
        if (record->Level > 0) ++count;
    return count;
}

int32_t CoreDataManager::GetSnacksAmount(const std::string& id) {
    return Data().SnacksAmount.GetValueOrDefault(id, SafeInt()).Value();
}

const std::vector<GameResource>* CoreDataManager::GetOverallSpentMarkerCurrency(const std::string& id, int32_t level) {
    const BaseCoreData* record = GetData(id);
    if (!record || record->OverallSpentMarkerCurrency.empty()) return nullptr;
    // Without a stored level the payment counts for the next one: a record at level 2 answers for
    // level 3 and gives null for 4.
    const int32_t paidFor = record->SpentMarkerLevel > 0 ? record->SpentMarkerLevel : record->Level + 1;
    return paidFor == level ? &record->OverallSpentMarkerCurrency : nullptr;
}

// Must run after the new level is assigned, since it compares the payment with the level the
// record has now.
void CoreDataManager::SettlePayment(BaseCoreData& record) {
    if (record.OverallSpentMarkerCurrency.empty()) return;
    // The fallback is the level itself, not the next one as in the look-up, because the raise has
    // already happened; a payment without a stored level is therefore cleared. A payment for level
    // 5 on a record now at 4 stays.
    const int32_t paidFor = record.SpentMarkerLevel > 0 ? record.SpentMarkerLevel : record.Level.Value();
    if (paidFor > record.Level) return;
    record.OverallSpentMarkerCurrency.clear();
    record.SpentMarkerLevel = 0;
}

void CoreDataManager::OnBoxUpgraded(const std::string& id, int32_t newLevel, int32_t assetIndex) {
    BoxData& box = GetData<BoxData>(id);
    box.Level = SafeInt(newLevel);
    SettlePayment(box);
    // Level 1 already has its look, 0, from the record's creation, so assetIndex is ignored there.
    // Raising the levels one by one, once each, keeps the look of level n at position n - 1.
    if (newLevel != 1) box.AssetIndexes.emplace_back(assetIndex);
    DataChanged.Raise(box);
    Save();
}

void CoreDataManager::OnBoxAssetChanged(const std::string& id, int32_t index, int32_t assetIndex) {
    BoxData& box = GetData<BoxData>(id);
    if (index < 0 || static_cast<std::size_t>(index) >= box.AssetIndexes.size())
        throw std::out_of_range("index");
    box.AssetIndexes[static_cast<std::size_t>(index)] = SafeInt(assetIndex);
    Save();
}

// Leaves the looks alone, unlike OnBoxUpgraded.
void CoreDataManager::SetupBoxLevel(const std::string& id, int32_t level) { SetLevel<BoxData>(id, level); }

void CoreDataManager::OnRoomUpgraded(const std::string& id, int32_t level) { SetLevel<RoomData>(id, level); }

void CoreDataManager::OnRegistrationTableUpgraded(const std::string& id, int32_t level) {
    SetLevel<RegistrationTableData>(id, level);
}

void CoreDataManager::OnAssistantUpgraded(const std::string& markerId, int32_t level, AgentType agentType,
                                          SkinViewId viewId) {
    AssistantData& assistant = GetData<AssistantData>(markerId);
    assistant.Level = SafeInt(level);
    SettlePayment(assistant);
    // Set before the event so that listeners see the new type and view along with the level.
    assistant.AssistantType = agentType;
    assistant.ViewId = viewId;
    DataChanged.Raise(assistant);
    Save();
}

void CoreDataManager::AdjustVisitors(int32_t count) {
    auto& served = Data().ServedVisitorsCount;
    // Added as unsigned so that overflow wraps instead of being undefined. A negative count
    // subtracts: 5 and -2 give 3.
    served = SafeInt(static_cast<int32_t>(static_cast<uint32_t>(served.Value()) + static_cast<uint32_t>(count)));
    VisitorsCountChanged.Raise();
    Save();
}

void CoreDataManager::UpdateSnacksCount(const std::string& id, int32_t amount) {
    Data().SnacksAmount.SetItem(id, SafeInt(amount));
    Save();
}

void CoreDataManager::SetFreeBucksOfferAttemptUsedStatus() {
    Data().IsFreeBucksOfferAttemptUsed = true;
    Save();
}

void CoreDataManager::SetFreeVehicleOfferAttemptUsedStatus() {
    Data().IsFreeVehicleOfferAttemptUsed = true;
    Save();
}

void CoreDataManager::SetOverallSpentMarkerCurrency(const std::string& id, int32_t level, std::vector<GameResource> prices) {
    BaseCoreData* record = GetData(id);
    // A level the record already has is bought, so there is nothing left to pay towards it.
    if (!record || level <= record->Level) return;
    // A pad stores what was paid into it on every step nothing flows; only a change is written.
    const bool sameLevel = record->SpentMarkerLevel == level || record->OverallSpentMarkerCurrency.empty();
    // The same amounts for another level are still a change and get written. An empty stored
    // payment belongs to no level, so storing an empty one over it changes nothing.
    if (sameLevel && record->OverallSpentMarkerCurrency == prices) return;
    record->OverallSpentMarkerCurrency = std::move(prices);
    // Tests the member because prices has just been moved from. An empty payment keeps level 0.
    record->SpentMarkerLevel = record->OverallSpentMarkerCurrency.empty() ? 0 : level;
    Save();
}

void CoreDataManager::ClearMarkerSpentCurrency(const std::string& id) {
    BaseCoreData* record = GetData(id);
    // Saves only when there was a payment to drop, whichever level it was for.
    if (!record || record->OverallSpentMarkerCurrency.empty()) return;
    record->OverallSpentMarkerCurrency.clear();
    record->SpentMarkerLevel = 0;
    Save();
}

}  // namespace Geartide::Data
