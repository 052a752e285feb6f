/*
 * Looks the wallet up on demand and caches it; a null result is not kept as final, so the next
 * call asks again.
 */
#include "Scripts/Core/Tooltips/BasePurchasableTooltip.h"

#include "Scripts/Core/Tooltips/TooltipPayment.h"

namespace Geartide::Core::Tooltips {

Geartide::Data::PlayerDataManager* BasePurchasableTooltip::Data() {
    if (!_data) _data = TooltipPayment::Wallet();
    return _data;
}

}  // namespace Geartide::Core::Tooltips
