#pragma once

namespace Geartide::UI::ChooseItem {

// The design-choice cards, their reward lines and the level header, by their short names.
// Idempotent.
void RegisterChooseItemTypes();

}  // namespace Geartide::UI::ChooseItem
