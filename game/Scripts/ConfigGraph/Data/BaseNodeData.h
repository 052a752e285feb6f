#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/ConfigGraph/Data/PortData.h"

namespace Geartide::ConfigGraph::Data {

// One node of the progression graph. As a plain node (of InitialNodes) it stands for the start.
struct BaseNodeData {
    BaseNodeData() = default;
    BaseNodeData(const BaseNodeData&) = default;
    BaseNodeData(BaseNodeData&&) = default;
    BaseNodeData& operator=(const BaseNodeData&) = default;
    BaseNodeData& operator=(BaseNodeData&&) = default;
    // The kind of a node is told by its class.
    virtual ~BaseNodeData() = default;

    std::string ID;
    // Its place on the authoring canvas ("X" and "Y" in the file).
    glm::vec2 Position{0, 0};
    // By port id.
    Brannock::SerializedDictionary<std::string, PortData> Ports;
};

}  // namespace Geartide::ConfigGraph::Data
