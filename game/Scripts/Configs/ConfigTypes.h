#pragma once

namespace Geartide::Configs {

// Registers the config classes under LoadableConfig and their enumerations by name. Idempotent.
void RegisterConfigTypes();

}  // namespace Geartide::Configs
