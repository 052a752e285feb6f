/*
 * Builds pooled raycast results by walking physics hits and collecting the controls on each hit
 * object. A result borrows its control set from a second pool for as long as it is handed out, so
 * Release gives back both and any reference to its controls ends there. The three overloads that
 * take hits share one walk and differ in whether they sort first.
 */
#include "UIFramework/Camera/RaycastResult.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/SceneObject.h"
#include "UIFramework/Core/HashSetPool.h"
#include "UIFramework/Interfaces/IControl.h"
#include "UIFramework/Interfaces/IThrough.h"

namespace Brannock::UI {

ObjectPool<RaycastResult>& RaycastResult::ResultPool() {
    static ObjectPool<RaycastResult> pool([](RaycastResult& r) { r._controls = HashSetPool<IControl*>::Get(); },
                                          [](RaycastResult& r) {
                                              // The flag is cleared on the way back, so a result
                                              // taken later starts as not valid, which Create
                                              // relies on.
                                              r.IsValid = false;
                                              HashSetPool<IControl*>::Release(r._controls);
                                              r._controls = nullptr;
                                          });
    return pool;
}

RaycastResult* RaycastResult::Create() { return ResultPool().Get(); }

RaycastResult* RaycastResult::CreateValid() {
    RaycastResult* r = Create();
    r->IsValid = true;
    return r;
}

void RaycastResult::Release() { ResultPool().Release(this); }

bool RaycastResult::AddControlsOf(const Engine::SceneObject& hit) {
    ListPoolScope<IControl*> scope;
    auto& controls = scope.List();
    for (int i = 0; i < hit.ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<IControl*>(hit.GetComponentAt(i))) controls.push_back(control);
    }
    bool through = false;
    for (IControl* control : controls) {
        _controls->Add(control);
        // One IThrough control is enough to let the walk go on, yet all controls of the object are
        // added either way. An object without controls yields false and so hides whatever lies
        // behind it.
        through = through || dynamic_cast<IThrough*>(control) != nullptr;
    }
    return through;
}

RaycastResult* RaycastResult::Create(std::span<Engine::Collider2D* const> colliders, int count,
                                     const glm::vec3& worldPosition) {
    RaycastResult* r = Create();
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number. With 10 slots and a count of 3, only the first 3 are read.
    const auto n = std::min(colliders.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i) {
        if (!colliders[i]) continue;
        if (!r->AddControlsOf(*colliders[i]->GetSceneObject())) break;
    }
    // Set even when no control was collected, so callers test for zero hits before coming here.
    r->IsValid = true;
    r->WorldPosition = worldPosition;
    return r;
}

RaycastResult* RaycastResult::Create(std::vector<Engine::RaycastHit>& hits, int count, const glm::vec3& worldPosition) {
    RaycastResult* r = Create();
    const auto n = std::min(hits.size(), static_cast<std::size_t>(std::max(count, 0)));
    // Sorts the caller's own vector, first n entries only. Distances 5, 2, 9 are walked as 2, 5,
    // 9; if the object at 2 has no IThrough control, the other two add nothing.
    std::sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(n),
              [](const Engine::RaycastHit& a, const Engine::RaycastHit& b) { return a.distance < b.distance; });
    for (std::size_t i = 0; i < n; ++i) {
        if (!hits[i].collider) continue;
        if (!r->AddControlsOf(*hits[i].collider->GetSceneObject())) break;
    }
    r->IsValid = true;
    r->WorldPosition = worldPosition;
    return r;
}

RaycastResult* RaycastResult::Create(std::vector<Engine::RaycastHit2D>& hits, int count,
                                     const glm::vec3& worldPosition) {
    RaycastResult* r = Create();
    const auto n = std::min(hits.size(), static_cast<std::size_t>(std::max(count, 0)));
    // The order of hits at equal distance is not fixed, because std::sort is not stable.
    std::sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(n),
              [](const Engine::RaycastHit2D& a, const Engine::RaycastHit2D& b) { return a.distance < b.distance; });
    for (std::size_t i = 0; i < n; ++i) {
        if (!hits[i].collider) continue;
        if (!r->AddControlsOf(*hits[i].collider->GetSceneObject())) break;
    }
    r->IsValid = true;
    r->WorldPosition = worldPosition;
    return r;
}

}  // namespace Brannock::UI
