#pragma once

namespace Geartide::UI::ShopPopups {

// The no-ads and premium pack popups and their reward tiles, by their short names. Idempotent.
void RegisterShopPopupTypes();

}  // namespace Geartide::UI::ShopPopups
