#pragma once

#include <cstdint>

#include "Engine/Core/Event.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Skills {

// The saved skill levels as the skills badge reads them. Without them no level is bought.
class IAbilitiesData {
public:
    virtual ~IAbilitiesData() = default;
    // The levels bought, which is also the index of the next level to buy.
    virtual int32_t BoughtAmount() const = 0;
    // Raised after a level was bought.
    virtual Engine::Event<>& AbilityUpgraded() = 0;

    // The registered holder of the saved skills; null without one.
    static IAbilitiesData* Find() { return Tools::Services::FindService<IAbilitiesData>(); }
};

}  // namespace Geartide::Skills
