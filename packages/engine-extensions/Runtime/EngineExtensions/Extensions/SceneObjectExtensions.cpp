/*
 * Lets callers move, scale, rotate, reparent, relayer and measure a scene object without fetching
 * its transform first. The coordinate setters hold no logic: each one resolves the object's
 * transform, hands the work to the TransformExtensions method of the same name and returns the
 * object. Reparenting works on the transform directly, while layers and bounds are handled by
 * recursion over the children. The bounds methods build on each other: one recursive walk collects
 * boxes into a caller's list, and the others wrap it or merge its result.
 */
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"

#include <glm/common.hpp>

#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"

namespace Brannock {

using Engine::SceneObject;
using Engine::Transform;
using TE = TransformExtensions;

namespace {
// Dereferences without a null test, so an object passed to the setters below must have a
// transform.
Transform& NodeOf(SceneObject& o) { return *o.GetTransform(); }
}  // namespace

// clang-format off
SceneObject& SceneObjectExtensions::SetPosition(SceneObject& o, const glm::vec3& p) { TE::SetPosition(NodeOf(o), p); return o; }
SceneObject& SceneObjectExtensions::SetPosition(SceneObject& o, float x, float y, float z) { TE::SetPosition(NodeOf(o), x, y, z); return o; }
// Setters that name fewer than three coordinates read the current world position first, so their
// result depends on where the object is at the time of the call.
SceneObject& SceneObjectExtensions::SetPositionX(SceneObject& o, float x) { TE::SetPositionX(NodeOf(o), x); return o; }
SceneObject& SceneObjectExtensions::SetPositionY(SceneObject& o, float y) { TE::SetPositionY(NodeOf(o), y); return o; }
SceneObject& SceneObjectExtensions::SetPositionZ(SceneObject& o, float z) { TE::SetPositionZ(NodeOf(o), z); return o; }
SceneObject& SceneObjectExtensions::SetPositionXY(SceneObject& o, float x, float y) { TE::SetPositionXY(NodeOf(o), x, y); return o; }
SceneObject& SceneObjectExtensions::SetPositionXZ(SceneObject& o, float x, float z) { TE::SetPositionXZ(NodeOf(o), x, z); return o; }
SceneObject& SceneObjectExtensions::SetPositionYZ(SceneObject& o, float y, float z) { TE::SetPositionYZ(NodeOf(o), y, z); return o; }

// From here the values are relative to the parent; for an object under a moved parent they differ
// from the world positions above.
SceneObject& SceneObjectExtensions::SetLocalPosition(SceneObject& o, const glm::vec3& p) { TE::SetLocalPosition(NodeOf(o), p); return o; }
SceneObject& SceneObjectExtensions::SetLocalPosition(SceneObject& o, float x, float y, float z) { TE::SetLocalPosition(NodeOf(o), x, y, z); return o; }
SceneObject& SceneObjectExtensions::SetLocalPositionX(SceneObject& o, float x) { TE::SetLocalPositionX(NodeOf(o), x); return o; }
SceneObject& SceneObjectExtensions::SetLocalPositionY(SceneObject& o, float y) { TE::SetLocalPositionY(NodeOf(o), y); return o; }
SceneObject& SceneObjectExtensions::SetLocalPositionZ(SceneObject& o, float z) { TE::SetLocalPositionZ(NodeOf(o), z); return o; }
SceneObject& SceneObjectExtensions::SetLocalPositionXY(SceneObject& o, float x, float y) { TE::SetLocalPositionXY(NodeOf(o), x, y); return o; }
SceneObject& SceneObjectExtensions::SetLocalPositionXZ(SceneObject& o, float x, float z) { TE::SetLocalPositionXZ(NodeOf(o), x, z); return o; }
SceneObject& SceneObjectExtensions::SetLocalPositionYZ(SceneObject& o, float y, float z) { TE::SetLocalPositionYZ(NodeOf(o), y, z); return o; }

SceneObject& SceneObjectExtensions::SetLocalScale(SceneObject& o, const glm::vec3& s) { TE::SetLocalScale(NodeOf(o), s); return o; }
SceneObject& SceneObjectExtensions::SetLocalScale(SceneObject& o, float x, float y, float z) { TE::SetLocalScale(NodeOf(o), x, y, z); return o; }
SceneObject& SceneObjectExtensions::SetLocalScaleX(SceneObject& o, float x) { TE::SetLocalScaleX(NodeOf(o), x); return o; }
SceneObject& SceneObjectExtensions::SetLocalScaleY(SceneObject& o, float y) { TE::SetLocalScaleY(NodeOf(o), y); return o; }
SceneObject& SceneObjectExtensions::SetLocalScaleZ(SceneObject& o, float z) { TE::SetLocalScaleZ(NodeOf(o), z); return o; }
SceneObject& SceneObjectExtensions::SetLocalScaleXY(SceneObject& o, float x, float y) { TE::SetLocalScaleXY(NodeOf(o), x, y); return o; }
SceneObject& SceneObjectExtensions::SetLocalScaleXZ(SceneObject& o, float x, float z) { TE::SetLocalScaleXZ(NodeOf(o), x, z); return o; }
SceneObject& SceneObjectExtensions::SetLocalScaleYZ(SceneObject& o, float y, float z) { TE::SetLocalScaleYZ(NodeOf(o), y, z); return o; }

SceneObject& SceneObjectExtensions::SetLocalRotation(SceneObject& o, const glm::quat& r) { TE::SetLocalRotation(NodeOf(o), r); return o; }
SceneObject& SceneObjectExtensions::SetLocalRotation(SceneObject& o, const glm::vec3& a) { TE::SetLocalRotation(NodeOf(o), a); return o; }
SceneObject& SceneObjectExtensions::SetLocalRotation(SceneObject& o, float x, float y, float z) { TE::SetLocalRotation(NodeOf(o), x, y, z); return o; }
// Goes through the Euler angles of the current rotation, so the other two angles are recomputed
// ones and not necessarily those set earlier.
SceneObject& SceneObjectExtensions::SetLocalRotationX(SceneObject& o, float x) { TE::SetLocalRotationX(NodeOf(o), x); return o; }
SceneObject& SceneObjectExtensions::SetLocalRotationY(SceneObject& o, float y) { TE::SetLocalRotationY(NodeOf(o), y); return o; }
SceneObject& SceneObjectExtensions::SetLocalRotationZ(SceneObject& o, float z) { TE::SetLocalRotationZ(NodeOf(o), z); return o; }
// clang-format on

SceneObject& SceneObjectExtensions::SetParent(SceneObject& o, Transform* parent) {
    // The true flag asks for the world placement to be kept, which means the local values change
    // to fit the new parent.
    NodeOf(o).SetParent(parent, true);
    return o;
}

// Saves the local values, reparents, then writes them back, since SetParent with true rewrites
// them. With unrotated, unscaled parents, a local x of 1 under a parent at 5 is world 6; moving to
// a parent at 10 would make the local x -4, and the restore brings it back to 1, so the object
// ends at world 11.
SceneObject& SceneObjectExtensions::ChangeParent(SceneObject& o, Transform* newParent) {
    Transform& t = NodeOf(o);
    const int layer = o.Layer();
    const glm::vec3 localPosition = t.LocalPosition();
    const glm::vec3 localScale = t.LocalScale();
    const glm::quat localRotation = t.LocalRotation();
    t.SetParent(newParent, true);
    t.SetLocalPosition(localPosition);
    // Uses the layer read before the move. A descendant that had a layer of its own loses it here.
    SetLayerRecursive(o, layer);
    t.SetLocalScale(localScale);
    t.SetLocalRotation(localRotation);
    return o;
}

// The object stays where it is in the world, so its local values take over what the former parent
// contributed.
SceneObject& SceneObjectExtensions::RemoveParent(SceneObject& o) { return SetParent(o, nullptr); }

SceneObject& SceneObjectExtensions::SetLayerRecursive(SceneObject& o, int layer) {
    o.SetLayer(layer);
    // The child count is read once before the loop, so setting a layer must not add or remove
    // children of this object.
    for (int i = 0, n = o.ChildCount(); i < n; ++i) SetLayerRecursive(*o.ChildAt(i), layer);
    return o;
}

// Applies none of the filters of the collecting walk: a particle renderer or an inactive object
// still yields its renderer's box.
Engine::Bounds SceneObjectExtensions::GetRenderBounds(const SceneObject& o) {
    if (const auto* renderer = o.GetComponent<Engine::Renderer>()) return renderer->Bounds();
    return Engine::Bounds(o.GetTransform()->Position(), glm::vec3(0));
}

std::vector<Engine::Bounds>& SceneObjectExtensions::GetBounds(const SceneObject* o, std::vector<Engine::Bounds>& list,
                                                              const Exclusions& exclude) {
    // Returning before the child loop is what leaves out the whole subtree and not just this
    // object's box.
    if (!o || exclude.count(o) != 0) return list;
    const auto* renderer = o->GetComponent<Engine::Renderer>();
    // Failing this test drops only the object's own box. The loop below still visits its children,
    // so an enabled renderer under an object with a disabled one is collected.
    if (renderer && renderer->Enabled() && o->ActiveInHierarchy() &&
        !dynamic_cast<const Engine::ParticleSystemRenderer*>(renderer)) {
        // The list is never cleared, so one list can gather boxes over several calls.
        list.push_back(renderer->Bounds());
    }
    for (int i = 0, n = o->ChildCount(); i < n; ++i) GetBounds(o->ChildAt(i), list, exclude);
    return list;
}

std::vector<Engine::Bounds> SceneObjectExtensions::GetBounds(const SceneObject* o, const Exclusions& exclude) {
    std::vector<Engine::Bounds> list;
    GetBounds(o, list, exclude);
    return list;
}

Engine::Bounds SceneObjectExtensions::GetRenderBounds(const SceneObject& o, bool /*withChildren*/,
                                                      const Exclusions& exclude) {
    const auto boxes = GetBounds(&o, exclude);
    // Must come before the front() calls below, which are undefined on an empty vector. It is
    // reached when the subtree has no renderer that passes the filters, or when the object itself
    // is excluded.
    if (boxes.empty()) return Engine::Bounds(o.GetTransform()->Position(), glm::vec3(0));
    // Starts from the first box and not from zero, which would pull the world origin into the
    // result. Boxes spanning x 3..4 and 6..8 merge to 3..8, not 0..8.
    glm::vec3 min = boxes.front().Min();
    glm::vec3 max = boxes.front().Max();
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        // Works per component, so the merged corner can take x from one box and y from another.
        min = glm::min(min, boxes[i].Min());
        max = glm::max(max, boxes[i].Max());
    }
    return Engine::Bounds::FromMinMax(min, max);
}

}  // namespace Brannock
