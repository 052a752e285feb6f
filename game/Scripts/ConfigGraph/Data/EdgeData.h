#pragma once

#include <string>

namespace Geartide::ConfigGraph::Data {

// One link from a port to a port of another node. Links have no value equality: two with the same
// ends are two links.
struct EdgeData {
    std::string NodeId;
    std::string PortId;
};

}  // namespace Geartide::ConfigGraph::Data
