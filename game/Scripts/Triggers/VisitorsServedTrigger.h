#pragma once

#include "Scripts/Triggers/CountComparisonTrigger.h"

namespace Geartide::Data {
class CoreDataManager;
}

namespace Geartide::Triggers {

// "VisitorsServed": the served-visitor count compared with Param2 by the operator in Param1.
class VisitorsServedTrigger : public CountComparisonTrigger {
public:
    explicit VisitorsServedTrigger(TriggerEventParams params);

protected:
    int32_t Current() override;

private:
    Data::CoreDataManager* _coreData;
};

}  // namespace Geartide::Triggers
