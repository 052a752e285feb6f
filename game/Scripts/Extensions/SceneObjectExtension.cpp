/*
 * Attaches one object under another and clears its local placement, with the component overload
 * forwarding to the object one.
 */
#include "Scripts/Extensions/SceneObjectExtension.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"

namespace Geartide {

void SceneObjectExtension::SetupToParent(Engine::SceneObject& object, Engine::SceneObject& parentObject) {
    Engine::Transform& t = *object.GetTransform();
    // Set before the local values, so that zero, one and identity below are relative to the new
    // parent.
    t.SetParent(parentObject.GetTransform());
    t.SetLocalPosition(glm::vec3(0));
    t.SetLocalScale(glm::vec3(1));
    // glm::quat takes w first, so this is the identity rotation.
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    Brannock::SceneObjectExtensions::SetLayerRecursive(object, parentObject.Layer());
}

void SceneObjectExtension::SetupToParent(Engine::Component& component, Engine::Component& parentComponent) {
    SetupToParent(*component.GetSceneObject(), *parentComponent.GetSceneObject());
}

}  // namespace Geartide
