/*
 * Builds the normalised form by copying the engine's identifier character by character into a new
 * string.
 */
#include "Scripts/Utility/DeviceUtils.h"

#include <cctype>

#include "Engine/Core/SystemInfo.h"

namespace Geartide::Utility {

std::string DeviceUtils::DeviceId() {
    const std::string& identifier = Engine::SystemInfo::DeviceUniqueIdentifier();
    std::string id;
    id.reserve(identifier.size());
    // The unsigned type keeps std::tolower defined for bytes above 127.
    for (unsigned char c : identifier)
        if (c != '-') id.push_back(static_cast<char>(std::tolower(c)));
    return id;
}

}  // namespace Geartide::Utility
