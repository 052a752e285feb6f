#pragma once

#include <cstdint>

#include "Engine/Core/Event.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Skills/AbilitiesData.h"

namespace Geartide::Skills {

// How many skill levels the player has bought. The skills and stats systems rebuild the levels'
// effects from it at every start.
class AbilitiesDataManager : public Data::DataManagers::BaseDataManager<AbilitiesDataManager, AbilitiesData> {
public:
    // After a level was bought and saved.
    Engine::Event<> AbilityUpgraded;

    int32_t BoughtAmount() { return Data().BoughtAmount; }
    // One more level bought: saves, then raises AbilityUpgraded.
    void OnAbilityBought();
};

}  // namespace Geartide::Skills
