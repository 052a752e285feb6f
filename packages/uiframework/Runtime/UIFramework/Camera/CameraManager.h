#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "UIFramework/Camera/RaycastResult.h"
#include "UIFramework/Camera/UICamera.h"

namespace Engine {
class Component;
class FitCamera;
}  // namespace Engine

namespace Brannock {
class ScreenResolution;
}

namespace Brannock::UI {

// The registry of enabled UI cameras, highest drawing depth first (the one drawn on top first),
// and one UI camera per layer of their own objects. Finds the camera of a layer, converts screen
// points through it, re-fits all cameras and runs the UI raycast from the top camera down.
class CameraManager {
public:
    // With the host camera of the UI camera that came or went.
    static Engine::Event<Engine::Camera*>& CameraAdded();
    static Engine::Event<Engine::Camera*>& CameraRemoved();

    static const std::vector<UICamera*>& Cameras();
    // Layer of a UI camera's own object → that camera.
    static const std::map<int, UICamera*>& UICameras();

    // Called by UICamera when it is enabled. A second camera for a layer that already has one is
    // refused before anything changes: it throws std::invalid_argument (a duplicate key).
    static void RegisterCamera(UICamera* camera);
    // Called by UICamera when it is disabled; nothing for a camera that is not registered.
    static void UnRegisterCamera(UICamera* camera);

    // useSceneObjectLayer: the camera whose own object is on the layer; otherwise the first whose
    // host camera draws the layer (culling mask bit layer mod 32). Null when none.
    static UICamera* GetUiCamera(int layer, bool useSceneObjectLayer);
    static Engine::Camera* GetCamera(int layer, bool useSceneObjectLayer);
    static Engine::Camera* GetCamera(const Engine::SceneObject& sceneObject, bool useSceneObjectLayer);
    static Engine::FitCamera* GetFitCamera(int layer, bool useSceneObjectLayer);
    static Engine::FitCamera* GetFitCamera(const Engine::SceneObject& sceneObject, bool useSceneObjectLayer);

    // Through the host camera drawing the layer; throw std::invalid_argument when none does.
    static glm::vec3 GetWorldPosition(int layer, const glm::vec2& screenPos);
    // The world point of the screen's top-right corner, doubled.
    static glm::vec2 GetScreenSizeInWorldPoints(int layer);

    static void UpdateCameraMatrix();
    static void UpdateCameraMatrix(int32_t width, int32_t height);
    static void UpdateCameraMatrix(const ScreenResolution& resolution);

    // Accepted and without effect.
    static void AddCameraRequest(const void* owner, int layer);
    static void AddCameraRequest(const Engine::SceneObject& sceneObject);
    static void AddCameraRequest(const Engine::Component& component);
    static void RemoveCameraRequest(const void* owner, int layer);
    static void RemoveCameraRequest(const Engine::SceneObject& sceneObject);
    static void RemoveCameraRequest(const Engine::Component& component);

    // On the first camera (in order) whose host camera finds a 2D collider at the point, that
    // collider's component of type T (null when it has none); null when no camera finds one.
    template <class T>
    static T* Raycast2D(const glm::vec2& screenPos);

    // The UI raycast: the first camera with a valid answer wins (lower ones are not asked); with
    // a filter, its controls are cut down to those in availableControls. Owned by the caller.
    static RaycastResult* Raycast(const glm::vec2& screenPos, const ControlSet& availableControls);

private:
    static UICamera* RequireUiCamera(int layer);
};

template <class T>
T* CameraManager::Raycast2D(const glm::vec2& screenPos) {
    for (UICamera* camera : Cameras()) {
        Engine::Camera* host = camera->HostCamera();
        if (!host) continue;
        const glm::vec3 world = host->ScreenToWorldPoint(glm::vec3(screenPos, 0));
        if (Engine::Collider2D* c = Engine::Physics2D::OverlapPoint(glm::vec2(world), host->CullingMask()))
            return c->GetSceneObject()->GetComponent<T>();
    }
    return nullptr;
}

}  // namespace Brannock::UI
