#pragma once

namespace Geartide {

// The level-up service, its popup and the popup's views, by their short names. Idempotent.
void RegisterLevelUpTypes();

}  // namespace Geartide
