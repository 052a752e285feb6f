/*
 * Converts points between screen pixels, viewport fractions and world space, and keeps the list of
 * enabled cameras. The steps between screen and viewport use PixelRect; those between viewport and
 * world use HalfSizeAt and the object's transform, and the direct screen-to-world conversions and
 * the rays are chained from these. The pixel rect is worked out from the current screen size on
 * each call, so the same point can convert differently after a resize. OnEnable and OnDisable
 * maintain the shared list that Main searches.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// The list holds raw pointers, so the camera has to leave it before its memory goes; erasing one
// that is already gone does nothing.
Camera::~Camera() { Unlist(); }

// Without a set aspect, a 1080 by 1920 pixel rect gives 0.5625; a rect without height answers 1
// instead of dividing by zero.
float Camera::Aspect() const {
    if (_hasAspect) return _aspect;
    Engine::Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    _aspect = aspect;
    _hasAspect = true;
}

Engine::Rect Camera::PixelRect() const {
    const auto w = static_cast<float>(Screen::Width());
    const auto h = static_cast<float>(Screen::Height());
    return Engine::Rect(_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h);
}

// Stored as fractions of the present screen, so the rect scales with a later resize instead of
// keeping these pixels.
void Camera::SetPixelRect(const Engine::Rect& pixels) {
    const auto w = static_cast<float>(Screen::Width());
    const auto h = static_cast<float>(Screen::Height());
    _rect = Engine::Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

// Rounded, not truncated, because the float product can land just under a whole number.
int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

// The distance matters only in perspective: 60 degrees at distance 10 gives a half height of 10 *
// tan(30°), about 5.77.
glm::vec2 Camera::HalfSizeAt(float distance) const {
    float halfHeight = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    Engine::Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    Engine::Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

// Maps 0..1 to -1..1 around the view's centre: a viewport x of 0.75 lands half a half-width to the
// right.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    glm::vec2 half = HalfSizeAt(viewport.z);
    glm::vec3 local((viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z);
    const Transform& t = *GetTransform();
    return t.Position() + t.Rotation() * local;
}

// Undoes ViewportToWorldPoint. Behind a perspective camera z is negative and so is the half size,
// which mirrors x and y; they describe a visible place only when z is positive.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = *GetTransform();
    glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    glm::vec2 half = HalfSizeAt(local.z);
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    glm::vec3 origin = ViewportToWorldPoint(glm::vec3(viewport.x, viewport.y, _nearClipPlane));
    const Transform& t = *GetTransform();
    // Orthographic rays are parallel; the viewport point moves just their origin.
    if (_orthographic) return Ray(origin, t.Forward());
    // The direction at unit distance, so that a zero near plane still gives one.
    glm::vec2 half = HalfSizeAt(1);
    glm::vec3 local((viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, 1);
    return Ray(origin, t.Rotation() * local);
}

Camera* Camera::Main() {
    for (Camera* c : s_all) {
        if (c->CompareTag(MainCameraTag)) return c;
    }
    return nullptr;
}

void Camera::OnEnable() {
    // Keeps each camera in the list once; a repeated enable neither duplicates it nor changes its
    // place.
    if (std::find(s_all.begin(), s_all.end(), this) == s_all.end()) s_all.push_back(this);
}

// Enabling it again appends it at the end, so another tagged camera may become Main in the
// meantime and stay so.
void Camera::OnDisable() { Unlist(); }

void Camera::Unlist() { std::erase(s_all, this); }

void Camera::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "depth", _depth);
    reader.Read(fields, "cullingMask", _cullingMask);
    reader.Read(fields, "orthographic", _orthographic);
    reader.Read(fields, "orthographicSize", _orthographicSize);
    reader.Read(fields, "fieldOfView", _fieldOfView);
    reader.Read(fields, "nearClipPlane", _nearClipPlane);
    reader.Read(fields, "farClipPlane", _farClipPlane);
    float aspect = 0;
    // The aspect is fixed only when the field was read; otherwise it keeps following the pixel
    // rect.
    if (reader.Read(fields, "aspect", aspect)) SetAspect(aspect);
    std::array<float, 4> rect{};
    if (reader.Read(fields, "rect", rect)) _rect = Engine::Rect(rect[0], rect[1], rect[2], rect[3]);
}

}  // namespace Engine
