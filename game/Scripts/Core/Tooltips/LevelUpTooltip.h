#pragma once

#include <cstdint>

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Tooltips/BaseTooltipView.h"

namespace Geartide {
class MultiText;
}

namespace Geartide::Core::Tooltips {

// Says which player level unlocks a marker.
class LevelUpTooltip : public BaseTooltipView {
    ENGINE_COMPONENT(LevelUpTooltip)

public:
    LevelUpTooltip() = default;
    LevelUpTooltip(const LevelUpTooltip& other) = default;
    ~LevelUpTooltip() override;

    void SetLevel(int32_t level);

    // Fields: those of every tooltip, _levelLabel, _descriptionLabel (MultiText).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<MultiText> _levelLabel;
    Engine::Ref<MultiText> _descriptionLabel;
};

}  // namespace Geartide::Core::Tooltips
