#pragma once

#include <cstdint>

#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Skills {

// The skill levels bought: the only saved state of the skills; their effects are rebuilt from it.
struct AbilitiesData {
    // Also the index of the next level to buy.
    int32_t BoughtAmount = 0;

    static constexpr auto SaveMembers() {
        using namespace Data::Codec;
        return Members<AbilitiesData>(Member(1, &AbilitiesData::BoughtAmount));
    }
};

}  // namespace Geartide::Skills
