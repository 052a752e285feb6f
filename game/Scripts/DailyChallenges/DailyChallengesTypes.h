#pragma once

namespace Geartide::DailyChallenges {

// The task kinds, the config and the service by name. Idempotent.
void RegisterDailyChallengesTypes();

}  // namespace Geartide::DailyChallenges
