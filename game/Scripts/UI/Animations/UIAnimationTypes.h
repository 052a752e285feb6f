#pragma once

namespace Geartide {

// The show/hide animation components, by their short names.
void RegisterUIAnimationTypes();

}  // namespace Geartide
