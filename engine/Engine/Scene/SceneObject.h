#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/CachedCast.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Scene;
class Transform;

// An object in a scene: name, layer, tag, active flag, a Transform (always its first component)
// and the other components, which it owns. Its scene owns it.
class SceneObject final : public Object {
    struct Key {
        explicit Key() = default;
    };

public:
    // Made by SceneManager only; use Create.
    SceneObject(Key, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    // A new root object in the active scene (throws std::logic_error when no scene is active).
    static SceneObject* Create(const std::string& name = "New Game Object");
    // A new object under parent (in parent's scene), at the parent's origin.
    static SceneObject* Create(const std::string& name, Transform* parent);
    // The first active object with this name or path ("A/B/C" from a root) in the loaded scenes.
    static SceneObject* Find(std::string_view nameOrPath);

    int Layer() const { return _layer; }
    // Throws std::out_of_range outside 0..31.
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);
    bool ActiveInHierarchy() const;

    Transform* GetTransform() const { return _transform; }
    Engine::Scene& Scene() const { return *_scene; }

    // Adds a component; Awake/OnEnable run at once when the object is active. Null when the
    // component was destroyed by its own Awake/OnEnable.
    template <class T, class... A>
    T* AddComponent(A&&... args);
    // By registered type name; logs an error and answers null when the name is unknown.
    Component* AddComponent(std::string_view typeName);

    // The first component that is a T (a class or an interface).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // By registered short or full type name.
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object, then its children depth first; inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int index) const;
    // Changes whenever a component is added or removed, so that lists built from the components
    // can be kept until then.
    unsigned ComponentsVersion() const { return _componentsVersion; }

    // Hierarchy walks for the templates above (children in order, parent or null).
    int ChildCount() const;
    SceneObject* ChildAt(int index) const;
    SceneObject* ParentObject() const;

private:
    friend class SceneManager;
    friend class Scene;
    friend class Transform;
    friend class SceneBuilder;
    friend class SceneCloner;

    Component* Attach(std::unique_ptr<Component> component);
    // Pre-order walk; f answers false to stop.
    template <class T, class F>
    static bool CollectInChildren(const SceneObject& o, bool includeInactive, bool active, F& f);

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Engine::Scene* _scene = nullptr;
    std::size_t _sceneIndex = 0;
    int _layer = 0;
    unsigned _componentsVersion = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    // While a template or clone is being built its lifecycle waits until the whole tree exists.
    bool _deferActivation = false;
};

template <class T, class... A>
T* SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has a Transform");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* typed = c.get();
    return Attach(std::move(c)) ? typed : nullptr;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : _components) {
        if (auto* t = CachedCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components) {
        if (auto* t = CachedCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T, class F>
bool SceneObject::CollectInChildren(const SceneObject& o, bool includeInactive, bool active, F& f) {
    if (!includeInactive && !active) return true;
    for (auto& c : o._components) {
        if (auto* t = CachedCast<T>(c.get())) {
            if (!f(t)) return false;
        }
    }
    for (int i = 0, n = o.ChildCount(); i < n; ++i) {
        const SceneObject& child = *o.ChildAt(i);
        if (!CollectInChildren<T>(child, includeInactive, active && child._activeSelf, f)) return false;
    }
    return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto take = [&](T* t) {
        found = t;
        return false;
    };
    CollectInChildren<T>(*this, includeInactive, ActiveInHierarchy(), take);
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto add = [&](T* t) {
        out.push_back(t);
        return true;
    };
    CollectInChildren<T>(*this, includeInactive, ActiveInHierarchy(), add);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->ParentObject()) {
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const SceneObject* o = this; o; o = o->ParentObject()) {
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        for (auto* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

// Component's shortcuts to its object.
template <class T>
T* Component::GetComponent() const {
    return _owner ? _owner->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _owner ? _owner->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner ? _owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _owner ? _owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _owner ? _owner->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Engine
