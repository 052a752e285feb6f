/*
 * Turns finger input on the on-screen joystick into InputData records raised through InputHandled.
 * A press moves the joystick base under the finger, a hold measures the deflection from that base,
 * and a release puts the base back. Positions are compared in world space and then scaled to UI
 * pixels, the unit of Radius.
 */
#include "Scripts/Core/Character/Stick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Stats/ModifiableValue.h"
#include "UIFramework/Camera/CameraManager.h"

namespace Geartide {

bool Stick::IsLocked(InputState state) const {
    return std::find(_lockedStates.begin(), _lockedStates.end(), state) != _lockedStates.end();
}

float Stick::Scale() {
    // Looked up on first need and again only while the reference is empty; without a camera the
    // scale is 1.
    if (!_uiCamera) _uiCamera = Brannock::UI::CameraManager::GetFitCamera(*GetSceneObject(), false);
    return _uiCamera ? _uiCamera->PixelsPerMetre() : 1.0f;
}

glm::vec2 Stick::FingerPoint(const glm::vec2& screen) {
    // Called only to fill in `_uiCamera`; the returned scale isn't needed here.
    Scale();
    Engine::FitCamera* fit = _uiCamera.Get();
    Engine::Camera* camera = fit ? fit->ScreenCamera() : nullptr;
    return camera ? glm::vec2(camera->ScreenToWorldPoint({screen.x, screen.y, 0})) : screen;
}

void Stick::OnDown(const Brannock::UI::InputPoint& input) {
    if (IsLocked(InputState::Press)) return;
    _pressPosition = input.Position();
    if (Engine::Transform* base = _joystick.Get()) {
        const glm::vec2 finger = FingerPoint(_pressPosition);
        // Only x and y follow the finger, so the base keeps its depth.
        base->SetPosition({finger.x, finger.y, base->Position().z});
    }
    InputHandled.Raise(InputData(InputState::Press, {0, 0}));
}

void Stick::OnHold(const Brannock::UI::InputPoint& input) {
    if (IsLocked(InputState::Hold)) return;
    const glm::vec2 origin = _joystick ? glm::vec2(_joystick->Position()) : glm::vec2(0);
    // In the UI's pixels, as the radius is.
    glm::vec2 d = (FingerPoint(input.Position()) - origin) * Scale();
    // Clamps to the circle and keeps the direction: with a Radius of 100, an offset of (300, 400)
    // has length 500 and becomes (60, 80), then (0.6, 0.8) after the division below. A zero offset
    // doesn't get here, so the length is never a zero divisor.
    if (glm::dot(d, d) > Radius * Radius) d = d / glm::length(d) * Radius;
    for (int i = 0; i < 2; ++i) d[i] = Engine::MathUtil::Approximately(d[i], 0) ? 0.0f : d[i] / Radius;
    InputHandled.Raise(InputData(InputState::Hold, d));
}

void Stick::OnRelease(const Brannock::UI::InputPoint&) {
    if (IsLocked(InputState::UnPress)) return;
    Release();
}

// A cancel skips the lock check, so the base returns and listeners get an UnPress even while that
// state is locked.
void Stick::OnCancel() { Release(); }

void Stick::Release() {
    if (Engine::Transform* base = _joystick.Get()) {
        const glm::vec3 p = base->LocalPosition();
        // Back to the parent's origin in x and y, undoing the move made by the press.
        base->SetLocalPosition({0, 0, p.z});
    }
    InputHandled.Raise(InputData(InputState::UnPress, {0, 0}));
}

void Stick::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.Read(fields, "Radius", Radius);
    reader.ReadRef(fields, "joystick", _joystick);
}

void Stick::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_joystick);
}

}  // namespace Geartide
