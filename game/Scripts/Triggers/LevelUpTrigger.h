#pragma once

#include <cstdint>

#include "Scripts/Triggers/BaseTrigger.h"

namespace Geartide::Data {
class PlayerDataManager;
}

namespace Geartide::Triggers {

// Fires when the player's level reaches the target level.
class LevelUpTrigger final : public BaseTrigger {
public:
    explicit LevelUpTrigger(int32_t targetLevel, Data::PlayerDataManager* playerDataManager = nullptr)
        : _targetLevel(targetLevel), _playerDataManager(playerDataManager) {}

    int32_t TargetLevel() const { return _targetLevel; }
    // The one it was given, else the data service's, asked anew each time; null when neither is there.
    Data::PlayerDataManager* PlayerDataManager() const;

    // Without a player's manager it does nothing.
    void CheckIfTriggered() override;

private:
    int32_t _targetLevel;
    Data::PlayerDataManager* _playerDataManager;
};

}  // namespace Geartide::Triggers
