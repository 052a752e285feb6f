#pragma once

namespace Geartide {

// The station's components (clients, cars, bays, the reception, cash piles, agent places) by their
// type names, for templates.
void RegisterStationTypes();

}  // namespace Geartide
