#pragma once

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Geartide {

class SceneObjectExtension {
public:
    SceneObjectExtension() = delete;

    // Makes the object a child of the parent with zero local position, unit scale and no local
    // rotation, and gives the object and all its descendants the parent's layer.
    static void SetupToParent(Engine::SceneObject& object, Engine::SceneObject& parentObject);
    // The same for the two components' objects.
    static void SetupToParent(Engine::Component& component, Engine::Component& parentComponent);
};

}  // namespace Geartide
