/*
 * Copies a live object tree in two passes. CloneNode first duplicates objects and components and
 * notes each pair of original and clone in the ReferenceMap; then Clone sets the placement, lets
 * each cloned component remap its references with the finished map, and wakes the root. The order
 * matters: a reference can point to a part of the tree that is copied later, and woken components
 * should already see their own copies.
 */
#include "Engine/Scene/SceneCloner.h"

#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GuardedCall.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

SceneObject* SceneCloner::CloneNode(const SceneObject& original, Scene& scene, Transform* parent, ReferenceMap& map,
                                    std::vector<Ref<Component>>& clones) {
    SceneManager& m = SceneManager::Current();
    SceneObject* o = m.NewObject(scene, original.Name(), parent);
    // Clone passes no parent for the top object, so the whole copy stays asleep until
    // FinishDeferred.
    if (!parent) o->_deferActivation = true;
    o->_layer = original._layer;
    o->_tag = original._tag;
    o->_activeSelf = original._activeSelf;
    const Transform* from = original.GetTransform();
    Transform* to = o->GetTransform();
    to->AssignLocal(from->_localPosition, from->_localRotation, from->_localScale);
    map.Add(&original, o);
    map.Add(from, to);

    // Starts at 1 because the new object already has its Transform, which was filled in above.
    for (int i = 1, n = original.ComponentCount(); i < n; ++i) {
        const Component* c = original.GetComponentAt(i);
        std::unique_ptr<Component> copy;
        try {
            copy = c->CloneComponent();
        } catch (const std::exception& e) {
            Debug::LogError("Instantiate of '" + original.Name() + "' leaves out its " + TypeRegistry::NameOf(*c) +
                                ": " + e.what(),
                            c);
            // The component left out has no map entry, and the rest of the object is still copied.
            continue;
        }
        Component* added = m.Attach(*o, std::move(copy));
        if (!added) continue;
        map.Add(c, added);
        clones.emplace_back(added);
    }
    // The count is taken first: cloning under the original must not copy the copy.
    const int childCount = original.ChildCount();
    for (int i = 0; i < childCount; ++i) CloneNode(*original.ChildAt(i), scene, to, map, clones);
    return o;
}

// A given position wins over worldPositionStays and requires a rotation as well.
SceneObject* SceneCloner::Clone(const SceneObject& original, Transform* parent, bool worldPositionStays,
                                const glm::vec3* position, const glm::quat* rotation, ReferenceMap* mapOut) {
    if (original.IsDestroyed()) throw std::invalid_argument("Cannot instantiate a destroyed object.");
    SceneManager& m = SceneManager::Current();
    Scene* scene = parent ? &parent->GetSceneObject()->Scene() : &m.TargetScene();
    SceneManager::Scope scope(m);

    ReferenceMap localMap;
    ReferenceMap& map = mapOut ? *mapOut : localMap;
    std::vector<Ref<Component>> clones;
    SceneObject* root = CloneNode(original, *scene, nullptr, map, clones);
    root->SetName(original.Name() + "(Clone)");

    const Transform* from = original.GetTransform();
    Transform* t = root->GetTransform();
    if (position) {
        if (parent) t->Relink(parent, false);
        t->SetPosition(*position);
        t->SetRotation(*rotation);
    } else if (!parent) {
        t->AssignLocal(from->Position(), from->Rotation());
    } else if (!worldPositionStays) {
        // The local values copied by CloneNode now count from the new parent: a local x of 2 under
        // a parent at 10 ends at 12, if that parent is neither rotated nor scaled.
        t->Relink(parent, false);
    } else {
        // World values are set while the clone has no parent, so linking can keep them: world x 5
        // under such a parent at 10 becomes local -5.
        t->AssignLocal(from->Position(), from->Rotation(), from->LossyScale());
        t->Relink(parent, true);
    }

    for (auto& ref : clones) {
        if (auto* c = ref.Get()) {
            GuardedCall([&] { c->RemapReferences(map); }, c);
        }
    }
    // The Ref turns null if the clone is destroyed while waking.
    Ref<SceneObject> result(root);
    m.FinishDeferred({root});
    if (parent) m.NotifyChildrenChanged(parent);
    return result.Get();
}

}  // namespace Engine
