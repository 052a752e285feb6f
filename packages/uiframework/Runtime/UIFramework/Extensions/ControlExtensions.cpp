/*
 * Goes from a control to its component, transform, scene object, position or child controls,
 * testing for null at each step, so a control that is not a script component yields null, the
 * origin or no controls.
 */
#include "UIFramework/Extensions/ControlExtensions.h"

#include "Engine/Scene/Transform.h"

namespace Brannock::UI {

Engine::Transform* ControlExtensions::GetTransform(IControl* control) {
    Engine::Behaviour* b = GetComponent(control);
    return b ? b->GetTransform() : nullptr;
}

Engine::SceneObject* ControlExtensions::GetSceneObject(IControl* control) {
    Engine::Behaviour* b = GetComponent(control);
    return b ? b->GetSceneObject() : nullptr;
}

glm::vec3 ControlExtensions::GetPosition(IControl* control) {
    Engine::Transform* t = GetTransform(control);
    return t ? t->Position() : glm::vec3(0);
}

std::vector<IControl*> ControlExtensions::GetControls(IControl* control) {
    std::vector<IControl*> list;
    GetControls(control, list, false);
    return list;
}

// Without a scene object the list stays as it was; otherwise the result replaces its old contents
// and is not appended.
void ControlExtensions::GetControls(IControl* control, std::vector<IControl*>& list, bool includeInactive) {
    if (Engine::SceneObject* o = GetSceneObject(control)) list = o->GetComponentsInChildren<IControl>(includeInactive);
}

}  // namespace Brannock::UI
