/*
 * Ties a fit camera to the UI raycast: for a screen point it runs each raycast target as a 3D or
 * 2D physics query and turns the hits into a RaycastResult. CameraManager calls it while the
 * component is registered, between OnEnable and OnDisable. Everything goes through HostCamera,
 * which is looked up anew on each call and may be null. The hit buffers are members reused between
 * queries, so they hold nothing worth keeping after a call.
 */
#include "UIFramework/Camera/UICamera.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "EngineExtensions/Screen/ScreenResolution.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Camera/RaycastResult.h"
#include "UIFramework/Utilities/Exceptions.h"

namespace Brannock::UI {

UICamera::UICamera() { _raycastHits.reserve(ColliderBufferSize); }

// Only the settings are copied; the hit buffers are scratch space and start fresh in each
// instance.
UICamera::UICamera(const UICamera& other)
    : Behaviour(other), _camera(other._camera), _raycastTargets(other._raycastTargets) {
    _raycastHits.reserve(ColliderBufferSize);
}

UICamera::~UICamera() = default;

Engine::Camera* UICamera::HostCamera() const {
    Engine::FitCamera* fit = _camera.Get();
    return fit ? fit->ScreenCamera() : nullptr;
}

void UICamera::AssignRaycastLayerMask(int32_t mask) {
    // Replaces each mask rather than adding bits to it.
    for (auto& t : _raycastTargets) t.LayerMask = mask;
}

void UICamera::AssignRaycastLayerMask(int32_t mask, RaycastType raycastType) {
    for (auto& t : _raycastTargets) {
        if (t.RaycastType == raycastType) t.LayerMask = mask;
    }
}

void UICamera::UpdateCameraMatrix() {
    if (Engine::FitCamera* fit = _camera.Get()) fit->Refit();
}

void UICamera::UpdateCameraMatrix(int32_t width, int32_t height) {
    UpdateCameraMatrix(ScreenResolution(width, height));
}

void UICamera::UpdateCameraMatrix(const ScreenResolution& resolution) {
    if (Engine::FitCamera* fit = _camera.Get()) fit->Refit(resolution.Width(), resolution.Height());
}

RaycastResult* UICamera::Raycast(const glm::vec2& screenPosition) {
    // Remembers that some target hit an object without controls. If a 3D target hits a bare wall
    // and a later 2D target finds a button, the button's result is returned; if the 2D target
    // finds nothing, the answer is valid but empty, which stops CameraManager from asking lower
    // cameras. Results not returned are released here.
    bool blocked = false;
    for (const RaycastTarget& target : _raycastTargets) {
        RaycastResult* r = Raycast(target, screenPosition);
        if (r->IsValid && !r->Controls().Empty()) return r;
        if (r->IsValid) blocked = true;
        r->Release();
    }
    return blocked ? RaycastResult::CreateValid() : RaycastResult::Create();
}

RaycastResult* UICamera::Raycast(const RaycastTarget& target, const glm::vec2& screenPosition) {
    Engine::Camera* host = HostCamera();
    if (!host) return RaycastResult::Create();
    // A layer must be in both masks to be hit: target mask 48 (layers 4 and 5) with culling mask
    // 32 (layer 5) leaves only layer 5.
    const int32_t mask = target.LayerMask & host->CullingMask();
    const glm::vec3 screen(screenPosition, 0);
    switch (target.RaycastType) {
        case RaycastType::Physics3D: {
            const glm::vec3 world = host->ScreenToWorldPoint(screen);
            const Engine::Ray ray = host->ScreenPointToRay(screen);
            // The ray is as long as the depth between the clip planes: near 1 and far 101 give
            // 100.
            _raycastHits = Engine::Physics::RaycastAll(ray, host->FarClipPlane() - host->NearClipPlane(), mask);
            if (_raycastHits.empty()) return RaycastResult::Create();
            return RaycastResult::Create(_raycastHits, static_cast<int>(_raycastHits.size()), world);
        }
        case RaycastType::Physics2D: {
            // In an orthographic view a screen point has the same x and y at every depth, so a
            // point overlap is enough; a perspective view needs a ray. The overlap uses the fixed
            // buffer, so at most ColliderBufferSize colliders count.
            if (host->Orthographic()) {
                const glm::vec3 world = host->ScreenToWorldPoint(screen);
                const int count = Engine::Physics2D::OverlapPointNonAlloc(glm::vec2(world), _collider2Ds, mask);
                if (count == 0) return RaycastResult::Create();
                return RaycastResult::Create(_collider2Ds, count, world);
            }
            auto hits = Engine::Physics2D::GetRayIntersectionAll(host->ScreenPointToRay(screen),
                                                                 std::numeric_limits<float>::infinity(), mask);
            const glm::vec3 world = host->ScreenToWorldPoint(screen);
            if (hits.empty()) return RaycastResult::Create();
            return RaycastResult::Create(hits, static_cast<int>(hits.size()), world);
        }
    }
    // Reached only when the kind is neither of the two enumerators, since both cases return on
    // every path.
    throw NotImplementedException(target.ToString());
}

void UICamera::Awake() {
    // A camera that was already assigned is kept; the one on the same object is just the fallback.
    if (!_camera) _camera = GetComponent<Engine::FitCamera>();
}

void UICamera::OnEnable() {
    // The object's layer at this moment becomes the map key, so it has to be set before enabling.
    // If another camera holds that layer, this throws and the host check below is not reached.
    CameraManager::RegisterCamera(this);
    if (!HostCamera()) {
        Engine::Debug::LogError("[UICamera] UICamera should only be attached to a camera.", this);
        SetEnabled(false);
    }
}

void UICamera::OnDisable() { CameraManager::UnRegisterCamera(this); }

void UICamera::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.ReadRef(fields, "_camera", _camera);
    reader.Read(fields, "_raycastTargets", _raycastTargets);
}

void UICamera::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_camera);
}

}  // namespace Brannock::UI
