/*
 * Supplies the purchased count to the shared comparison and has it judged again on DataChanged.
 */
#include "Scripts/Triggers/MarkerCountTrigger.h"

#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"

namespace Geartide::Triggers {

MarkerCountTrigger::MarkerCountTrigger(TriggerEventParams params)
    : CountComparisonTrigger(std::move(params)), _coreData(FeatureTriggerSources::Data("MarkerCountTrigger").Core()) {
    // Called here, not in the base constructor, because it calls Current, which needs _coreData
    // set.
    JudgeAndWatch(_coreData->DataChanged);
}

int32_t MarkerCountTrigger::Current() { return _coreData->GetPurchasedItemsCount(); }

}  // namespace Geartide::Triggers
