#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "Scripts/Extensions/SerializableHashSet.h"

namespace Geartide::ConfigGraph::Data {

// A named frame around nodes on the authoring canvas; nothing in the game reads it.
struct GroupData {
    std::string Name;
    glm::vec2 Position{0, 0};
    Geartide::SerializableHashSet<std::string> NodeIds;
};

}  // namespace Geartide::ConfigGraph::Data
