#pragma once

#include <cstdint>
#include <string>

#include "Scripts/ConfigGraph/Data/BaseNodeData.h"

namespace Geartide::ConfigGraph::Data {

// A room slot at a level.
struct RoomData : BaseNodeData {
    std::string ContentId;
    int32_t Level = 0;
};

}  // namespace Geartide::ConfigGraph::Data
