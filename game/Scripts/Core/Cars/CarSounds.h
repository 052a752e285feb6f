#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Geartide::CarSounds {

// A sound field of a car template: a catalogue name ("Gameplay_Car_Idle_1") or an id; a name the
// catalogue lacks is a std::invalid_argument.
int32_t Read(const nlohmann::json& value);

}  // namespace Geartide::CarSounds
