#pragma once

#include "Scripts/Triggers/CountComparisonTrigger.h"

namespace Geartide::Data {
class PlayerDataManager;
}

namespace Geartide::Triggers {

// "PlayerLevel": the player's level compared with Param2 by the operator in Param1.
class PlayerLevelTrigger : public CountComparisonTrigger {
public:
    explicit PlayerLevelTrigger(TriggerEventParams params);

protected:
    int32_t Current() override;

private:
    Data::PlayerDataManager* _playerData;
};

}  // namespace Geartide::Triggers
