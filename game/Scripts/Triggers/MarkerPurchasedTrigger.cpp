/*
 * Looks up one record by id at construction, then filters the change events for that id until the
 * level matches.
 */
#include "Scripts/Triggers/MarkerPurchasedTrigger.h"

#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"

namespace Geartide::Triggers {

MarkerPurchasedTrigger::MarkerPurchasedTrigger(TriggerEventParams params)
    : BaseFeatureTrigger(std::move(params)),
      _markerId(TriggerParams().Param1),
      _targetLevel(FeatureTriggerSources::ParseInt(TriggerParams().Param2)),
      _coreData(FeatureTriggerSources::Data("MarkerPurchasedTrigger").Core()) {
    const Data::BaseCoreData* record = _coreData->GetData(_markerId);
    // A missing record counts as not met. The level must equal the target: with Param2 "3", level
    // 2 leaves the trigger watching and level 3 meets it.
    SetIsFeatureUnlocked(record && record->Level.Value() == _targetLevel);
    if (!IsFeatureUnlocked())
        _dataChanged = _coreData->DataChanged.Subscribe([this](Data::BaseCoreData& data) { OnDataChanged(data); });
}

void MarkerPurchasedTrigger::OnDataChanged(Data::BaseCoreData& data) {
    // DataChanged reports other records too, so the id is compared first.
    if (data.Id != _markerId || data.Level.Value() != _targetLevel) return;
    Unsubscribe();
    SetIsFeatureUnlocked(true);
}

}  // namespace Geartide::Triggers
