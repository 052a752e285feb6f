/*
 * Looks up a node in the progression graph and turns the links of its port into an AnyTrigger with
 * one child condition for each linked node that can be found. Load fills _graphData, which the
 * finders search, so it has to run before them. The finders hand ownership of the new trigger to
 * the caller and do not register it. ManualUpdate is separate from the graph: it polls the
 * triggers held in Actors1, whoever put them there.
 */
#include "Scripts/Triggers/TriggerSystem.h"

#include <stdexcept>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Scripts/ConfigGraph/ConfigGraphReader.h"
#include "Scripts/ConfigGraph/TriggerStorage.h"
#include "Scripts/Triggers/BoxTrigger.h"
#include "Scripts/Triggers/InitialTrigger.h"
#include "Scripts/Triggers/MarkerTrigger.h"
#include "Scripts/Triggers/RoomTrigger.h"

namespace Geartide::Triggers {

using namespace ConfigGraph::Data;

namespace {

const char* const TriggerPort = "Trigger";

// The first node of the list with that id and level.
template <class Node, class Id>
const Node* FindNode(const std::vector<Node>& nodes, Id id, const std::string& wanted, int32_t level) {
    // The id field comes in as a pointer to member, so one search serves nodes keyed by ContentId
    // and those keyed by MarkerId. The result points into the graph's own vector and must not be
    // kept across another Load.
    for (const Node& node : nodes)
        if (node.*id == wanted && node.Level == level) return &node;
    return nullptr;
}

// Kind "Box", id "b1" and level 2 give "Box node [b1:2] not found!".
std::string NodeText(const char* kind, const std::string& id, int32_t level) {
    return std::string(kind) + " node [" + id + ":" + std::to_string(level) + "] not found!";
}

}  // namespace

void TriggerSystem::Load() {
    const auto asset = ConfigGraph::TriggerStorage::ConfigAsset();
    if (!asset) throw std::runtime_error("TriggerSystem: TriggerStorage has no text asset to read the graph from.");
    // Assigned only once Read has returned, so a throw here or above leaves the graph as it was.
    _graphData = ConfigGraph::ConfigGraphReader::Read(asset->Text());
}

std::unique_ptr<AnyTrigger> TriggerSystem::FindTriggerForBox(const std::string& id, int32_t level, bool useLog) {
    if (const auto* node = FindNode(_graphData.BoxNodes, &BoxNodeData::ContentId, id, level))
        return BuildTrigger(*node, useLog);
    if (useLog) Engine::Debug::LogError(NodeText("Box", id, level));
    return nullptr;
}

std::unique_ptr<AnyTrigger> TriggerSystem::FindTriggerForRoom(const std::string& id, int32_t level, bool useLog) {
    if (const auto* node = FindNode(_graphData.RoomNodes, &RoomData::ContentId, id, level))
        return BuildTrigger(*node, useLog);
    if (useLog) Engine::Debug::LogError(NodeText("Room", id, level));
    return nullptr;
}

std::unique_ptr<AnyTrigger> TriggerSystem::FindTriggerForMarker(const std::string& id, int32_t level, bool useLog) {
    if (const auto* node = FindNode(_graphData.MarkerNodes, &MarkerNodeData::MarkerId, id, level))
        return BuildTrigger(*node, useLog);
    if (useLog) Engine::Debug::LogError(NodeText("Marker", id, level));
    return nullptr;
}

std::unique_ptr<LevelUpTrigger> TriggerSystem::FindTriggerForLevelUp(int32_t level, bool useLog) {
    // The node's ports play no part here: the trigger waits for the level itself, and the node
    // only confirms that the graph knows that level.
    for (const LevelUpNodeData& node : _graphData.LevelUpNodes)
        if (node.Level == level) return std::make_unique<LevelUpTrigger>(level);
    if (useLog) Engine::Debug::LogError("Level up node for level " + std::to_string(level) + " not found!");
    return nullptr;
}

std::unique_ptr<AnyTrigger> TriggerSystem::BuildTrigger(const BaseNodeData& node, bool useLog) const {
    auto trigger = std::make_unique<AnyTrigger>();
    PortData port;
    // A node without the port yields an AnyTrigger with no children, not null; the finders keep
    // null for a node that does not exist. With three links of which one leads nowhere, the result
    // has two children.
    if (!node.Ports.TryGetValue(TriggerPort, port)) return trigger;
    for (const EdgeData& link : port.Links) {
        const BaseNodeData* linked = _graphData.FindNode(link.NodeId);
        if (!linked) {
            // Authored graphs have none; the other links still count.
            if (useLog) Engine::Debug::LogError("Node [" + link.NodeId + "] linked from node [" + node.ID + "] not found!");
            continue;
        }
        trigger->Add(ChildTrigger(*linked));
    }
    return trigger;
}

// The condition that the linked node is reached; the linked node's own links are not followed.
std::unique_ptr<BaseTrigger> TriggerSystem::ChildTrigger(const BaseNodeData& node) const {
    // The choice rests on the node's runtime type, so a new node type needs its own branch here.
    // Because links are not followed, a cycle in the graph cannot cause endless recursion.
    if (const auto* box = dynamic_cast<const BoxNodeData*>(&node))
        return std::make_unique<BoxTrigger>(box->ContentId, box->Level);
    if (const auto* marker = dynamic_cast<const MarkerNodeData*>(&node))
        return std::make_unique<MarkerTrigger>(marker->MarkerId, marker->Level);
    if (const auto* room = dynamic_cast<const RoomData*>(&node))
        return std::make_unique<RoomTrigger>(room->ContentId, room->Level);
    if (const auto* levelUp = dynamic_cast<const LevelUpNodeData*>(&node))
        return std::make_unique<LevelUpTrigger>(levelUp->Level);
    // Reached by a node that is none of the four types above; it is taken as the start.
    return std::make_unique<InitialTrigger>();
}

void TriggerSystem::ManualUpdate(float deltaTime) {
    // A member is reused so that its capacity survives between frames. The pointers do not own
    // their triggers and may be stale after the pass, hence the clear before refilling.
    std::vector<BaseTrigger*>& open = _open;
    open.clear();
    for (BaseTrigger* trigger : Actors1)
        if (!trigger->IsTriggered()) open.push_back(trigger);
    // Walks the snapshot, not Actors1, because a check may change that collection. Membership is
    // tested before the pointer is used, and IsTriggered again because an earlier handler may have
    // fired this trigger. With A, B and C open, if A's check removes B and fires C, only A is
    // checked.
    for (BaseTrigger* trigger : open) {
        // A check's handlers may take other triggers out of the world (an owner disposing the
        // trigger that fired and its children); those are not checked.
        if (Actors1.Contains(trigger) && !trigger->IsTriggered()) trigger->CheckIfTriggered();
    }
    BaseSystem::ManualUpdate(deltaTime);
}

}  // namespace Geartide::Triggers
