#pragma once

namespace Geartide {

// Registers the station's scene components: detectors, job links, the joystick and billboards.
// Part of Geartide::RegisterTypes.
void RegisterCoreTypes();

}  // namespace Geartide
