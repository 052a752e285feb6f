#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Camera;

// The 2D camera kit: makes the Camera on its object orthographic and sizes it so that the whole
// design resolution (in pixels, pixelsPerMetre pixels to a world unit) is in view on the target
// resolution, matching whichever axis is tighter; the zoom factor then divides the view (2 shows
// half as much). The target is the screen (it follows screen size changes) unless it was fitted
// to a given resolution.
class FitCamera final : public Behaviour {
    ENGINE_COMPONENT(FitCamera)

public:
    static constexpr float DefaultPixelsPerMetre = 100;

    FitCamera();
    FitCamera(const FitCamera& other) = default;
    ~FitCamera() override;

    // The Camera it drives (the screen camera); null when its object has none.
    Camera* ScreenCamera() const;

    const glm::vec2& DesignResolution() const { return _designResolution; }
    // Throws std::invalid_argument unless both are positive.
    void SetDesignResolution(const glm::vec2& pixels);
    float PixelsPerMetre() const { return _pixelsPerMetre; }
    // Throws std::invalid_argument unless positive.
    void SetPixelsPerMetre(float value);
    float ZoomFactor() const { return _zoomFactor; }
    // Throws std::invalid_argument unless positive.
    void SetZoomFactor(float value);

    // Fits to the current screen and follows it from then on.
    void Refit();
    // Fits to a resolution of that many pixels until the next Refit(); throws
    // std::invalid_argument unless both are positive.
    void Refit(int width, int height);

    // The resolution of the last fit, in pixels.
    const glm::ivec2& TargetResolution() const { return _targetResolution; }
    bool FollowsScreen() const { return _followsScreen; }
    // Width and height of the view in world units.
    glm::vec2 WorldSize() const;
    glm::vec3 Position() const;
    // The box in view: centre between the clipping planes, half-extents of the view and depth.
    Engine::Bounds ViewBounds() const;

    // Fields: designResolution ([w, h]), pixelsPerMetre, zoomFactor.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Fit(int width, int height);
    void Apply();

    glm::vec2 _designResolution{1080, 1920};
    float _pixelsPerMetre = DefaultPixelsPerMetre;
    float _zoomFactor = 1;
    glm::ivec2 _targetResolution{0, 0};
    bool _followsScreen = true;
    // Half the view height at zoom 1.
    float _fitHalfHeight = 0;
};

}  // namespace Engine
