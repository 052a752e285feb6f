/*
 * Holds the icon reference that feature buttons share, reports where the icon is and how large,
 * and plays a scale punch on it. The icon is looked up at each use, so a missing one gives zeros
 * or no punch.
 */
#include "Scripts/UI/Buttons/BaseFeatureButton.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Extensions/NiceAnimation.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::Buttons {

BaseFeatureButton::~BaseFeatureButton() = default;

std::pair<glm::vec3, glm::vec2> BaseFeatureButton::GetIconData() const {
    Brannock::UI::Image* icon = _icon.Get();
    if (!icon) return {glm::vec3(0), glm::vec2(0)};
    return {icon->GetTransform()->Position(), icon->Size()};
}

void BaseFeatureButton::ChangeState() {
    // Scale and duration are class constants, not template fields. FeatureButton calls this last,
    // after it has refreshed its state.
    if (Brannock::UI::Image* icon = _icon.Get()) NiceAnimation::Change(*icon->GetTransform(), {}, ChangeScale, ChangeDuration);
}

void BaseFeatureButton::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "Icon", _icon);
}

void BaseFeatureButton::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_icon);
}

}  // namespace Geartide::UI::Buttons
