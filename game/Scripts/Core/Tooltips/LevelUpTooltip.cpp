/*
 * Writes one level number into two optional labels, both found through template references.
 */
#include "Scripts/Core/Tooltips/LevelUpTooltip.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide::Core::Tooltips {

// Defined here, where MultiText is a complete type; the header only forward-declares it.
LevelUpTooltip::~LevelUpTooltip() = default;

// Level 7 gives "7" on one label and "REACH LEVEL 7 TO UNLOCK" on the other. The labels are
// independent, so either may be absent.
void LevelUpTooltip::SetLevel(int32_t level) {
    const std::string number = std::to_string(level);
    if (auto* label = _levelLabel.Get()) label->SetValue(number);
    if (auto* label = _descriptionLabel.Get()) label->SetValue("REACH LEVEL " + number + " TO UNLOCK");
}

void LevelUpTooltip::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseTooltipView::ReadFields(fields, reader);
    reader.ReadRef(fields, "_levelLabel", _levelLabel);
    reader.ReadRef(fields, "_descriptionLabel", _descriptionLabel);
}

// The base remaps its own references first; a new reference field has to be added both here and in
// ReadFields.
void LevelUpTooltip::RemapReferences(const Engine::ReferenceMap& map) {
    BaseTooltipView::RemapReferences(map);
    map.Remap(_levelLabel, _descriptionLabel);
}

}  // namespace Geartide::Core::Tooltips
