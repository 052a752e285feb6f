#pragma once

namespace Geartide::UI::Buttons {

// The game's buttons, the get-or-no pair and the toggle, by their short names. Idempotent.
void RegisterButtonTypes();

}  // namespace Geartide::UI::Buttons
