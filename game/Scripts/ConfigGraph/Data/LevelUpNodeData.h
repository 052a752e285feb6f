#pragma once

#include <cstdint>

#include "Scripts/ConfigGraph/Data/BaseNodeData.h"

namespace Geartide::ConfigGraph::Data {

// A player level.
struct LevelUpNodeData : BaseNodeData {
    int32_t Level = 0;
};

}  // namespace Geartide::ConfigGraph::Data
