/*
 * Reads the player's level afresh at each check and fires once it is high enough.
 */
#include "Scripts/Triggers/LevelUpTrigger.h"

#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Triggers {

Data::PlayerDataManager* LevelUpTrigger::PlayerDataManager() const {
    if (_playerDataManager) return _playerDataManager;
    auto* data = Tools::Services::Get<DataService>();
    return data ? data->Player() : nullptr;
}

void LevelUpTrigger::CheckIfTriggered() {
    Data::PlayerDataManager* player = PlayerDataManager();
    // At or above, so a jump from level 4 to 6 still fires a target of 5.
    if (player && player->Level() >= _targetLevel) Trigger();
}

}  // namespace Geartide::Triggers
