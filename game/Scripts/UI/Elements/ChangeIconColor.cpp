/*
 * Works out the icon's colour for a status and applies it through a tween or at once; both ways go
 * through Target, so they end on the same colour.
 */
#include "Scripts/UI/Elements/ChangeIconColor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Ease.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"

namespace Geartide {

// Reads the icon without a check, so both callers return early when there is none. The default
// disabled colour on an icon at alpha 0.4 gives 0.5, 0.5, 0.5, 0.4.
Engine::Color ChangeIconColor::Target(bool status) const {
    Engine::Color color = status ? _enableColor : _disableColor;
    color.a = Engine::ToColor(_icon->Color()).a;
    return color;
}

Engine::Tween ChangeIconColor::DoChangeColor(bool status, float delay) {
    if (!_icon) return {};
    // The target's alpha is taken now, before the delay has run, not when the tween starts to
    // move.
    Engine::Tween tween = Brannock::UI::GraphicTweens::ColorTo(*_icon.Get(), Target(status), Duration);
    tween.SetEase(Engine::Ease::OutSine).SetDelay(delay);
    return tween;
}

void ChangeIconColor::ChangeColor(bool status) {
    if (!_icon) return;
    _icon->SetColor(Engine::ToColor32(Target(status)));
}

void ChangeIconColor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    reader.ReadRef(fields, "Icon", _icon);
    reader.Read(fields, "_enableColor", _enableColor);
    reader.Read(fields, "_disableColor", _disableColor);
}

void ChangeIconColor::RemapReferences(const Engine::ReferenceMap& map) {
    Component::RemapReferences(map);
    map.Remap(_icon);
}

}  // namespace Geartide
