#include "Scripts/Triggers/VisitorsServedTrigger.h"

#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Extensions/StringExtensions.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"

namespace Geartide::Triggers {

VisitorsServedTrigger::VisitorsServedTrigger(TriggerEventParams params)
    : BaseFeatureTrigger(std::move(params)),
      _operator(TriggerParams().Param1),
      _targetVisitorsCount(FeatureTriggerSources::ParseInt(TriggerParams().Param2)),
      _dataService(&FeatureTriggerSources::Data("VisitorsServedTrigger")) {
    FeatureTriggerSources::CheckOperator(_operator);
    SetIsFeatureUnlocked(IsMet());
    if (!IsFeatureUnlocked())
        _visitorsChanged = _dataService->Core()->VisitorsCountChanged.Subscribe([this] { OnVisitorsCountChanged(); });
}

bool VisitorsServedTrigger::IsMet() {
    return StringExtensions::Operator(_operator, _dataService->Core()->ServedVisitorsCount(), _targetVisitorsCount);
}

void VisitorsServedTrigger::OnVisitorsCountChanged() {
    if (!IsMet()) return;
    Unsubscribe();
    SetIsFeatureUnlocked(true);
}

}  // namespace Geartide::Triggers
