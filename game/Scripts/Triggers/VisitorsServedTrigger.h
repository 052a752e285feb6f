#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/BaseFeatureTrigger.h"

namespace Geartide {
class DataService;
}

namespace Geartide::Triggers {

// "VisitorsServed": the served-visitor count compared with Param2 by the operator in Param1.
class VisitorsServedTrigger : public BaseFeatureTrigger {
public:
    explicit VisitorsServedTrigger(TriggerEventParams params);
    void Unsubscribe() override { _visitorsChanged.Reset(); }

private:
    bool IsMet();
    void OnVisitorsCountChanged();

    std::string _operator;
    int32_t _targetVisitorsCount;
    DataService* _dataService;
    Engine::ScopedSubscription _visitorsChanged;
};

}  // namespace Geartide::Triggers
