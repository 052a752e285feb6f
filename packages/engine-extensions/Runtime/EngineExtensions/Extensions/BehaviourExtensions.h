/*
 * Forwards placement, parenting and layer changes from a script component to the node or scene
 * object it sits on. Placement and parent calls fetch the node through one private helper and hand
 * it to TransformExtensions, which does the actual work; layer calls go to the scene object
 * instead. No state is kept here, so each call acts on whatever node the component reports at that
 * moment. Because the functions are static, chaining is done by nesting, as in
 * SetLayer(SetPositionX(b, 2), 5, true), where the inner call runs first.
 */
#pragma once

#include <concepts>

#include <glm/vec3.hpp>

#include "Engine/Scene/Behaviour.h"
#include "EngineExtensions/Extensions/SceneObjectExtensions.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"

namespace Brannock {

// The position and scale setters of TransformExtensions on a script component's node, and its
// parent and layer. Each returns the component it was given, as its own type, for chaining.
class BehaviourExtensions {
public:
    // The class is just a named group of static functions; deleting the constructor stops anyone
    // from creating an instance.
    BehaviourExtensions() = delete;

    using Transform = Engine::Transform;

    // clang-format off
    template <std::derived_from<Engine::Behaviour> B> static B& SetPosition(B& b, const glm::vec3& p) { TE::SetPosition(Node(b), p); return b; }
    // Chosen over the vector form by argument count; both forward to the TransformExtensions
    // overload of the same shape.
    template <std::derived_from<Engine::Behaviour> B> static B& SetPosition(B& b, float x, float y, float z) { TE::SetPosition(Node(b), x, y, z); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetPositionX(B& b, float x) { TE::SetPositionX(Node(b), x); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetPositionY(B& b, float y) { TE::SetPositionY(Node(b), y); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetPositionZ(B& b, float z) { TE::SetPositionZ(Node(b), z); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetPositionXY(B& b, float x, float y) { TE::SetPositionXY(Node(b), x, y); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetPositionXZ(B& b, float x, float z) { TE::SetPositionXZ(Node(b), x, z); return b; }
    // Arguments follow the axis letters in the name: SetPositionYZ(b, 1, 2) passes 1 as y and 2 as
    // z. Both are plain floats, so a swapped pair still compiles.
    template <std::derived_from<Engine::Behaviour> B> static B& SetPositionYZ(B& b, float y, float z) { TE::SetPositionYZ(Node(b), y, z); return b; }

    // The local family mirrors the one above name for name, so a setter added to one usually needs
    // its twin here and in TransformExtensions.
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalPosition(B& b, const glm::vec3& p) { TE::SetLocalPosition(Node(b), p); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalPosition(B& b, float x, float y, float z) { TE::SetLocalPosition(Node(b), x, y, z); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalPositionX(B& b, float x) { TE::SetLocalPositionX(Node(b), x); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalPositionY(B& b, float y) { TE::SetLocalPositionY(Node(b), y); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalPositionZ(B& b, float z) { TE::SetLocalPositionZ(Node(b), z); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalPositionXY(B& b, float x, float y) { TE::SetLocalPositionXY(Node(b), x, y); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalPositionXZ(B& b, float x, float z) { TE::SetLocalPositionXZ(Node(b), x, z); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalPositionYZ(B& b, float y, float z) { TE::SetLocalPositionYZ(Node(b), y, z); return b; }

    // Scale comes in the local form alone; there is no counterpart to SetPosition for it here.
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalScale(B& b, const glm::vec3& s) { TE::SetLocalScale(Node(b), s); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalScale(B& b, float x, float y, float z) { TE::SetLocalScale(Node(b), x, y, z); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalScaleX(B& b, float x) { TE::SetLocalScaleX(Node(b), x); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalScaleY(B& b, float y) { TE::SetLocalScaleY(Node(b), y); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalScaleZ(B& b, float z) { TE::SetLocalScaleZ(Node(b), z); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalScaleXY(B& b, float x, float y) { TE::SetLocalScaleXY(Node(b), x, y); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalScaleXZ(B& b, float x, float z) { TE::SetLocalScaleXZ(Node(b), x, z); return b; }
    template <std::derived_from<Engine::Behaviour> B> static B& SetLocalScaleYZ(B& b, float y, float z) { TE::SetLocalScaleYZ(Node(b), y, z); return b; }
    // clang-format on

    // A new parent (null for none), keeping the world placement.
    template <std::derived_from<Engine::Behaviour> B>
    static B& SetParent(B& b, Transform* parent) {
        // The parent travels as a pointer, unlike the node itself, because null is a meaningful
        // value here.
        TE::SetNewParent(Node(b), parent);
        return b;
    }
    template <std::derived_from<Engine::Behaviour> B>
    static B& RemoveParent(B& b) {
        // Detaching has its own TransformExtensions call rather than going through SetParent with
        // null, so a change to one path does not reach the other.
        TE::RemoveParent(Node(b));
        return b;
    }
    // The object's layer, and with recursive its whole subtree's.
    template <std::derived_from<Engine::Behaviour> B>
    static B& SetLayer(B& b, int layer, bool recursive) {
        // The layer belongs to the scene object, not the transform, so Node is bypassed. Both
        // branches dereference GetSceneObject(), so the component must be attached to an object.
        if (recursive) {
            SceneObjectExtensions::SetLayerRecursive(*b.GetSceneObject(), layer);
        } else {
            // Children keep the layers they had; this touches the component's own object.
            b.GetSceneObject()->SetLayer(layer);
        }
        return b;
    }

private:
    using TE = TransformExtensions;
    // Precondition for the setters above: GetTransform() must not return null, as the result is
    // dereferenced unchecked. Taking the base type lets one helper serve each component type,
    // while the templates keep the caller's own type for the return value.
    static Transform& Node(const Engine::Behaviour& b) { return *b.GetTransform(); }
};

}  // namespace Brannock
