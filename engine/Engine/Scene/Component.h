#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Behaviour;
class ReferenceMap;
class SceneObject;
class TemplateReader;
class Transform;

// Something attached to a SceneObject. Concrete components put ENGINE_COMPONENT(Type) in their
// class body (it provides the clone used by Instantiate).
class Component : public Object {
public:
    ~Component() override;

    // The owning object; null only before the component is attached.
    SceneObject* GetSceneObject() const { return _owner; }
    Transform* GetTransform() const;

    // A component shares its object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Cancelled when this component is destroyed.
    CancellationToken GetCancellationTokenOnDestroy();

    // A copy of this component, not yet attached (ENGINE_COMPONENT provides it).
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // After cloning: repoint Ref fields that target the cloned subtree (map.Remap(_a, _b, ...)).
    // Overrides call their base's version first.
    virtual void RemapReferences(const ReferenceMap& map);
    // Reads this component's fields from a template or scene; references resolve through the reader.
    virtual void ReadFields(const nlohmann::json& fields, TemplateReader& reader);

    // Which of a behaviour's fixed, frame and late hooks its type overrides (FrameHook bits), so
    // that a frame calls it only in those passes. ENGINE_COMPONENT answers for its type; anything
    // else counts as having all three.
    virtual unsigned FrameHooks() const;

    // This object or an ancestor got a new parent.
    virtual void OnTransformParentChanged() {}
    // A child was added to or removed from this object.
    virtual void OnTransformChildrenChanged() {}

protected:
    Component() = default;
    // A copy is unattached and has its own identity and destruction token.
    Component(const Component& other);

private:
    friend class SceneManager;
    friend class SceneObject;
    SceneObject* _owner = nullptr;
    std::unique_ptr<CancellationTokenSource> _destroyToken;
};

enum FrameHook : unsigned {
    FixedUpdateHook = 1u << 0,
    UpdateHook = 1u << 1,
    LateUpdateHook = 1u << 2,
    AllFrameHooks = FixedUpdateHook | UpdateHook | LateUpdateHook,
};

namespace detail {
// A hook named through a behaviour type is Behaviour's own unless the type or a base between
// overrides it.
constexpr bool Overrides(void (Behaviour::*)()) { return false; }
template <class C>
constexpr bool Overrides(void (C::*)()) {
    return true;
}
}  // namespace detail

}  // namespace Engine

// The hooks are named inside the component's own class, where even protected ones are reachable.
// A type derived without the macro of its own answers for all hooks.
#define ENGINE_COMPONENT_FRAME_HOOKS(Type)                                                         \
    unsigned FrameHooks() const override {                                                         \
        if (typeid(*this) != typeid(Type)) return ::Engine::AllFrameHooks;                         \
        return [](const auto* self) -> unsigned {                                                  \
            using Self = std::remove_cvref_t<decltype(*self)>;                                     \
            if constexpr (std::is_base_of_v<::Engine::Behaviour, Self>) {                          \
                return (::Engine::detail::Overrides(&Self::FixedUpdate) ? ::Engine::FixedUpdateHook : 0u) | \
                       (::Engine::detail::Overrides(&Self::Update) ? ::Engine::UpdateHook : 0u) |  \
                       (::Engine::detail::Overrides(&Self::LateUpdate) ? ::Engine::LateUpdateHook : 0u); \
            } else {                                                                               \
                return 0u;                                                                         \
            }                                                                                      \
        }(this);                                                                                   \
    }

// Inside the class body of every concrete component. Leaves the access at private.
#define ENGINE_COMPONENT(Type)                                                   \
public:                                                                          \
    std::unique_ptr<::Engine::Component> CloneComponent() const override {       \
        return std::make_unique<Type>(*this);                                    \
    }                                                                            \
    ENGINE_COMPONENT_FRAME_HOOKS(Type)                                           \
                                                                                 \
private:

// For components that cannot be copied: Instantiate logs an error and leaves them out of the clone.
#define ENGINE_COMPONENT_NOT_CLONEABLE(Type)                                     \
public:                                                                          \
    std::unique_ptr<::Engine::Component> CloneComponent() const override {       \
        ::Engine::ThrowNotCloneable(#Type);                                      \
    }                                                                            \
    ENGINE_COMPONENT_FRAME_HOOKS(Type)                                           \
                                                                                 \
private:

namespace Engine {
[[noreturn]] void ThrowNotCloneable(const char* typeName);
}

// The member templates above need SceneObject.
#include "Engine/Scene/SceneObject.h"
