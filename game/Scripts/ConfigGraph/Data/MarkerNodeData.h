#pragma once

#include <cstdint>
#include <string>

#include "Scripts/ConfigGraph/Data/BaseNodeData.h"

namespace Geartide::ConfigGraph::Data {

// A floor marker at a level.
struct MarkerNodeData : BaseNodeData {
    std::string MarkerId;
    int32_t Level = 0;
};

}  // namespace Geartide::ConfigGraph::Data
