#pragma once

namespace Geartide {

// The agent components by their type names, for templates.
void RegisterAgentTypes();

}  // namespace Geartide
