/*
 * Turns a held pointer into a slider value. OnHold refreshes the bounds, undoes the slider's
 * rotation and passes the fraction along the track to SetValue, where the subclass's ValueOnChange
 * has the last word on what is stored and reported.
 */
#include "UIFramework/Control/Slider/BaseSlider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "UIFramework/Control/Slider/Handle.h"

namespace Brannock::UI {

BaseSlider::~BaseSlider() = default;

void BaseSlider::Awake() {
    Element::Awake();
    OnSliderCreated();
}

void BaseSlider::SetValue(float value) {
    _value = ValueOnChange(value);
    Changed.Raise(_value);
}

glm::vec2 BaseSlider::HandleOffset() const { return _handle ? _handle->TouchOffset() : glm::vec2(0, 0); }

void BaseSlider::UpdateBounds() {
    const glm::vec2 size = ActiveSize();
    const glm::vec3 scale = GetTransform()->LossyScale();
    // The box ignores rotation; OnHold turns the pointer back into this unrotated frame instead.
    _bounds = Engine::Bounds(GetTransform()->Position(), glm::vec3(size.x * scale.x, size.y * scale.y, 0));
}

double BaseSlider::RotateX(const glm::vec2& v, double angle) {
    return std::cos(angle) * v.x - std::sin(angle) * v.y;
}

double BaseSlider::RotateY(const glm::vec2& v, double angle) {
    return std::sin(angle) * v.x + std::cos(angle) * v.y;
}

void BaseSlider::OnHold(const InputPoint& input) {
    UpdateBounds();
    auto* camera = Camera();
    const glm::vec3 p = camera ? camera->ScreenToWorldPoint(glm::vec3(input.Position(), 0)) : input.WorldPosition;
    float r = std::fmod(GetTransform()->EulerAngles().z, 360.0f);
    if (r < 0) r += 360.0f;
    // Subtracting the grab offset keeps the handle from jumping its centre to the pointer.
    const glm::vec2 o = HandleOffset();
    const glm::vec3 position = GetTransform()->Position();
    const glm::vec2 d(p.x - o.x - position.x, p.y - o.y - position.y);
    // The negative sign undoes the rotation. At 90 degrees, a pointer 50 above the centre gives d
    // = (0, 50), which RotateX turns into 50 along the track. With the centre at 100 and bounds 0
    // to 200, t is 150 and the value 0.75.
    const double angle = r * 3.14159265358979323846 / -180.0;
    const glm::vec3 lo3 = _bounds.Min();
    const glm::vec3 hi3 = _bounds.Max();
    double t = 0;
    double lo = 0;
    double hi = 0;
    if (Type == Direction::Horizontal) {
        t = RotateX(d, angle) + position.x;
        lo = lo3.x;
        hi = hi3.x;
    } else {
        t = RotateY(d, angle) + position.y;
        lo = lo3.y;
        hi = hi3.y;
    }
    // A track without length would divide by zero below, so it reports 0.
    if (lo == hi) {
        SetValue(0);
        return;
    }
    SetValue(static_cast<float>(std::clamp((std::clamp(t, lo, hi) - lo) / (hi - lo), 0.0, 1.0)));
}

void BaseSlider::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.Read(fields, "Type", Type);
    reader.ReadRef(fields, "Handle", _handle);
    // Written straight to the field: neither ValueOnChange nor Changed runs for a loaded value.
    reader.Read(fields, "_value", _value);
}

void BaseSlider::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_handle);
}

}  // namespace Brannock::UI
