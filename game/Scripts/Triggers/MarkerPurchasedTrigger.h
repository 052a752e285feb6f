#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/BaseFeatureTrigger.h"

namespace Geartide::Data {
class CoreDataManager;
struct BaseCoreData;
}  // namespace Geartide::Data

namespace Geartide::Triggers {

// "MarkerPurchased": the station record of id Param1 is at exactly the level Param2; a record
// that is past that level already never meets it.
class MarkerPurchasedTrigger : public BaseFeatureTrigger {
public:
    explicit MarkerPurchasedTrigger(TriggerEventParams params);
    void Unsubscribe() override { _dataChanged.Reset(); }

private:
    void OnDataChanged(Data::BaseCoreData& data);

    std::string _markerId;
    int32_t _targetLevel;
    Data::CoreDataManager* _coreData;
    Engine::ScopedSubscription _dataChanged;
};

}  // namespace Geartide::Triggers
