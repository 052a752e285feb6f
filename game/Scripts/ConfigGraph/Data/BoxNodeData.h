#pragma once

#include <cstdint>
#include <string>

#include "Scripts/ConfigGraph/Data/BaseNodeData.h"

namespace Geartide::ConfigGraph::Data {

// A repair bay at a level.
struct BoxNodeData : BaseNodeData {
    std::string ContentId;
    int32_t Level = 0;
};

}  // namespace Geartide::ConfigGraph::Data
