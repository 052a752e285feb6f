#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"

namespace Engine {

class Component;
class ReferenceMap;
class Scene;
class SceneObject;
class Transform;

// Deep copies of live objects for Instantiate: objects with their placement, layer, tag and active
// flag; components through CloneComponent; then references into the copied tree are remapped and
// the copy's lifecycle runs.
class SceneCloner {
public:
    // Null when the clone was destroyed while it woke up. map (optional) receives original → clone.
    static SceneObject* Clone(const SceneObject& original, Transform* parent, bool worldPositionStays,
                              const glm::vec3* position, const glm::quat* rotation, ReferenceMap* map = nullptr);

private:
    static SceneObject* CloneNode(const SceneObject& original, Scene& scene, Transform* parent, ReferenceMap& map,
                                  std::vector<Ref<Component>>& clones);
};

}  // namespace Engine
