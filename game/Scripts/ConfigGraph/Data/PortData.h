#pragma once

#include <string>
#include <vector>

#include "Scripts/ConfigGraph/Data/EdgeData.h"

namespace Geartide::ConfigGraph::Data {

// One port of a node with its links, in file order.
struct PortData {
    std::string ID;
    std::vector<EdgeData> Links;
};

}  // namespace Geartide::ConfigGraph::Data
