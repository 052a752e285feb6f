/*
 * Turns a raw slider value into a snapped one and shows it on the handle and progress image.
 * ValueOnChange clamps, then snaps, then draws through UpdateElements, and returns the same number
 * it drew. UpdateElements itself does not snap, so a direct call shows the value it is given.
 */
#include "UIFramework/Control/Slider/Slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "UIFramework/Control/Slider/Handle.h"
#include "UIFramework/Element/Image.h"

namespace Brannock::UI {

Slider::~Slider() = default;

// With 4 anchors, s is 0.25: 0.4 leaves 0.15 over a base of 0.25, more than half a step, so it
// gives 0.5.
float Slider::GetNearestAnchor(float value) const {
    // Without this return, the step would be infinite and the result not a number.
    if (_anchorsCount == 0) return value;
    const float s = 1.0f / static_cast<float>(_anchorsCount);
    const float rem = std::fmod(value, s);
    const float base = s * std::trunc(value / s);
    return rem > s / 2 ? base + s : base;
}

float Slider::ValueOnChange(float value) {
    const float r = GetNearestAnchor(std::clamp(value, 0.0f, 1.0f));
    UpdateElements(r);
    return r;
}

void Slider::UpdateElements(float value) {
    const float a = std::clamp(value, 0.0f, 1.0f);
    const glm::vec2 w = ActiveSize();
    if (_handle) {
        auto& node = *_handle->GetTransform();
        // The track is centred on local 0: at width 200, a value of 0.75 gives -100 + 150 = 50.
        if (Type == Direction::Horizontal)
            Brannock::TransformExtensions::SetLocalPositionX(node, -w.x / 2 + a * w.x);
        else
            Brannock::TransformExtensions::SetLocalPositionY(node, -w.y / 2 + a * w.y);
    }
    if (_progressSprite && _progressSprite->Sprite()) _progressSprite->SetFillAmount(value);
}

void Slider::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseSlider::ReadFields(fields, reader);
    reader.Read(fields, "_anchorsCount", _anchorsCount);
    reader.ReadRef(fields, "ProgressSprite", _progressSprite);
}

void Slider::RemapReferences(const Engine::ReferenceMap& map) {
    BaseSlider::RemapReferences(map);
    map.Remap(_progressSprite);
}

}  // namespace Brannock::UI
