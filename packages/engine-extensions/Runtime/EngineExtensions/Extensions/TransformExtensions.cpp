/*
 * Adds chainable setters to a transform for world position and for local position, scale and
 * rotation. Each group funnels into one base setter that takes the full vector or quaternion and
 * makes the only write to the transform. The partial setters read the current value, replace the
 * named coordinates and pass the whole result on. Rotation by angle takes an extra step,
 * converting between quaternion and Euler angles. Layer changes are handed to
 * SceneObjectExtensions, whose own setters in turn call the ones here.
 */
#include "EngineExtensions/Extensions/TransformExtensions.h"

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Transform.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"

namespace Brannock {

using Engine::Transform;

// The base of the world position group; the overloads and partial setters below all end here.
Transform& TransformExtensions::SetPosition(Transform& t, const glm::vec3& position) {
    t.SetPosition(position);
    return t;
}
Transform& TransformExtensions::SetPosition(Transform& t, float x, float y, float z) {
    return SetPosition(t, glm::vec3(x, y, z));
}
// Reads and writes in world space: (1, 2, 3) with x 9 becomes (9, 2, 3). Under a rotated parent
// this one change can alter several local coordinates.
Transform& TransformExtensions::SetPositionX(Transform& t, float x) {
    glm::vec3 p = t.Position();
    p.x = x;
    return SetPosition(t, p);
}
Transform& TransformExtensions::SetPositionY(Transform& t, float y) {
    glm::vec3 p = t.Position();
    p.y = y;
    return SetPosition(t, p);
}
Transform& TransformExtensions::SetPositionZ(Transform& t, float z) {
    glm::vec3 p = t.Position();
    p.z = z;
    return SetPosition(t, p);
}
// Both coordinates go in with one write, whereas chaining the X and Y setters would read and write
// the transform twice.
Transform& TransformExtensions::SetPositionXY(Transform& t, float x, float y) {
    glm::vec3 p = t.Position();
    p.x = x;
    p.y = y;
    return SetPosition(t, p);
}
Transform& TransformExtensions::SetPositionXY(Transform& t, const glm::vec2& xy) { return SetPositionXY(t, xy.x, xy.y); }
Transform& TransformExtensions::SetPositionXZ(Transform& t, float x, float z) {
    glm::vec3 p = t.Position();
    p.x = x;
    p.z = z;
    return SetPosition(t, p);
}
Transform& TransformExtensions::SetPositionYZ(Transform& t, float y, float z) {
    glm::vec3 p = t.Position();
    p.y = y;
    p.z = z;
    return SetPosition(t, p);
}

// The base of the local position group. The partial setters below must read LocalPosition and not
// Position, or the untouched coordinates would be world values stored as local ones.
Transform& TransformExtensions::SetLocalPosition(Transform& t, const glm::vec3& position) {
    t.SetLocalPosition(position);
    return t;
}
Transform& TransformExtensions::SetLocalPosition(Transform& t, float x, float y, float z) {
    return SetLocalPosition(t, glm::vec3(x, y, z));
}
Transform& TransformExtensions::SetLocalPositionX(Transform& t, float x) {
    glm::vec3 p = t.LocalPosition();
    p.x = x;
    return SetLocalPosition(t, p);
}
Transform& TransformExtensions::SetLocalPositionY(Transform& t, float y) {
    glm::vec3 p = t.LocalPosition();
    p.y = y;
    return SetLocalPosition(t, p);
}
Transform& TransformExtensions::SetLocalPositionZ(Transform& t, float z) {
    glm::vec3 p = t.LocalPosition();
    p.z = z;
    return SetLocalPosition(t, p);
}
Transform& TransformExtensions::SetLocalPositionXY(Transform& t, float x, float y) {
    glm::vec3 p = t.LocalPosition();
    p.x = x;
    p.y = y;
    return SetLocalPosition(t, p);
}
Transform& TransformExtensions::SetLocalPositionXY(Transform& t, const glm::vec2& xy) {
    return SetLocalPositionXY(t, xy.x, xy.y);
}
Transform& TransformExtensions::SetLocalPositionXZ(Transform& t, float x, float z) {
    glm::vec3 p = t.LocalPosition();
    p.x = x;
    p.z = z;
    return SetLocalPosition(t, p);
}
Transform& TransformExtensions::SetLocalPositionYZ(Transform& t, float y, float z) {
    glm::vec3 p = t.LocalPosition();
    p.y = y;
    p.z = z;
    return SetLocalPosition(t, p);
}

// The base of the scale group, which is local only; no setter here takes a world scale.
Transform& TransformExtensions::SetLocalScale(Transform& t, const glm::vec3& scale) {
    t.SetLocalScale(scale);
    return t;
}
Transform& TransformExtensions::SetLocalScale(Transform& t, float x, float y, float z) {
    return SetLocalScale(t, glm::vec3(x, y, z));
}
Transform& TransformExtensions::SetLocalScaleX(Transform& t, float x) {
    glm::vec3 s = t.LocalScale();
    s.x = x;
    return SetLocalScale(t, s);
}
Transform& TransformExtensions::SetLocalScaleY(Transform& t, float y) {
    glm::vec3 s = t.LocalScale();
    s.y = y;
    return SetLocalScale(t, s);
}
Transform& TransformExtensions::SetLocalScaleZ(Transform& t, float z) {
    glm::vec3 s = t.LocalScale();
    s.z = z;
    return SetLocalScale(t, s);
}
Transform& TransformExtensions::SetLocalScaleXY(Transform& t, float x, float y) {
    glm::vec3 s = t.LocalScale();
    s.x = x;
    s.y = y;
    return SetLocalScale(t, s);
}
// Keeps z, so this is not a uniform scale: (1, 1, 5) with 2 becomes (2, 2, 5).
Transform& TransformExtensions::SetLocalScaleXY(Transform& t, float xy) { return SetLocalScaleXY(t, xy, xy); }
Transform& TransformExtensions::SetLocalScaleXY(Transform& t, const glm::vec2& xy) {
    return SetLocalScaleXY(t, xy.x, xy.y);
}
Transform& TransformExtensions::SetLocalScaleXZ(Transform& t, float x, float z) {
    glm::vec3 s = t.LocalScale();
    s.x = x;
    s.z = z;
    return SetLocalScale(t, s);
}
Transform& TransformExtensions::SetLocalScaleYZ(Transform& t, float y, float z) {
    glm::vec3 s = t.LocalScale();
    s.y = y;
    s.z = z;
    return SetLocalScale(t, s);
}

// The base of the rotation group. The angle overloads convert to a quaternion first and then come
// through here.
Transform& TransformExtensions::SetLocalRotation(Transform& t, const glm::quat& rotation) {
    t.SetLocalRotation(rotation);
    return t;
}
// The angles are combined into one rotation in a single step, so the caller's three values are
// used exactly as given.
Transform& TransformExtensions::SetLocalRotation(Transform& t, const glm::vec3& angles) {
    return SetLocalRotation(t, Engine::MathUtil::Euler(angles));
}
Transform& TransformExtensions::SetLocalRotation(Transform& t, float x, float y, float z) {
    return SetLocalRotation(t, glm::vec3(x, y, z));
}
// The transform stores no angles, so the other two are derived from the quaternion, and one
// rotation has more than one set of them. For example, (100, 0, 0) and (80, 180, 180) are the same
// rotation. If ToEuler yields the second set, replacing x keeps 180 for y and z, not 0.
Transform& TransformExtensions::SetLocalRotationX(Transform& t, float x) {
    glm::vec3 angles = Engine::MathUtil::ToEuler(t.LocalRotation());
    angles.x = x;
    return SetLocalRotation(t, angles);
}
Transform& TransformExtensions::SetLocalRotationY(Transform& t, float y) {
    glm::vec3 angles = Engine::MathUtil::ToEuler(t.LocalRotation());
    angles.y = y;
    return SetLocalRotation(t, angles);
}
// Chaining the X, Y and Z setters derives the angles anew at each step, so an earlier value may
// not survive. To get three known angles, pass them together to SetLocalRotation.
Transform& TransformExtensions::SetLocalRotationZ(Transform& t, float z) {
    glm::vec3 angles = Engine::MathUtil::ToEuler(t.LocalRotation());
    angles.z = z;
    return SetLocalRotation(t, angles);
}

// Only the local values adapt to the new parent. To keep the local values instead, use
// SceneObjectExtensions::ChangeParent.
Transform& TransformExtensions::SetNewParent(Transform& t, Transform* parent) {
    t.SetParent(parent, true);
    return t;
}
Transform& TransformExtensions::RemoveParent(Transform& t) { return SetNewParent(t, nullptr); }

// Layers belong to scene objects, so the call goes through the transform's object, which must not
// be null. Descendants with a different layer are overwritten.
Transform& TransformExtensions::SetLayer(Transform& t, int layer) {
    SceneObjectExtensions::SetLayerRecursive(*t.GetSceneObject(), layer);
    return t;
}

}  // namespace Brannock
