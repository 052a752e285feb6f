#pragma once

namespace Geartide::Core::Offers {

// The offer badges and their container. Idempotent.
void RegisterOffersTypes();

}  // namespace Geartide::Core::Offers
