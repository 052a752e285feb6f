#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Math/Ray.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

// A camera: what it sees (culling mask, projection) and where on the screen it draws (a viewport
// rect in screen fractions). Nothing is drawn headless; the conversions between screen, viewport
// and world points are real. Views along the object's forward (+Z) with its up as up; the object's
// scale does not change the view.
//
// Screen points are pixels from the bottom-left corner; viewport points are fractions of the
// camera's pixel rect (0..1); the z of either is the distance in front of the camera along its
// forward axis, in world units.
class Camera final : public Behaviour {
    ENGINE_COMPONENT(Camera)

public:
    static constexpr const char* MainCameraTag = "MainCamera";

    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // A bit mask of layers; every layer by default.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the height of the orthographic view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // The vertical field of view of the perspective view, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }

    // Width over height: the pixel rect's until it is set, and again after ResetAspect.
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { _hasAspect = false; }

    // The viewport on the screen in fractions of the screen, (0, 0, 1, 1) by default.
    const Engine::Rect& Rect() const { return _rect; }
    void SetRect(const Engine::Rect& rect) { _rect = rect; }
    // The viewport in pixels of the current screen.
    Engine::Rect PixelRect() const;
    void SetPixelRect(const Engine::Rect& pixels);
    int PixelWidth() const;
    int PixelHeight() const;

    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // From the near clipping plane through the screen point: along the view for an orthographic
    // camera, away from the camera's position for a perspective one.
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* Main();
    // The enabled cameras of active objects, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras() { return s_all; }
    static int AllCamerasCount() { return static_cast<int>(s_all.size()); }

    // Fields: depth, cullingMask, orthographic, orthographicSize, fieldOfView, nearClipPlane,
    // farClipPlane, aspect (optional), rect ([x, y, width, height]).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half width and half height of the view at a distance in front of the camera.
    glm::vec2 HalfSizeAt(float distance) const;
    void Unlist();

    float _depth = 0;
    int _cullingMask = -1;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    float _aspect = 1;
    bool _hasAspect = false;
    Engine::Rect _rect{0, 0, 1, 1};

    static inline std::vector<Camera*> s_all;
};

}  // namespace Engine
