#pragma once

namespace Geartide::UI::DailyChallenges {

// The popup, its rows and its bar by name. Idempotent.
void RegisterDailyChallengesPopupTypes();

}  // namespace Geartide::UI::DailyChallenges
