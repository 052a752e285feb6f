/*
 * Places a pooled blocker over a parent rect and ties its time on screen to a scope object. A
 * scope's constructor gets a blocker from the recycler and shows it; disposing hides it, which
 * releases it to the recycler. Both scope classes follow this path and hold the blocker through a
 * ref that is empty when none could be had.
 */
#include "UIFramework/Recycler/Blocker.h"

#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Recycler/BlockerScope.h"
#include "UIFramework/Recycler/Recycler.h"
#include "UIFramework/Utilities/Anchors.h"
#include "UIFramework/Utilities/RectExtensions.h"

namespace Brannock::UI {

Blocker::~Blocker() = default;

void Blocker::Show(int layer, Engine::RectTransform& parent) {
    Engine::SceneObject* object = GetSceneObject();
    object->SetLayer(layer);
    // A first copy of the recycler's built-in template is still inactive here; a reused blocker is
    // already active.
    object->SetActive(true);
    Engine::Transform* node = object->GetTransform();
    node->SetParent(parent.GetSceneObject()->GetTransform(), true);
    // Reset after the reparenting, so a scale left over from it does not distort the covered size.
    node->SetLocalScale({1, 1, 1});
    Engine::RectTransform* rect = RectNode();
    RectExtensions::SetAnchor(*rect, Anchors::BothStretch);
    // The parent's drawn size: a parent stretched over its own parent has no size of its own.
    const Engine::Rect covered = parent.Rect();
    RectExtensions::SetSizeWithCurrentAnchors(*rect, covered.width, covered.height);
    rect->ForceUpdateRectTransforms();
    if (Engine::Camera* camera = CameraManager::GetCamera(layer, false)) {
        const glm::vec3 at = camera->GetSceneObject()->GetTransform()->Position();
        // Comes after parenting and sizing, because it overrides the place those gave. Without a
        // camera the blocker stays where they put it.
        node->SetPosition({at.x, at.y, at.z + 1});
    } else {
        Engine::Debug::LogWarning("Missed camera for layer " + std::to_string(layer));
    }
}

void Blocker::Hide() { Recycler::Release(this); }

Blocker::Scope::Scope(int layer, Engine::RectTransform& parent) {
    Blocker* blocker = Recycler::Get<Blocker>();
    if (!blocker) return;  // the recycler has logged why
    _blocker = Engine::Ref<Blocker>(blocker);
    blocker->Show(layer, parent);
}

void Blocker::Scope::Dispose() {
    if (Blocker* blocker = _blocker.Get()) blocker->Hide();
    // Emptying the ref makes a second call harmless: by then the recycler may have given the same
    // blocker to another scope, which must not lose it.
    _blocker = {};
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// Shares no state with Blocker::Scope, but takes from and returns to the same queue.
BlockerScope::BlockerScope(int layer, Engine::RectTransform& parent) {
    Blocker* blocker = Recycler::Get<Blocker>();
    if (!blocker) return;
    _blocker = Engine::Ref<Blocker>(blocker);
    blocker->Show(layer, parent);
}

void BlockerScope::Dispose() {
    if (Blocker* blocker = _blocker.Get()) blocker->Hide();
    _blocker = {};
}
#pragma GCC diagnostic pop

}  // namespace Brannock::UI
