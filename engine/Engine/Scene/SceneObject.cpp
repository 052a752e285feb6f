/*
 * Gives scene objects their public operations and leaves state changes with lifecycle effects to
 * the current SceneManager. Creation, activation and attaching components are forwarded there,
 * while searches and hierarchy queries walk the Transform links directly. An object is usable only
 * after the manager's NewObject has given it a Transform.
 */
#include "Engine/Scene/SceneObject.h"

#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

SceneObject::SceneObject(Key, std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() {
    // Last added first, the transform last: a component may still look at its object.
    while (!_components.empty()) _components.pop_back();
}

SceneObject* SceneObject::Create(const std::string& name) {
    auto& m = SceneManager::Current();
    return m.NewObject(m.TargetScene(), name, nullptr);
}

SceneObject* SceneObject::Create(const std::string& name, Transform* parent) {
    // The object starts as a root of the target scene and is then reparented, unlike a direct
    // NewObject call with a parent.
    SceneObject* o = Create(name);
    if (parent) o->GetTransform()->SetParent(parent, false);
    return o;
}

namespace {
SceneObject* FindByName(SceneObject& o, std::string_view name) {
    // An inactive object hides its whole branch, so the search yields only objects active in the
    // hierarchy.
    if (!o.ActiveSelf()) return nullptr;
    if (o.Name() == name) return &o;
    for (int i = 0, n = o.ChildCount(); i < n; ++i) {
        if (auto* f = FindByName(*o.ChildAt(i), name)) return f;
    }
    return nullptr;
}

SceneObject* FindInScene(const Engine::Scene& scene, std::string_view nameOrPath) {
    auto slash = nameOrPath.find('/');
    for (auto* root : scene.GetRootSceneObjects()) {
        if (slash == std::string_view::npos) {
            if (auto* f = FindByName(*root, nameOrPath)) return f;
            continue;
        }
        // For "Ship/Deck/Door" the slash is at 4: the root must be named "Ship", and "Deck/Door"
        // is looked up below it.
        if (root->Name() != nameOrPath.substr(0, slash)) continue;
        if (auto* t = root->GetTransform()->Find(nameOrPath.substr(slash + 1))) {
            SceneObject* o = t->GetSceneObject();
            // An inactive match does not end the search; another root of the same name may hold an
            // active one.
            if (o->ActiveInHierarchy()) return o;
        }
    }
    return nullptr;
}
}  // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    auto& m = SceneManager::Current();
    // "/Ship" becomes "Ship" and is then searched at any depth, not only among the roots.
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    for (int i = 0; i < m.SceneCount(); ++i) {
        if (auto* f = FindInScene(*m.GetSceneAt(i), nameOrPath)) return f;
    }
    // The persistent scene is searched last and is not created just for a lookup.
    return m._persistent ? FindInScene(*m._persistent, nameOrPath) : nullptr;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("A layer must be in the range [0...31]; got " + std::to_string(layer) + ".");
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    // _activeSelf must not be set here, because the manager compares it too and would then skip
    // the hooks.
    if (_activeSelf == active) return;
    SceneManager::Of(*this).SetActive(*this, active);
}

bool SceneObject::ActiveInHierarchy() const {
    // The walk starts at the object itself, so one inactive link anywhere up to the root makes the
    // result false.
    for (const Transform* t = _transform; t; t = t->Parent()) {
        if (!t->GetSceneObject()->_activeSelf) return false;
    }
    return true;
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const auto* info = TypeRegistry::Find<Component>(typeName);
    if (!info) {
        Debug::LogError("AddComponent on '" + Name() + "': no component type is registered as '" +
                            std::string(typeName) + "'.",
                        this);
        return nullptr;
    }
    // This can also yield null, when the object is being destroyed or a hook destroys the new
    // component at once.
    return Attach(info->factory());
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    for (auto& c : _components) {
        // The dynamic type is compared, so the name of a base class finds nothing. Among several
        // matches, the one added first is returned.
        std::type_index type(typeid(*c));
        if (TypeRegistry::NameOf(type) == typeName || TypeRegistry::FullNameOf(type) == typeName) return c.get();
    }
    return nullptr;
}

Component* SceneObject::GetComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return _components[static_cast<std::size_t>(index)].get();
}

int SceneObject::ChildCount() const { return _transform->ChildCount(); }

SceneObject* SceneObject::ChildAt(int index) const { return _transform->GetChild(index)->GetSceneObject(); }

SceneObject* SceneObject::ParentObject() const {
    Transform* p = _transform->Parent();
    return p ? p->GetSceneObject() : nullptr;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    return SceneManager::Of(*this).Attach(*this, std::move(component));
}

}  // namespace Engine
