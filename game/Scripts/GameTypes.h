#pragma once

namespace Geartide {

// The top of the registration chain: the types of every library the game is built from, then the
// game's own. The host's set-up calls it once. Idempotent.
void RegisterTypes();

}  // namespace Geartide
