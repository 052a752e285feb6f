#pragma once

#include <string>
#include <vector>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/AgentType.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "Scripts/Skins/AgentSkinConfig.h"
#include "Scripts/Skins/SkinConfig.h"
#include "Scripts/Skins/SkinsTriggersConfig.h"

namespace Geartide {

// The player's skins, the views that staff, clients and visitors may wear, and the skins'
// unlock conditions. Dictionaries keep their stored order.
class SkinsConfig : public Configs::LoadableConfig {
public:
    using VisitorType = Core::Configs::Visitors::VisitorType;

    void FromJson(const nlohmann::json& json) override;

    // Worn when no valid skin is saved.
    const std::string& DefaultSkin() const { return _defaultSkin; }
    const Brannock::SerializedDictionary<std::string, SkinConfig>& CharacterSkins() const { return _characterSkins; }
    const Brannock::SerializedDictionary<std::string, SkinsTriggersConfig>& SkinsTriggersConfigs() const {
        return _skinsTriggers;
    }

    // None for an id that is not a player skin.
    const SkinConfig* FindConfig(const std::string& skinId) const;
    // The agent skin stored under that key; none when there is none.
    const AgentSkinConfig* GetAgentSkin(const std::string& id) const;
    // The first agent skin, in stored order, that wears the view; none when none does.
    const AgentSkinConfig* GetAgentSkin(SkinViewId viewId) const;
    // A uniformly drawn view of the kind's list; Undefined (-1) for a kind without a list, and
    // the first member (0) for an empty list.
    SkinViewId GetAgentViewId(AgentType agentType) const;
    // A uniformly drawn view of the visitor kind's list; a kind without a list throws
    // KeyNotFoundException.
    SkinViewId GetVisitorSkin(VisitorType visitorType) const;

private:
    std::string _defaultSkin;
    Brannock::SerializedDictionary<std::string, SkinConfig> _characterSkins;
    Brannock::SerializedDictionary<std::string, AgentSkinConfig> _agentsSkins;
    Brannock::SerializedDictionary<AgentType, std::vector<SkinViewId>> _availableSkins;
    Brannock::SerializedDictionary<VisitorType, std::vector<SkinViewId>> _visitorsSkins;
    Brannock::SerializedDictionary<std::string, SkinsTriggersConfig> _skinsTriggers;
};

}  // namespace Geartide
