#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/ConfigGraph/Data/ConfigGraphData.h"
#include "Scripts/Triggers/AnyTrigger.h"
#include "Scripts/Triggers/BaseTrigger.h"
#include "Scripts/Triggers/LevelUpTrigger.h"
#include "World/BaseSystem.h"

namespace Geartide::Triggers {

// Turns the progression graph into unlock triggers and checks every trigger in the world that has
// not fired, once a frame on world time (so none fires while the world is paused).
//
// The trigger of a box, room or marker node fires when any node linked from its "Trigger" port
// has been reached: a box, room or marker at that node's level, a player level, or the start.
class TriggerSystem : public Brannock::BaseSystem<BaseTrigger> {
public:
    // Reads the graph of TriggerStorage's text asset. Throws when the asset has no text, or with the
    // YAML reader's error; nothing is caught, so the core's preload fails.
    void Load();

    const ConfigGraph::Data::ConfigGraphData& GraphData() const { return _graphData; }

    // A new trigger, not in the world yet, for the node of that id and level; null when there is no
    // such node, with an error logged when useLog is set.
    std::unique_ptr<AnyTrigger> FindTriggerForBox(const std::string& id, int32_t level, bool useLog);
    std::unique_ptr<AnyTrigger> FindTriggerForRoom(const std::string& id, int32_t level, bool useLog);
    std::unique_ptr<AnyTrigger> FindTriggerForMarker(const std::string& id, int32_t level, bool useLog);
    // A trigger for the player level when the graph has a level-up node for it.
    std::unique_ptr<LevelUpTrigger> FindTriggerForLevelUp(int32_t level, bool useLog);

    // Checks, in the order they entered, the triggers that had not fired when the pass began;
    // those added during the pass wait for the next frame.
    void ManualUpdate(float deltaTime) override;

private:
    std::unique_ptr<AnyTrigger> BuildTrigger(const ConfigGraph::Data::BaseNodeData& node, bool useLog) const;
    std::unique_ptr<BaseTrigger> ChildTrigger(const ConfigGraph::Data::BaseNodeData& node) const;

    ConfigGraph::Data::ConfigGraphData _graphData;
    // The triggers a pass checks, kept between frames.
    std::vector<BaseTrigger*> _open;
};

}  // namespace Geartide::Triggers
