#pragma once

#include "Scripts/Currency/GameResource.h"
#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Data::Codec {

// An amount is saved in the order of the constructor's parameters, amount then currency, both always
// written.
template <>
struct SaveTable<GameResource> {
    static constexpr auto Members() {
        return Codec::Members<GameResource>(Member(1, &GameResource::_amount, Required),
                                            Member(2, &GameResource::_currency, Required));
    }
};

}  // namespace Geartide::Data::Codec
