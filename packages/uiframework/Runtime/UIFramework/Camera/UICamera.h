#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/Behaviour.h"
#include "UIFramework/Camera/RaycastTarget.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine

namespace Brannock {
class ScreenResolution;
}

namespace Brannock::UI {

class RaycastResult;

// The component on a camera that draws UI layers: registered with CameraManager while it is
// enabled, it holds the raycast targets the UI raycast tries on it, in order.
class UICamera final : public Engine::Behaviour {
    ENGINE_COMPONENT(UICamera)

public:
    static constexpr int ColliderBufferSize = 10;

    UICamera();
    UICamera(const UICamera& other);
    ~UICamera() override;

    // The fit camera (when none was given, the one on its own object once it wakes).
    Engine::FitCamera* Camera() const { return _camera.Get(); }
    void SetCamera(Engine::FitCamera* camera) { _camera = camera; }
    // The engine camera the fit camera drives; null without one.
    Engine::Camera* HostCamera() const;

    const std::vector<RaycastTarget>& RaycastTargets() const { return _raycastTargets; }
    void SetRaycastTargets(std::vector<RaycastTarget> targets) { _raycastTargets = std::move(targets); }
    // The layer mask of every target, or of the targets of one kind.
    void AssignRaycastLayerMask(int32_t mask);
    void AssignRaycastLayerMask(int32_t mask, RaycastType raycastType);

    // Re-fits the fit camera to the screen, or to a resolution; nothing without a fit camera.
    void UpdateCameraMatrix();
    void UpdateCameraMatrix(int32_t width, int32_t height);
    void UpdateCameraMatrix(const ScreenResolution& resolution);

    // This camera's part of the UI raycast: the targets in order; the first valid result with
    // controls wins; a valid one without controls blocks (a valid empty answer unless a later
    // target finds controls). Owned by the caller.
    RaycastResult* Raycast(const glm::vec2& screenPosition);
    // One target. Throws NotImplementedException (the target's text) for an unknown kind.
    RaycastResult* Raycast(const RaycastTarget& target, const glm::vec2& screenPosition);

    // Fields: _camera (reference to a FitCamera), _raycastTargets ([{RaycastType, LayerMask}]).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::FitCamera> _camera;
    std::vector<RaycastTarget> _raycastTargets;
    std::array<Engine::Collider2D*, ColliderBufferSize> _collider2Ds{};
    std::vector<Engine::RaycastHit> _raycastHits;
};

}  // namespace Brannock::UI
