#pragma once

namespace Geartide::Core::Offers {

// The offer badges, their container and the visitor kinds. Idempotent.
void RegisterOffersTypes();

}  // namespace Geartide::Core::Offers
