#pragma once

namespace Geartide::Shop {

// Registers the purchase service, its configs and the product kinds' enumeration by name.
// Idempotent.
void RegisterShopTypes();

}  // namespace Geartide::Shop
