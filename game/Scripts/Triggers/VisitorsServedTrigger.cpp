/*
 * Judges the served-visitor count from the core data, with VisitorsCountChanged as the event to
 * watch.
 */
#include "Scripts/Triggers/VisitorsServedTrigger.h"

#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"

namespace Geartide::Triggers {

VisitorsServedTrigger::VisitorsServedTrigger(TriggerEventParams params)
    : CountComparisonTrigger(std::move(params)), _coreData(FeatureTriggerSources::Data("VisitorsServedTrigger").Core()) {
    // Called in this body because Current is virtual and reads _coreData, which is set only by
    // now.
    JudgeAndWatch(_coreData->VisitorsCountChanged);
}

int32_t VisitorsServedTrigger::Current() { return _coreData->ServedVisitorsCount(); }

}  // namespace Geartide::Triggers
