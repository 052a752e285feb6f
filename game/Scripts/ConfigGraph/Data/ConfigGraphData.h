#pragma once

#include <string_view>
#include <vector>

#include "Scripts/ConfigGraph/Data/BaseNodeData.h"
#include "Scripts/ConfigGraph/Data/BoxNodeData.h"
#include "Scripts/ConfigGraph/Data/GroupData.h"
#include "Scripts/ConfigGraph/Data/LevelUpNodeData.h"
#include "Scripts/ConfigGraph/Data/MarkerNodeData.h"
#include "Scripts/ConfigGraph/Data/RoomData.h"

namespace Geartide::ConfigGraph::Data {

// The progression graph: which box, room, marker and player level opens which other one.
struct ConfigGraphData {
    std::vector<BaseNodeData> InitialNodes;
    std::vector<BoxNodeData> BoxNodes;
    std::vector<MarkerNodeData> MarkerNodes;
    std::vector<RoomData> RoomNodes;
    std::vector<GroupData> Groups;
    std::vector<LevelUpNodeData> LevelUpNodes;

    // Every node: the initial, box, marker, room and level-up nodes, each array in file order.
    // The pointers last while the arrays are not changed.
    std::vector<const BaseNodeData*> GetAllNodes() const;
    // The first node of GetAllNodes with that id, so with a repeated id the earlier array wins.
    const BaseNodeData* FindNode(std::string_view id) const;
};

}  // namespace Geartide::ConfigGraph::Data
