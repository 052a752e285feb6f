/*
 * Turns a sound field into an int32 id: a value that is not a string goes to the number reader,
 * and a string is looked up by name.
 */
#include "Scripts/Core/Cars/CarSounds.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"
#include "Scripts/Generated/SoundsNames.h"

namespace Geartide::CarSounds {

int32_t Read(const nlohmann::json& value) {
    if (!value.is_string()) return Engine::JsonNumber::Read<int32_t>(value, "sound");
    const std::string name = value.get<std::string>();
    // Handled ahead of the catalogue scan, so the name resolves without needing an entry there.
    if (name == "Undefined") return Brannock::Undefined;
    for (const auto& sound : Brannock::AllSoundsNames)
        if (sound.name == name) return sound.id;
    throw std::invalid_argument("'" + name + "' is no sound of the catalogue");
}

}  // namespace Geartide::CarSounds
