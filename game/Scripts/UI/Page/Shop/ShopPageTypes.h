#pragma once

namespace Geartide::UI::ShopPage {

// The shop page, its category and pack views, the categories' enumeration and the service that
// opens the page. Idempotent.
void RegisterShopPageTypes();

}  // namespace Geartide::UI::ShopPage
