/*
 * Keeps one shared list of UI cameras and a map from layer to camera, and answers camera lookups,
 * coordinate conversions and the UI raycast from the list. UICamera registers itself on enable and
 * unregisters on disable; both containers are changed before the matching event is raised, so
 * handlers see the new state. Lookups and raycasts walk the list in its depth order, so the first
 * match wins. Nothing here takes a lock.
 */
#include "UIFramework/Camera/CameraManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Rendering/FitCamera.h"
#include "Engine/Rendering/Screen.h"
#include "EngineExtensions/Screen/ScreenResolution.h"

namespace Brannock::UI {
namespace {
// The pointers do not own their cameras: a camera has to unregister before it is destroyed, or
// both containers keep a dangling entry.
struct Registry {
    std::vector<UICamera*> cameras;
    std::map<int, UICamera*> byLayer;
};
Registry& Reg() {
    static Registry registry;
    return registry;
}
// A camera without a host counts as depth 0, which keeps the sort in RegisterCamera clear of a
// null dereference.
float DepthOf(const UICamera* c) {
    const Engine::Camera* host = c->HostCamera();
    return host ? host->Depth() : 0.0f;
}
}  // namespace

Engine::Event<Engine::Camera*>& CameraManager::CameraAdded() {
    static Engine::Event<Engine::Camera*> e;
    return e;
}

Engine::Event<Engine::Camera*>& CameraManager::CameraRemoved() {
    static Engine::Event<Engine::Camera*> e;
    return e;
}

const std::vector<UICamera*>& CameraManager::Cameras() { return Reg().cameras; }
const std::map<int, UICamera*>& CameraManager::UICameras() { return Reg().byLayer; }

void CameraManager::RegisterCamera(UICamera* camera) {
    if (!camera) return;
    Registry& r = Reg();
    // A repeated registration does nothing. This test has to precede the layer test, which would
    // otherwise throw on the camera's own entry.
    if (std::find(r.cameras.begin(), r.cameras.end(), camera) != r.cameras.end()) return;
    const int layer = camera->GetSceneObject()->Layer();
    // Refused before anything changes, so the list and the layer map stay in step.
    if (r.byLayer.count(layer))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + std::to_string(layer));
    r.cameras.push_back(camera);
    r.byLayer.emplace(layer, camera);
    // The stable sort keeps equal depths in registration order: A at 0, then B and C at 5, end up
    // as B, C, A. Depths are compared only here, so a later change of depth counts from the next
    // registration.
    std::stable_sort(r.cameras.begin(), r.cameras.end(),
                     [](const UICamera* a, const UICamera* b) { return DepthOf(a) > DepthOf(b); });
    CameraAdded().Raise(camera->HostCamera());
}

void CameraManager::UnRegisterCamera(UICamera* camera) {
    Registry& r = Reg();
    auto it = std::find(r.cameras.begin(), r.cameras.end(), camera);
    if (it == r.cameras.end()) return;
    r.cameras.erase(it);
    // Searched by pointer because the key is the layer at registration, and the object may have
    // changed layer since.
    for (auto entry = r.byLayer.begin(); entry != r.byLayer.end(); ++entry) {
        if (entry->second == camera) {
            r.byLayer.erase(entry);
            break;
        }
    }
    CameraRemoved().Raise(camera->HostCamera());
}

UICamera* CameraManager::GetUiCamera(int layer, bool useSceneObjectLayer) {
    for (UICamera* c : Reg().cameras) {
        if (useSceneObjectLayer) {
            if (c->GetSceneObject()->Layer() == layer) return c;
        } else if (const Engine::Camera* host = c->HostCamera()) {
            // In C++ the remainder keeps the sign, so it is brought into 0 to 31, the range a
            // 32-bit shift allows: layer 33 gives bit 1, layer -1 gives bit 31.
            const int bit = ((layer % 32) + 32) % 32;
            if ((static_cast<unsigned>(host->CullingMask()) >> bit & 1u) != 0) return c;
        }
    }
    return nullptr;
}

Engine::Camera* CameraManager::GetCamera(int layer, bool useSceneObjectLayer) {
    UICamera* c = GetUiCamera(layer, useSceneObjectLayer);
    return c ? c->HostCamera() : nullptr;
}

Engine::Camera* CameraManager::GetCamera(const Engine::SceneObject& sceneObject, bool useSceneObjectLayer) {
    return GetCamera(sceneObject.Layer(), useSceneObjectLayer);
}

Engine::FitCamera* CameraManager::GetFitCamera(int layer, bool useSceneObjectLayer) {
    UICamera* c = GetUiCamera(layer, useSceneObjectLayer);
    return c ? c->Camera() : nullptr;
}

Engine::FitCamera* CameraManager::GetFitCamera(const Engine::SceneObject& sceneObject, bool useSceneObjectLayer) {
    return GetFitCamera(sceneObject.Layer(), useSceneObjectLayer);
}

UICamera* CameraManager::RequireUiCamera(int layer) {
    UICamera* c = GetUiCamera(layer, false);
    if (!c || !c->HostCamera())
        throw std::invalid_argument("[CameraManager] No UI camera draws layer " + std::to_string(layer) + ".");
    return c;
}

glm::vec3 CameraManager::GetWorldPosition(int layer, const glm::vec2& screenPos) {
    return RequireUiCamera(layer)->HostCamera()->ScreenToWorldPoint(glm::vec3(screenPos, 0));
}

glm::vec2 CameraManager::GetScreenSizeInWorldPoints(int layer) {
    const glm::vec3 corner = RequireUiCamera(layer)->HostCamera()->ScreenToWorldPoint(
        glm::vec3(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()), 0));
    // Doubling the corner gives the full size for a view centred on the world origin: a corner at
    // (8, 4.5) yields (16, 9).
    return glm::vec2(corner) * 2.0f;
}

void CameraManager::UpdateCameraMatrix() {
    // Loops over a copy, so a camera that registers or unregisters during a re-fit cannot
    // invalidate the iteration.
    for (UICamera* c : std::vector<UICamera*>(Reg().cameras)) c->UpdateCameraMatrix();
}

void CameraManager::UpdateCameraMatrix(int32_t width, int32_t height) {
    for (UICamera* c : std::vector<UICamera*>(Reg().cameras)) c->UpdateCameraMatrix(width, height);
}

void CameraManager::UpdateCameraMatrix(const ScreenResolution& resolution) {
    for (UICamera* c : std::vector<UICamera*>(Reg().cameras)) c->UpdateCameraMatrix(resolution);
}

void CameraManager::AddCameraRequest(const void*, int) {}
void CameraManager::AddCameraRequest(const Engine::SceneObject&) {}
void CameraManager::AddCameraRequest(const Engine::Component&) {}
void CameraManager::RemoveCameraRequest(const void*, int) {}
void CameraManager::RemoveCameraRequest(const Engine::SceneObject&) {}
void CameraManager::RemoveCameraRequest(const Engine::Component&) {}

RaycastResult* CameraManager::Raycast(const glm::vec2& screenPos, const ControlSet& availableControls) {
    for (UICamera* camera : Reg().cameras) {
        RaycastResult* r = camera->Raycast(screenPos);
        if (r->IsValid) {
            // An empty filter means no filter. The result stays valid even if the filter removes
            // every control, so lower cameras are still not asked.
            if (!availableControls.Empty())
                r->Controls().RemoveWhere([&](IControl* c) { return !availableControls.Contains(c); });
            return r;
        }
        r->Release();
    }
    // A miss also hands out a pooled result, which the caller has to release like any other.
    return RaycastResult::Empty();
}

}  // namespace Brannock::UI
