#pragma once

#include "Engine/Host/Host.h"

namespace Geartide::App {

// Registers the game's types and start-up hooks on a host before it boots.
void InstallGame(Engine::Host& host);

}  // namespace Geartide::App
