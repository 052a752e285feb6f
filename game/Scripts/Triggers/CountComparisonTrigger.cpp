/*
 * Turns the two text parameters into an operator and a number once, then compares them with
 * Current() at each judgement.
 */
#include "Scripts/Triggers/CountComparisonTrigger.h"

#include "Scripts/Extensions/StringExtensions.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"

namespace Geartide::Triggers {

CountComparisonTrigger::CountComparisonTrigger(TriggerEventParams params)
    : BaseFeatureTrigger(std::move(params)),
      _operator(TriggerParams().Param1),
      _target(FeatureTriggerSources::ParseInt(TriggerParams().Param2)) {
    // Checked here so that a bad operator throws at construction, not at the first comparison.
    FeatureTriggerSources::CheckOperator(_operator);
}

bool CountComparisonTrigger::IsMet() { return StringExtensions::Operator(_operator, Current(), _target); }

void CountComparisonTrigger::OnSourceChanged() {
    if (!IsMet()) return;
    // Detached before the flag is raised, so a source change made by a FeatureUnlocked handler
    // does not come back here.
    Unsubscribe();
    SetIsFeatureUnlocked(true);
}

}  // namespace Geartide::Triggers
