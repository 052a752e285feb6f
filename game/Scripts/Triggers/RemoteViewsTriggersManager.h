#pragma once

#include <string>
#include <unordered_map>

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/IFeatureFactory.h"
#include "Scripts/Triggers/TriggerList.h"

namespace Geartide::Triggers {

class TriggersConfig;
class ViewTriggerConfig;

// Runs the conditions of the views that are downloaded on demand and announces a remote view whose
// conditions are met, so that a listener can fetch it. Saves nothing.
class RemoteViewsTriggersManager {
public:
    RemoteViewsTriggersManager() = default;
    RemoteViewsTriggersManager(const RemoteViewsTriggersManager&) = delete;
    RemoteViewsTriggersManager& operator=(const RemoteViewsTriggersManager&) = delete;
    ~RemoteViewsTriggersManager();

    Engine::Event<const ViewTriggerConfig&> ViewDownloadTriggered;

    // Builds the triggers of every view entry that has conditions, announces those met and watches
    // the rest. The factory and the config must outlive the manager.
    void Init(IFeatureFactory& factory, const TriggersConfig& triggersConfig);

private:
    void OnTriggerFired(const std::string& viewName);
    void Announce(const std::string& viewName);
    void DisposeTriggers();

    std::unordered_map<std::string, TriggerList> _triggers;
    const TriggersConfig* _triggersConfig = nullptr;
};

}  // namespace Geartide::Triggers
