#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Data/CoreData.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"

namespace Geartide::Data {

// The station's saved progress: one record per repair bay, room, reception desk and hired staff
// member, found by id (the first record of that id wins; ids are unique across kinds), plus the
// served visitors, the vending machines' stock and two one-time offer flags. Look-ups save
// nothing; every change saves at its end. Records are only added, never removed.
class CoreDataManager : public DataManagers::BaseDataManager<CoreDataManager, CoreData> {
public:
    using RoomData = Core::Data::RoomData;

    // The record whose level was set, raised before the save.
    Engine::Event<BaseCoreData&> DataChanged;
    // Raised before the save.
    Engine::Event<> VisitorsCountChanged;

    // The first record of any kind with the id; null when there is none.
    BaseCoreData* GetData(const std::string& id);
    // The record of the id as a T, appended (not saved) when there is none; a new bay has one look,
    // 0. A record of that id of another kind is a std::bad_cast.
    template <class T>
    T& GetData(const std::string& id);

    template <class T>
    std::vector<T*> GetAllData();
    template <class T>
    int32_t GetItemsCount();
    // Records of class T with a level above 0.
    template <class T>
    int32_t GetOpenedItemsCount();
    // Records of any kind with a level above 0.
    int32_t GetPurchasedItemsCount();
    bool HasAnyBoxes() { return GetItemsCount<BoxData>() > 0; }
    int32_t ServedVisitorsCount() { return Data().ServedVisitorsCount; }
    bool IsFreeVehicleOfferAttemptUsed() { return Data().IsFreeVehicleOfferAttemptUsed; }
    bool IsFreeBucksOfferAttemptUsed() { return Data().IsFreeBucksOfferAttemptUsed; }
    int32_t GetSnacksAmount(const std::string& id);
    // What the record's pad at that level has been paid; null when nothing, or when the payment is
    // for another level.
    const std::vector<GameResource>* GetOverallSpentMarkerCurrency(const std::string& id, int32_t level);

    // Level newLevel; a level other than 1 appends its look.
    void OnBoxUpgraded(const std::string& id, int32_t newLevel, int32_t assetIndex);
    // Replaces the look of a bought level; a position outside the looks is a std::out_of_range,
    // before anything is saved. No event.
    void OnBoxAssetChanged(const std::string& id, int32_t index, int32_t assetIndex);
    void SetupBoxLevel(const std::string& id, int32_t level);
    void OnRoomUpgraded(const std::string& id, int32_t level);
    void OnRegistrationTableUpgraded(const std::string& id, int32_t level);
    void OnAssistantUpgraded(const std::string& markerId, int32_t level, AgentType agentType, SkinViewId viewId);
    void AdjustVisitors(int32_t count);
    void UpdateSnacksCount(const std::string& id, int32_t amount);
    void SetFreeBucksOfferAttemptUsedStatus();
    void SetFreeVehicleOfferAttemptUsedStatus();
    // What the record's pad at that level has been paid, saved at once. Without a record of the
    // id, or for a level the record has already, nothing (no save). A raise of the record's level
    // to the paid level or past it clears the payment in the same save: a purchase paid in full
    // stays stored until what it bought is saved, so a kill in between loses neither.
    void SetOverallSpentMarkerCurrency(const std::string& id, int32_t level, std::vector<GameResource> prices);
    void ClearMarkerSpentCurrency(const std::string& id);

private:
    template <class T>
    void SetLevel(const std::string& id, int32_t level);
    // The record's level raised or set: a payment for a level it has now is spent.
    static void SettlePayment(BaseCoreData& record);
};

template <class T>
T& CoreDataManager::GetData(const std::string& id) {
    static_assert(std::is_base_of_v<BaseCoreData, T>, "a station record derives from BaseCoreData");
    if (BaseCoreData* found = GetData(id)) {
        if (auto* typed = dynamic_cast<T*>(found)) return *typed;
        throw std::bad_cast();
    }
    auto made = std::make_unique<T>();
    made->Id = id;
    if constexpr (std::is_same_v<T, BoxData>) made->AssetIndexes.emplace_back(0);
    T& record = *made;
    Data().DataList.push_back(std::move(made));
    return record;
}

template <class T>
std::vector<T*> CoreDataManager::GetAllData() {
    std::vector<T*> out;
    for (const auto& record : Data().DataList)
        if (auto* typed = dynamic_cast<T*>(record.get())) out.push_back(typed);
    return out;
}

template <class T>
int32_t CoreDataManager::GetItemsCount() {
    return static_cast<int32_t>(GetAllData<T>().size());
}

template <class T>
int32_t CoreDataManager::GetOpenedItemsCount() {
    int32_t count = 0;
    for (const T* record : GetAllData<T>())
        if (record->Level > 0) ++count;
    return count;
}

template <class T>
void CoreDataManager::SetLevel(const std::string& id, int32_t level) {
    T& record = GetData<T>(id);
    record.Level = BaseCoreData::SafeInt(level);
    SettlePayment(record);
    DataChanged.Raise(record);
    Save();
}

}  // namespace Geartide::Data
