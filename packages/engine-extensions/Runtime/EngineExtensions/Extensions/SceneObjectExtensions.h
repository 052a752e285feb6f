#pragma once

#include <unordered_set>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
class Transform;
}

namespace Brannock {

// The node setters of TransformExtensions on a scene object, plus parent, layer, component and
// bounds operations. Setters return the object for chaining.
class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    using SceneObject = Engine::SceneObject;
    using Transform = Engine::Transform;
    using Exclusions = std::unordered_set<const SceneObject*>;

    static SceneObject& SetPosition(SceneObject& o, const glm::vec3& position);
    static SceneObject& SetPosition(SceneObject& o, float x, float y, float z);
    static SceneObject& SetPositionX(SceneObject& o, float x);
    static SceneObject& SetPositionY(SceneObject& o, float y);
    static SceneObject& SetPositionZ(SceneObject& o, float z);
    static SceneObject& SetPositionXY(SceneObject& o, float x, float y);
    static SceneObject& SetPositionXZ(SceneObject& o, float x, float z);
    static SceneObject& SetPositionYZ(SceneObject& o, float y, float z);

    static SceneObject& SetLocalPosition(SceneObject& o, const glm::vec3& position);
    static SceneObject& SetLocalPosition(SceneObject& o, float x, float y, float z);
    static SceneObject& SetLocalPositionX(SceneObject& o, float x);
    static SceneObject& SetLocalPositionY(SceneObject& o, float y);
    static SceneObject& SetLocalPositionZ(SceneObject& o, float z);
    static SceneObject& SetLocalPositionXY(SceneObject& o, float x, float y);
    static SceneObject& SetLocalPositionXZ(SceneObject& o, float x, float z);
    static SceneObject& SetLocalPositionYZ(SceneObject& o, float y, float z);

    static SceneObject& SetLocalScale(SceneObject& o, const glm::vec3& scale);
    static SceneObject& SetLocalScale(SceneObject& o, float x, float y, float z);
    static SceneObject& SetLocalScaleX(SceneObject& o, float x);
    static SceneObject& SetLocalScaleY(SceneObject& o, float y);
    static SceneObject& SetLocalScaleZ(SceneObject& o, float z);
    static SceneObject& SetLocalScaleXY(SceneObject& o, float x, float y);
    static SceneObject& SetLocalScaleXZ(SceneObject& o, float x, float z);
    static SceneObject& SetLocalScaleYZ(SceneObject& o, float y, float z);

    static SceneObject& SetLocalRotation(SceneObject& o, const glm::quat& rotation);
    static SceneObject& SetLocalRotation(SceneObject& o, const glm::vec3& angles);
    static SceneObject& SetLocalRotation(SceneObject& o, float x, float y, float z);
    static SceneObject& SetLocalRotationX(SceneObject& o, float x);
    static SceneObject& SetLocalRotationY(SceneObject& o, float y);
    static SceneObject& SetLocalRotationZ(SceneObject& o, float z);

    // A new parent (null for none), keeping the world placement.
    static SceneObject& SetParent(SceneObject& o, Transform* parent);
    // A new parent keeping the local placement and the layer (given again to the whole subtree).
    static SceneObject& ChangeParent(SceneObject& o, Transform* newParent);
    static SceneObject& RemoveParent(SceneObject& o);

    // The object's layer, then each child's in child order, depth first.
    static SceneObject& SetLayerRecursive(SceneObject& o, int layer);
    static SceneObject& SetLayer(SceneObject& o, int layer) { return SetLayerRecursive(o, layer); }

    // The object's T, or a new one added to it (null only when the new one's own wake-up destroyed it).
    template <class T>
    static T* GetOrAddComponent(SceneObject& o) {
        if (T* existing = o.GetComponent<T>()) return existing;
        return o.AddComponent<T>();
    }

    // The world box of the object's first renderer (enabled or not); without one, a box of size
    // zero at the object's world position.
    static Engine::Bounds GetRenderBounds(const SceneObject& o);
    // Appends to list the world boxes of the enabled renderers (particle renderers left out) of
    // active objects in the subtree, depth-first pre-order; excluded objects' subtrees are skipped,
    // and a missing object adds nothing. Returns the list.
    static std::vector<Engine::Bounds>& GetBounds(const SceneObject* o, std::vector<Engine::Bounds>& list,
                                                  const Exclusions& exclude = {});
    // The same into a new list.
    static std::vector<Engine::Bounds> GetBounds(const SceneObject* o, const Exclusions& exclude = {});
    // The union of the boxes GetBounds collects; without any, a box of size zero at the object's
    // world position. The subtree is always walked, whatever withChildren says.
    static Engine::Bounds GetRenderBounds(const SceneObject& o, bool withChildren, const Exclusions& exclude = {});
};

}  // namespace Brannock
