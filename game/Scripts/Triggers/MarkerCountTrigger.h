#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/BaseFeatureTrigger.h"

namespace Geartide::Data {
class CoreDataManager;
}

namespace Geartide::Triggers {

// "MarkersCount": the number of station records bought (level above 0) compared with Param2 by
// the operator in Param1; looked at again on every change of a record.
class MarkerCountTrigger : public BaseFeatureTrigger {
public:
    explicit MarkerCountTrigger(TriggerEventParams params);
    void Unsubscribe() override { _dataChanged.Reset(); }

private:
    bool IsMet();
    void OnDataChanged();

    std::string _operator;
    int32_t _targetLevel;
    Data::CoreDataManager* _coreData;
    Engine::ScopedSubscription _dataChanged;
};

}  // namespace Geartide::Triggers
