/*
 * Supplies the player's level to the base class's comparison and gives it the level-changed event
 * to watch.
 */
#include "Scripts/Triggers/PlayerLevelTrigger.h"

#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"

namespace Geartide::Triggers {

PlayerLevelTrigger::PlayerLevelTrigger(TriggerEventParams params)
    : CountComparisonTrigger(std::move(params)), _playerData(FeatureTriggerSources::Data("PlayerLevelTrigger").Player()) {
    // Called from this body rather than the base constructor, so Current() already resolves to the
    // override below and finds _playerData set.
    JudgeAndWatch(_playerData->LevelChanged);
}

int32_t PlayerLevelTrigger::Current() { return _playerData->Level(); }

}  // namespace Geartide::Triggers
