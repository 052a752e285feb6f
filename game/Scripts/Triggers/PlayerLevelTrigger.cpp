#include "Scripts/Triggers/PlayerLevelTrigger.h"

#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Extensions/StringExtensions.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"

namespace Geartide::Triggers {

PlayerLevelTrigger::PlayerLevelTrigger(TriggerEventParams params)
    : BaseFeatureTrigger(std::move(params)),
      _operator(TriggerParams().Param1),
      _targetLevel(FeatureTriggerSources::ParseInt(TriggerParams().Param2)),
      _playerData(FeatureTriggerSources::Data("PlayerLevelTrigger").Player()) {
    FeatureTriggerSources::CheckOperator(_operator);
    SetIsFeatureUnlocked(IsMet());
    if (!IsFeatureUnlocked()) _levelChanged = _playerData->LevelChanged.Subscribe([this] { OnLevelChanged(); });
}

bool PlayerLevelTrigger::IsMet() { return StringExtensions::Operator(_operator, _playerData->Level(), _targetLevel); }

void PlayerLevelTrigger::OnLevelChanged() {
    if (!IsMet()) return;
    Unsubscribe();
    SetIsFeatureUnlocked(true);
}

}  // namespace Geartide::Triggers
