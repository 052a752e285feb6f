#pragma once

namespace Geartide::UI::LevelUp {

// The level-up popup and its pooled reward views, by their short names. Idempotent.
void RegisterLevelUpPopupTypes();

}  // namespace Geartide::UI::LevelUp
