/*
 * Judges each view's conditions once in Init and afterwards whenever one of its triggers fires,
 * and raises ViewDownloadTriggered for remote views that pass. Both paths end in Announce, which
 * looks the view up in the config again and filters by load type.
 */
#include "Scripts/Triggers/RemoteViewsTriggersManager.h"

#include "Scripts/Triggers/TriggersConfig.h"

namespace Geartide::Triggers {

RemoteViewsTriggersManager::~RemoteViewsTriggersManager() { DisposeTriggers(); }

void RemoteViewsTriggersManager::DisposeTriggers() {
    for (auto& [name, triggers] : _triggers) TriggerLists::Dispose(triggers);
    _triggers.clear();
}

void RemoteViewsTriggersManager::Init(IFeatureFactory& factory, const TriggersConfig& triggersConfig) {
    DisposeTriggers();
    _triggersConfig = &triggersConfig;
    for (const auto& [viewName, config] : triggersConfig.ViewTriggers()) {
        const TriggerParams& params = config.TriggerParams();
        // Without this, a view with no conditions would count as all unlocked under AllTriggers
        // and be announced at once.
        if (params.EventParams().empty()) continue;
        TriggerList& triggers = _triggers[viewName] = TriggerLists::Build(factory, params.EventParams());
        // Views count every trigger: a session trigger is never met, so it holds back AllTriggers.
        const bool met = params.UnlockType() == UnlockType::AllTriggers ? TriggerLists::AllUnlocked(triggers)
                                                                        : TriggerLists::AnyUnlocked(triggers);
        if (met) {
            // Raised while Init is still running, so a listener has to subscribe before Init to
            // hear of it.
            Announce(viewName);
            continue;
        }
        TriggerLists::Watch(triggers, viewName, [this](const std::string& name) { OnTriggerFired(name); });
    }
}

void RemoteViewsTriggersManager::OnTriggerFired(const std::string& viewName) {
    const ViewTriggerConfig* config = _triggersConfig->FindView(viewName);
    if (!config) return;
    // OneOf passes on any firing, so a view with two triggers can be announced twice. None needs
    // all of them here, although one was enough in Init.
    if (config->TriggerParams().UnlockType() == UnlockType::OneOf || TriggerLists::AllUnlocked(_triggers.at(viewName)))
        Announce(viewName);
}

void RemoteViewsTriggersManager::Announce(const std::string& viewName) {
    const ViewTriggerConfig* config = _triggersConfig->FindView(viewName);
    // Views of other load types are judged and watched too, but end here without an event.
    if (config && config->LoadType() == ViewLoadType::Remote) ViewDownloadTriggered.Raise(*config);
}

}  // namespace Geartide::Triggers
