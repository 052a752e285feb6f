#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Scripts/Currency/Currency.h"

namespace Engine {
class Component;
}

namespace Geartide {

class BaseTopBar;

// A grant flying into its top-bar entry from a window on another layer: currency particles from
// random starts at `from`, on `layer`, counted up by the entry as they arrive. An entry on another
// layer is moved onto it for the flight and back afterwards; a hidden one is shown on it first and
// hidden after. Ends once the particles are in and the entry is hidden again, and once it is back
// on its layer when waitForReturn (else the move back is only started).
Engine::Task<void> FlyIntoTopBarEntry(BaseTopBar& entry, glm::vec3 from, int32_t layer, int32_t particles,
                                      bool waitForReturn);

// The same from a window's component into the main top bar's entry of that currency (nothing without
// one). An entry already on the window's layer counts up on its own: the window goes on meanwhile.
Engine::Task<void> FlyIntoTopBar(Currency currency, Engine::Component& source, int32_t particles);

}  // namespace Geartide
