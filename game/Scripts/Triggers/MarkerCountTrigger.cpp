#include "Scripts/Triggers/MarkerCountTrigger.h"

#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Extensions/StringExtensions.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"

namespace Geartide::Triggers {

MarkerCountTrigger::MarkerCountTrigger(TriggerEventParams params)
    : BaseFeatureTrigger(std::move(params)),
      _operator(TriggerParams().Param1),
      _targetLevel(FeatureTriggerSources::ParseInt(TriggerParams().Param2)),
      _coreData(FeatureTriggerSources::Data("MarkerCountTrigger").Core()) {
    FeatureTriggerSources::CheckOperator(_operator);
    SetIsFeatureUnlocked(IsMet());
    if (!IsFeatureUnlocked()) _dataChanged = _coreData->DataChanged.Subscribe([this](Data::BaseCoreData&) { OnDataChanged(); });
}

bool MarkerCountTrigger::IsMet() {
    return StringExtensions::Operator(_operator, _coreData->GetPurchasedItemsCount(), _targetLevel);
}

void MarkerCountTrigger::OnDataChanged() {
    if (!IsMet()) return;
    Unsubscribe();
    SetIsFeatureUnlocked(true);
}

}  // namespace Geartide::Triggers
