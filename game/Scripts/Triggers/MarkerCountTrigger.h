#pragma once

#include "Scripts/Triggers/CountComparisonTrigger.h"

namespace Geartide::Data {
class CoreDataManager;
}

namespace Geartide::Triggers {

// "MarkersCount": the number of station records bought (level above 0) compared with Param2 by
// the operator in Param1; judged again at each change of a record.
class MarkerCountTrigger : public CountComparisonTrigger {
public:
    explicit MarkerCountTrigger(TriggerEventParams params);

protected:
    int32_t Current() override;

private:
    Data::CoreDataManager* _coreData;
};

}  // namespace Geartide::Triggers
