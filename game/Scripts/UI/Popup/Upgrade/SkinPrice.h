#pragma once

#include <cstdint>

#include "Scripts/Currency/Currency.h"
#include "Scripts/Triggers/TriggerEventParams.h"

namespace Geartide::UI::Upgrade {

// A skin sold for a currency names it in its first condition: Param1 the currency's name (Unknown
// when it names none), Param2 the amount (0 when it is not a whole number).
Geartide::Currency SkinPriceCurrency(const Triggers::TriggerEventParams& condition);
int32_t SkinPriceAmount(const Triggers::TriggerEventParams& condition);

}  // namespace Geartide::UI::Upgrade
