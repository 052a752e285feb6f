/*
 * Sizes an orthographic camera so that a design area stays fully in view at a target resolution.
 * Refit chooses the target and whether the screen is followed; it, the setters and ReadFields all
 * end in Apply, which computes the half height and writes it to the Camera on the same object.
 * Awake makes the first fit, and until a fit has set the target resolution Apply does nothing.
 * Update then repeats the work when the followed screen or the camera's projection no longer
 * matches.
 */
#include "Engine/Rendering/FitCamera.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// Before the behaviours that convert pointer positions through the camera in the same frame.
FitCamera::FitCamera() { SetExecutionOrder(-1000); }

FitCamera::~FitCamera() = default;

Camera* FitCamera::ScreenCamera() const { return GetComponent<Camera>(); }

void FitCamera::SetDesignResolution(const glm::vec2& pixels) {
    // Written as a negated test so that NaN is rejected along with zero and negative values.
    if (!(pixels.x > 0 && pixels.y > 0)) throw std::invalid_argument("A design resolution must be positive.");
    _designResolution = pixels;
    Apply();
}

void FitCamera::SetPixelsPerMetre(float value) {
    if (!(value > 0)) throw std::invalid_argument("Pixels per metre must be positive.");
    _pixelsPerMetre = value;
    Apply();
}

void FitCamera::SetZoomFactor(float value) {
    if (!(value > 0)) throw std::invalid_argument("A zoom factor must be positive.");
    _zoomFactor = value;
    Apply();
}

void FitCamera::Refit() {
    // Set before Fit, because Apply reads the flag to decide who determines the aspect.
    _followsScreen = true;
    Fit(Screen::Width(), Screen::Height());
}

void FitCamera::Refit(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A resolution to fit must be positive.");
    _followsScreen = false;
    Fit(width, height);
}

void FitCamera::Fit(int width, int height) {
    _targetResolution = {width, height};
    Apply();
}

void FitCamera::Apply() {
    // Values set before the first fit stay in their fields and take effect with it.
    if (_targetResolution.x <= 0 || _targetResolution.y <= 0) return;  // not fitted yet
    const float aspect = static_cast<float>(_targetResolution.x) / static_cast<float>(_targetResolution.y);
    const glm::vec2 design = _designResolution / _pixelsPerMetre;
    // The larger of the height needed for the design's height and for its width. A design of 1080
    // by 1920 at 100 pixels per metre is 10.8 by 19.2 units: on a 1080 by 2400 target (aspect
    // 0.45) these are 9.6 and 5.4 / 0.45 = 12, so 12 wins and the full width shows.
    _fitHalfHeight = std::max(design.y * 0.5f, design.x * 0.5f / aspect);
    if (Camera* camera = ScreenCamera()) {
        camera->SetOrthographic(true);
        // Zoom is applied here and not kept in _fitHalfHeight, so changes of zoom do not pile up:
        // 12 at zoom 2 gives 6.
        camera->SetOrthographicSize(_fitHalfHeight / _zoomFactor);
        // A followed screen leaves the aspect to the camera's pixel rect; a given resolution has
        // to force its own, since the real screen may have another shape.
        if (_followsScreen) {
            camera->ResetAspect();
        } else {
            camera->SetAspect(aspect);
        }
    }
}

// Uses the target's aspect and not the camera's, so it works without a Camera; zero before the
// first fit.
glm::vec2 FitCamera::WorldSize() const {
    if (_targetResolution.x <= 0 || _targetResolution.y <= 0) return {0, 0};
    const float aspect = static_cast<float>(_targetResolution.x) / static_cast<float>(_targetResolution.y);
    const float halfHeight = _fitHalfHeight / _zoomFactor;
    return {2 * halfHeight * aspect, 2 * halfHeight};
}

glm::vec3 FitCamera::Position() const { return GetTransform()->Position(); }

// With planes at 0.3 and 1000 the centre lies 500.15 ahead and the depth is 999.7. Without a
// camera the box is flat and centred on the object.
Engine::Bounds FitCamera::ViewBounds() const {
    const Camera* camera = ScreenCamera();
    const float nearPlane = camera ? camera->NearClipPlane() : 0;
    const float farPlane = camera ? camera->FarClipPlane() : 0;
    const Transform& t = *GetTransform();
    glm::vec3 centre = t.Position() + t.Forward() * ((nearPlane + farPlane) * 0.5f);
    glm::vec2 size = WorldSize();
    return Engine::Bounds(centre, glm::vec3(size, farPlane - nearPlane));
}

void FitCamera::Awake() { Refit(); }

void FitCamera::Update() {
    if (_followsScreen && (Screen::Width() != _targetResolution.x || Screen::Height() != _targetResolution.y)) {
        Refit();
        return;
    }
    // The kit owns the projection: a camera added later, or changed by hand, is fitted again.
    const Camera* camera = ScreenCamera();
    // The exact float comparison holds because Apply stores the result of this same division, so
    // an untouched camera is not fitted again each frame.
    if (camera && (!camera->Orthographic() || camera->OrthographicSize() != _fitHalfHeight / _zoomFactor)) Apply();
}

void FitCamera::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    glm::vec2 design = _designResolution;
    if (reader.Read(fields, "designResolution", design)) {
        if (design.x > 0 && design.y > 0) {
            _designResolution = design;
        } else {
            reader.LogError("designResolution must be positive");
        }
    }
    float value = 0;
    if (reader.Read(fields, "pixelsPerMetre", value)) {
        if (value > 0) {
            _pixelsPerMetre = value;
        } else {
            reader.LogError("pixelsPerMetre must be positive");
        }
    }
    if (reader.Read(fields, "zoomFactor", value)) {
        if (value > 0) {
            _zoomFactor = value;
        } else {
            reader.LogError("zoomFactor must be positive");
        }
    }
    // One fit after all fields are read; a rejected field has kept its former value.
    Apply();
}

}  // namespace Engine
