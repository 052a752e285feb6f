#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

namespace Brannock {

// One-call setters on a scene node. Each returns the node for chaining. The one- and
// two-coordinate setters keep the other coordinates. Angles are degrees; a rotation from three
// angles turns about z, then x, then y.
class TransformExtensions {
public:
    TransformExtensions() = delete;

    using Transform = Engine::Transform;

    static Transform& SetPosition(Transform& t, const glm::vec3& position);
    static Transform& SetPosition(Transform& t, float x, float y, float z);
    static Transform& SetPositionX(Transform& t, float x);
    static Transform& SetPositionY(Transform& t, float y);
    static Transform& SetPositionZ(Transform& t, float z);
    static Transform& SetPositionXY(Transform& t, float x, float y);
    static Transform& SetPositionXY(Transform& t, const glm::vec2& xy);
    static Transform& SetPositionXZ(Transform& t, float x, float z);
    static Transform& SetPositionYZ(Transform& t, float y, float z);

    static Transform& SetLocalPosition(Transform& t, const glm::vec3& position);
    static Transform& SetLocalPosition(Transform& t, float x, float y, float z);
    static Transform& SetLocalPositionX(Transform& t, float x);
    static Transform& SetLocalPositionY(Transform& t, float y);
    static Transform& SetLocalPositionZ(Transform& t, float z);
    static Transform& SetLocalPositionXY(Transform& t, float x, float y);
    static Transform& SetLocalPositionXY(Transform& t, const glm::vec2& xy);
    static Transform& SetLocalPositionXZ(Transform& t, float x, float z);
    static Transform& SetLocalPositionYZ(Transform& t, float y, float z);

    static Transform& SetLocalScale(Transform& t, const glm::vec3& scale);
    static Transform& SetLocalScale(Transform& t, float x, float y, float z);
    static Transform& SetLocalScaleX(Transform& t, float x);
    static Transform& SetLocalScaleY(Transform& t, float y);
    static Transform& SetLocalScaleZ(Transform& t, float z);
    static Transform& SetLocalScaleXY(Transform& t, float x, float y);
    // x and y both set to the value.
    static Transform& SetLocalScaleXY(Transform& t, float xy);
    static Transform& SetLocalScaleXY(Transform& t, const glm::vec2& xy);
    static Transform& SetLocalScaleXZ(Transform& t, float x, float z);
    static Transform& SetLocalScaleYZ(Transform& t, float y, float z);

    static Transform& SetLocalRotation(Transform& t, const glm::quat& rotation);
    static Transform& SetLocalRotation(Transform& t, const glm::vec3& angles);
    static Transform& SetLocalRotation(Transform& t, float x, float y, float z);
    // The current local rotation's angles (each in 0..360) with one replaced.
    static Transform& SetLocalRotationX(Transform& t, float x);
    static Transform& SetLocalRotationY(Transform& t, float y);
    static Transform& SetLocalRotationZ(Transform& t, float z);

    // A new parent (null for none), keeping the world position, rotation and scale.
    static Transform& SetNewParent(Transform& t, Transform* parent);
    static Transform& RemoveParent(Transform& t);

    // The layer of the node's object and its whole subtree.
    static Transform& SetLayer(Transform& t, int layer);
};

}  // namespace Brannock
