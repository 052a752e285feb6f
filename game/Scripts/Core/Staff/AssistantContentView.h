#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Scripts/Configs/AgentType.h"
#include "Scripts/Core/Markers/Purchasable/MarkerContentView.h"

namespace Geartide {

// A hiring pad's label and icons: the kind's name and a plus for the hire, "Level N" and an arrow
// for each training, and the kind's own picture on the pad.
class AssistantContentView final : public IconMarkerContentView {
    ENGINE_COMPONENT(AssistantContentView)

public:
    AssistantContentView() = default;
    AssistantContentView(const AssistantContentView& other) = default;

    void SetUnlockState(int32_t level) override;
    void SetUpgradeState(int32_t level) override;

    void SetAssistantType(AgentType type) { _assistantType = type; }
    void SetMarkerIcon(Engine::SpriteRenderer* icon) { _markerIcon = icon; }
    void SetAssistantSprite(AgentType type, std::shared_ptr<Engine::Sprite> sprite) { _assistants[type] = std::move(sprite); }

    // Fields: those of the base, _assistantType (the kind's number), _markerIcon (a sprite
    // renderer), _assistants ({"_dictionary": [{"Key": kind name, "Value": "<atlas>/<sprite>"}]}).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void UpdateView(int32_t level);

    AgentType _assistantType = AgentType::Mechanic;
    Engine::Ref<Engine::SpriteRenderer> _markerIcon;
    std::unordered_map<AgentType, std::shared_ptr<Engine::Sprite>> _assistants;
};

}  // namespace Geartide
