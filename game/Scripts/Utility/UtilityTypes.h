#pragma once

namespace Geartide {

// The built-in message window, and the content delivery as the windows' download of remote content.
void RegisterUtilityTypes();

}  // namespace Geartide
