#pragma once

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "Engine/Scene/Component.h"

namespace Engine {

enum class Space { World, Self };

// Placement of a SceneObject and its place in the hierarchy. Y is up, the frame is left-handed and
// forward is +Z; Euler angles are degrees applied Z, then X, then Y (about the parent's axes).
class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Transforms are copied by Instantiate itself, never through this.
    std::unique_ptr<Component> CloneComponent() const override;

    // ---- hierarchy ----
    Transform* Parent() const { return _parent; }
    // worldPositionStays keeps the world position, rotation and (as far as it can be kept) scale.
    // Throws std::invalid_argument when the new parent is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    // Throws std::out_of_range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by relative path "A/B/C"; null when there is none.
    Transform* Find(std::string_view path) const;
    // True for this transform and its descendants of p.
    bool IsChildOf(const Transform* p) const;
    void DetachChildren();

    // ---- local placement ----
    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        InvalidateWorld();
    }
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        InvalidateWorld();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // ---- world placement ----
    // A read of a transform that has not changed since the last read is a load.
    glm::vec3 Position() const {
        if (_worldStale) RefreshWorld();
        return _worldPosition;
    }
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const {
        if (_worldStale) RefreshWorld();
        return _worldRotation;
    }
    void SetRotation(const glm::quat& q);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale read off the matrix; skew from rotated non-uniform parents is lost.
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    // Rotates so that forward points along the direction.
    void SetForward(const glm::vec3& direction);

    const glm::mat4& LocalToWorldMatrix() const {
        if (_worldStale) RefreshWorld();
        return _localToWorld;
    }
    const glm::mat4& WorldToLocalMatrix() const;
    // Changes whenever the world placement does (this transform's or a parent's): what was worked
    // out from the placement can be kept while it reads the same.
    unsigned WorldVersion() const {
        if (_worldStale) RefreshWorld();
        return _worldVersion;
    }

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    // Rotation only.
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    // Rotation and scale.
    glm::vec3 TransformVector(const glm::vec3& v) const;
    glm::vec3 InverseTransformVector(const glm::vec3& v) const;

    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees);
    void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class SceneBuilder;
    friend class SceneCloner;

    glm::mat4 LocalMatrix() const;
    // The hierarchy change without notifications or activation (used while building trees).
    void Relink(Transform* parent, bool worldPositionStays);
    // Sets the local placement as given, without normalising the rotation.
    void AssignLocal(const glm::vec3& position, const glm::quat& rotation);
    void AssignLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);
    // The cached world placement of this transform and its subtree is stale. A stale transform's
    // subtree is stale as a whole, so the walk stops where it meets one.
    void InvalidateWorld();
    // Brings the stale world matrix, position and rotation up to date; the inverse waits for its
    // first read.
    void RefreshWorld() const;

    glm::vec3 _localPosition{0, 0, 0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    // The world placement, as of the last read after a change here or above.
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable glm::vec3 _worldPosition{0, 0, 0};
    mutable glm::quat _worldRotation{1, 0, 0, 0};
    mutable unsigned _worldVersion = 0;
    mutable bool _worldStale = true;
    mutable bool _inverseStale = true;
};

}  // namespace Engine
