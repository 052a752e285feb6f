#include "Scripts/Data/CoreDataManager.h"

#include <stdexcept>

namespace Geartide::Data {

using Brannock::SafeValues::SafeInt;

BaseCoreData* CoreDataManager::GetData(const std::string& id) {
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

const std::vector<GameResource>* CoreDataManager::GetOverallSpentMarkerCurrency(const std::string& id) {
    const BaseCoreData* record = GetData(id);
    if (!record || record->OverallSpentMarkerCurrency.empty()) return nullptr;
    return &record->OverallSpentMarkerCurrency;
}

void CoreDataManager::OnBoxUpgraded(const std::string& id, int32_t newLevel, int32_t assetIndex) {
    BoxData& box = GetData<BoxData>(id);
    box.Level = SafeInt(newLevel);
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

void CoreDataManager::SetupBoxLevel(const std::string& id, int32_t level) { SetLevel<BoxData>(id, level); }

void CoreDataManager::OnRoomUpgraded(const std::string& id, int32_t level) { SetLevel<RoomData>(id, level); }

void CoreDataManager::OnRegistrationTableUpgraded(const std::string& id, int32_t level) {
    SetLevel<RegistrationTableData>(id, level);
}

void CoreDataManager::OnAssistantUpgraded(const std::string& markerId, int32_t level, AgentType agentType,
                                          SkinViewId viewId) {
    AssistantData& assistant = GetData<AssistantData>(markerId);
    assistant.Level = SafeInt(level);
    assistant.AssistantType = agentType;
    assistant.ViewId = viewId;
    DataChanged.Raise(assistant);
    Save();
}

void CoreDataManager::AdjustVisitors(int32_t count) {
    auto& served = Data().ServedVisitorsCount;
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

void CoreDataManager::SetOverallSpentMarkerCurrency(const std::string& id, std::vector<GameResource> prices) {
    BaseCoreData* record = GetData(id);
    // A pad stores what was paid into it on every step nothing flows; only a change is written.
    if (!record || record->OverallSpentMarkerCurrency == prices) return;
    record->OverallSpentMarkerCurrency = std::move(prices);
    Save();
}

void CoreDataManager::ClearMarkerSpentCurrency(const std::string& id) {
    BaseCoreData* record = GetData(id);
    if (!record || record->OverallSpentMarkerCurrency.empty()) return;
    record->OverallSpentMarkerCurrency.clear();
    Save();
}

}  // namespace Geartide::Data
