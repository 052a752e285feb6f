/*
 * Keeps the parent and child links of scene objects and converts between local and world
 * placement. The local position, rotation and scale are the stored values; world matrix, position
 * and rotation are caches that RefreshWorld rebuilds when they are next needed. Setters in world
 * space convert to local values first, then mark the subtree stale through InvalidateWorld. The
 * caches rely on one rule: below a stale transform everything is stale too. Parent changes start
 * at SceneManager, while Relink edits the lists and recomputes the local placement.
 */
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {
glm::vec3 Diagonal(const glm::mat3& m) { return {m[0][0], m[1][1], m[2][2]}; }

// The scale left once the rotation is taken out of a rotation-and-scale matrix.
glm::vec3 ScaleOf(const glm::mat3& m, const glm::quat& rotation) {
    // With the rotation undone, the diagonal holds the scale along the object's own axes, sign
    // included. Shear ends up off the diagonal and is dropped: a parent scale of (2, 1, 1) over a
    // child turned 45 degrees about z gives (1.5, 1.5, 1).
    return Diagonal(glm::transpose(glm::mat3_cast(rotation)) * m);
}
}  // namespace

Transform::~Transform() = default;

std::unique_ptr<Component> Transform::CloneComponent() const {
    throw std::logic_error("A Transform is copied with its object by Instantiate, never on its own.");
}

// ---- hierarchy ----

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneManager::Of(*GetSceneObject()).Reparent(*this, parent, worldPositionStays);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("Transform child out of bounds: " + std::to_string(index) + " of " +
                                std::to_string(ChildCount()) + " on '" + Name() + "'.");
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (_parent) {
        auto& list = _parent->_children;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    auto& roots = GetSceneObject()->Scene()._roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), GetSceneObject()) - roots.begin());
}

namespace {
template <class T>
bool MoveWithin(std::vector<T>& list, T item, int index) {
    // The index is the item's final position, counted after its removal: moving A to 2 in [A, B,
    // C, D] gives [B, C, A, D]. An empty list returns here, before the clamp would get an upper
    // bound of -1.
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    int from = static_cast<int>(it - list.begin());
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return false;
    list.erase(it);
    list.insert(list.begin() + to, item);
    return true;
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        // Listeners are told only when the order really changed.
        if (MoveWithin(_parent->_children, const_cast<Transform*>(this), index))
            SceneManager::Of(*GetSceneObject()).NotifyChildrenChanged(_parent);
        return;
    }
    MoveWithin(GetSceneObject()->Scene()._roots, GetSceneObject(), index);
}

// MoveWithin clamps this to the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty segments are skipped, so "/A//B" means the same as "A/B".
        if (segment.empty()) continue;
        const Transform* next = nullptr;
        // The first child with the name is taken for good. If two children are called "A" and only
        // the second has a "B", "A/B" gives null.
        for (auto* c : t->_children) {
            if (c->Name() == segment) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* p) const {
    if (!p) return false;
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == p) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent changes the child list.
    auto children = _children;
    for (auto* c : children) c->SetParent(nullptr, true);
}

void Transform::Relink(Transform* newParent, bool worldPositionStays) {
    SceneObject& self = *GetSceneObject();
    glm::mat4 world(1.0f);
    glm::quat worldRotation(1, 0, 0, 0);
    // The world placement has to be taken while the old parent is still linked; afterwards it
    // would be computed from the new one.
    if (worldPositionStays) {
        world = LocalToWorldMatrix();
        worldRotation = Rotation();
    }

    if (_parent) {
        auto& list = _parent->_children;
        list.erase(std::find(list.begin(), list.end(), this));
    } else {
        auto& roots = self.Scene()._roots;
        roots.erase(std::find(roots.begin(), roots.end(), &self));
    }
    _parent = newParent;
    InvalidateWorld();
    if (newParent) {
        Engine::Scene& target = newParent->GetSceneObject()->Scene();
        // Must come after the removal above, which looks up the old root list through the object's
        // current scene. With no new parent the object becomes a root of the scene it is already
        // in.
        if (&target != &self.Scene()) SceneManager::Of(self).MoveSubtree(self, target);
        newParent->_children.push_back(this);
    } else {
        self.Scene()._roots.push_back(&self);
    }

    if (worldPositionStays) {
        // World is parent times local, so the parent's inverse gives the new local placement: a
        // world x of 12 under an unrotated, unscaled parent at x 10 becomes local x 2. Without
        // worldPositionStays the local values are kept and the object moves with its new parent.
        glm::mat4 rel = _parent ? glm::inverse(_parent->LocalToWorldMatrix()) * world : world;
        const glm::quat rotation =
            _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * worldRotation) : worldRotation;
        AssignLocal(glm::vec3(rel[3]), rotation, ScaleOf(glm::mat3(rel), rotation));
    }
}

