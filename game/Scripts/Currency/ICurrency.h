#pragma once

#include <cstdint>

#include "Scripts/Currency/Currency.h"

namespace Geartide {

// An amount of a currency.
class ICurrency {
public:
    virtual ~ICurrency() = default;
    virtual int32_t Amount() const = 0;
    virtual Geartide::Currency Currency() const = 0;
};

}  // namespace Geartide
