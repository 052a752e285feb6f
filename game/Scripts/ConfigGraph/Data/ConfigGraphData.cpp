/*
 * Presents the five typed node arrays as one list of base pointers and searches that list by id.
 * Nothing is cached, so each lookup builds the list again and scans it from the start.
 */
#include "Scripts/ConfigGraph/Data/ConfigGraphData.h"

namespace Geartide::ConfigGraph::Data {

namespace {
template <class Node>
void AddAll(std::vector<const BaseNodeData*>& into, const std::vector<Node>& nodes) {
    // The reference matters: the address must be that of the stored element, not of a copy.
    for (const Node& node : nodes) into.push_back(&node);
}
}  // namespace

std::vector<const BaseNodeData*> ConfigGraphData::GetAllNodes() const {
    std::vector<const BaseNodeData*> all;
    all.reserve(InitialNodes.size() + BoxNodes.size() + MarkerNodes.size() + RoomNodes.size() + LevelUpNodes.size());
    AddAll(all, InitialNodes);
    AddAll(all, BoxNodes);
    AddAll(all, MarkerNodes);
    AddAll(all, RoomNodes);
    AddAll(all, LevelUpNodes);
    return all;
}

const BaseNodeData* ConfigGraphData::FindNode(std::string_view id) const {
    for (const BaseNodeData* node : GetAllNodes())
        if (node->ID == id) return node;
    return nullptr;
}

}  // namespace Geartide::ConfigGraph::Data