void Transform::AssignLocal(const glm::vec3& position, const glm::quat& rotation) {
    _localPosition = position;
    _localRotation = rotation;
    InvalidateWorld();
}

void Transform::AssignLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    // Set before the call so that its single InvalidateWorld covers the scale as well.
    _localScale = scale;
    AssignLocal(position, rotation);
}

void Transform::InvalidateWorld() {
    // A stale transform already has a stale subtree, because refreshing a child refreshes its
    // parent first. Repeated setters therefore stop here at once instead of walking all
    // descendants.
    if (_worldStale) return;
    _worldStale = true;
    for (Transform* child : _children) child->InvalidateWorld();
}

// ---- placement ----

void Transform::SetLocalRotation(const glm::quat& q) {
    // Rotate multiplies onto the stored value, so normalizing keeps rounding errors from building
    // up over many calls.
    _localRotation = glm::normalize(q);
    InvalidateWorld();
}

glm::vec3 Transform::LocalEulerAngles() const { return MathUtil::ToEuler(_localRotation); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    _localRotation = MathUtil::Euler(degrees);
    InvalidateWorld();
}

// Scale applies first, then rotation, then translation: with position (5, 0, 0), scale 2 and no
// rotation, the point (1, 0, 0) goes to (7, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

void Transform::RefreshWorld() const {
    if (_parent) {
        // The parent's caches are read directly below, so they must be current. The recursion
        // climbs only as far as the ancestors are stale.
        if (_parent->_worldStale) _parent->RefreshWorld();
        _localToWorld = _parent->_localToWorld * LocalMatrix();
        _worldPosition = glm::vec3(_parent->_localToWorld * glm::vec4(_localPosition, 1.0f));
        _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
    } else {
        _localToWorld = LocalMatrix();
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
    }
    // The inverse is left until WorldToLocalMatrix asks for it. The version counts rebuilds, not
    // setter calls: two changes with no read between them raise it once.
    _inverseStale = true;
    ++_worldVersion;
    _worldStale = false;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    // Has to run first, since a refresh is what marks the inverse stale.
    if (_worldStale) RefreshWorld();
    if (_inverseStale) {
        _worldToLocal = glm::inverse(_localToWorld);
        _inverseStale = false;
    }
    return _worldToLocal;
}

void Transform::SetPosition(const glm::vec3& p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

void Transform::SetRotation(const glm::quat& q) {
    glm::quat n = glm::normalize(q);
    // World rotation is parent times local, so the parent's inverse goes on the left.
    AssignLocal(_localPosition, _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * n) : n);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::EulerAngles() const { return MathUtil::ToEuler(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(MathUtil::Euler(degrees)); }

glm::vec3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    // Approximate when rotated children sit under uneven scales, because ScaleOf drops the shear.
    return ScaleOf(glm::mat3(LocalToWorldMatrix()), Rotation());
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::SetForward(const glm::vec3& direction) { SetRotation(MathUtil::LookRotation(direction)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Applies rotation only, so length is kept. For a transform at (5, 0, 0) with scale 2 and no
// rotation, (1, 0, 0) stays the same as a direction, becomes (2, 0, 0) as a vector and (7, 0, 0)
// as a point.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }

glm::vec3 Transform::TransformVector(const glm::vec3& v) const { return glm::mat3(LocalToWorldMatrix()) * v; }

glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return glm::inverse(glm::mat3(LocalToWorldMatrix())) * v;
}

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    // Self turns the offset by the rotation but does not scale it, so the distance is in world
    // units either way.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat q = MathUtil::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo) {
    glm::quat q = MathUtil::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float angleDegrees) {
    glm::quat q = MathUtil::AngleAxis(angleDegrees, axis);
    // The offset from the pivot is turned and added back: (3, 0, 0) turned 180 degrees about the y
    // axis through (1, 0, 0) lands on (-1, 0, 0).
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp) {
    glm::vec3 dir = worldPosition - Position();
    // A target at this position gives no direction to face, so the rotation stays as it is.
    if (glm::length(dir) < 1e-12f) return;
    SetRotation(MathUtil::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.Position(), worldUp); }

}  // namespace Engine
