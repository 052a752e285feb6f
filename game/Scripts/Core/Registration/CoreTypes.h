#pragma once

namespace Geartide {

// Registers the station's scene components: detectors, job links, the joystick, the player character
// with its companions and carried items, billboards and the camera stack's pooled cameras and volumes.
// Part of Geartide::RegisterTypes.
void RegisterCoreTypes();
// The station's components (clients and visitors, cars, bays, the reception, cash piles, agent
// places, the offer badges) by their type names, for templates.
void RegisterStationTypes();

}  // namespace Geartide
