#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Scripts/Currency/GameResource.h"

namespace Engine {
class Component;
}

namespace Geartide::UI::ShopPopups {

// The particles a pack's granted currencies fly as from a popup.
constexpr int32_t PackFlightParticles = 7;

// The flights of a bought pack's resources, in order, from the popup's position on its render
// layer into the top bar: one started task per resource whose currency has a top-bar entry (the
// others are granted without one).
std::vector<Engine::Task<void>> StartPackFlights(Engine::Component& popup, const std::vector<GameResource>& resources);

}  // namespace Geartide::UI::ShopPopups
