#pragma once

namespace Geartide::Core::Tooltips {

// Registers the tooltip zone, the activator, the pooled tooltip views and the level-up marker
// that shows one. Part of Geartide::RegisterCoreTypes.
void RegisterTooltipTypes();

}  // namespace Geartide::Core::Tooltips
