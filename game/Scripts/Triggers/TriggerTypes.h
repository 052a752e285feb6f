#pragma once

namespace Geartide::Triggers {

// Registers the trigger enumerations by name. Idempotent.
void RegisterTriggerTypes();

}  // namespace Geartide::Triggers
