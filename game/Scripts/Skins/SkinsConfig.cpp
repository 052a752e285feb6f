/*
 * Loads the skin tables and answers lookups in them. Pointers returned here point into the
 * dictionaries, so they are good only while this config lives and is not loaded again.
 */
#include "Scripts/Skins/SkinsConfig.h"

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Extensions/ArrayExtensions.h"

namespace Geartide {

void SkinsConfig::FromJson(const nlohmann::json& json) {
    using Reading = Configs::ConfigReading;
    Reading::ExpectObject(json, "the skins config");
    Configs::RegisterConfigTypes();
    Reading::Read(json, "_defaultSkin", _defaultSkin);
    Reading::Read(json, "_characterSkins", _characterSkins);
    Reading::Read(json, "_agentsSkins", _agentsSkins);
    Reading::Read(json, "_availableSkins", _availableSkins);
    Reading::Read(json, "_visitorsSkins", _visitorsSkins);
    Reading::Read(json, "_skinsTriggers", _skinsTriggers);
}

const SkinConfig* SkinsConfig::FindConfig(const std::string& skinId) const {
    // ContainsKey is asked first because Item throws for a missing key.
    return _characterSkins.ContainsKey(skinId) ? &_characterSkins.Item(skinId) : nullptr;
}

const AgentSkinConfig* SkinsConfig::GetAgentSkin(const std::string& id) const {
    return _agentsSkins.ContainsKey(id) ? &_agentsSkins.Item(id) : nullptr;
}

const AgentSkinConfig* SkinsConfig::GetAgentSkin(SkinViewId viewId) const {
    // A linear scan, as the dictionary is keyed by skin id and not by view.
    for (const auto& entry : _agentsSkins)
        if (entry.second.ViewId() == viewId) return &entry.second;
    return nullptr;
}

SkinViewId SkinsConfig::GetAgentViewId(AgentType agentType) const {
    // A missing agent kind is an expected case with its own answer, unlike in GetVisitorSkin,
    // where the lookup throws.
    if (!_availableSkins.ContainsKey(agentType)) return SkinViewId::Undefined;
    return ArrayExtensions::Random(_availableSkins.Item(agentType));
}

SkinViewId SkinsConfig::GetVisitorSkin(VisitorType visitorType) const {
    return ArrayExtensions::Random(_visitorsSkins.Item(visitorType));
}

}  // namespace Geartide
