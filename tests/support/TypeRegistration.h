#pragma once

namespace TestSupport {

// Registers a suite's types the way the host's set-up registers the game's: through the
// registration chain of the library under test (e.g. Brannock::UI::RegisterTypes), which first
// registers the libraries it stands on. Without a chain, the engine's types. The registry lives as
// long as the test program, so each chain runs once however many fixtures ask.
void RegisterTypes(void (*chain)() = nullptr);

}  // namespace TestSupport
