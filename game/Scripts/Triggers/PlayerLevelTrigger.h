#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/BaseFeatureTrigger.h"

namespace Geartide::Data {
class PlayerDataManager;
}

namespace Geartide::Triggers {

// "PlayerLevel": the player's level compared with Param2 by the operator in Param1.
class PlayerLevelTrigger : public BaseFeatureTrigger {
public:
    explicit PlayerLevelTrigger(TriggerEventParams params);
    void Unsubscribe() override { _levelChanged.Reset(); }

private:
    bool IsMet();
    void OnLevelChanged();

    std::string _operator;
    int32_t _targetLevel;
    Data::PlayerDataManager* _playerData;
    Engine::ScopedSubscription _levelChanged;
};

}  // namespace Geartide::Triggers
