/*
 * Sets world or local placement through a component's transform and hands back the same reference,
 * so calls can be chained without losing the derived type. The templates accept only types derived
 * from Engine::Component, and they dereference the transform unchecked, so the component must have
 * one.
 */
#pragma once

#include <concepts>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Geartide {

// Placement of a component's node in one call; each returns the component, as its own type.
class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    template <std::derived_from<Engine::Component> C>
    static C& SetRotation(C& component, const glm::quat& rotation) {
        component.GetTransform()->SetRotation(rotation);
        return component;
    }
    template <std::derived_from<Engine::Component> C>
    static C& SetPositionAndRotation(C& component, const glm::vec3& position, const glm::quat& rotation) {
        component.GetTransform()->SetPositionAndRotation(position, rotation);
        return component;
    }
    template <std::derived_from<Engine::Component> C>
    static C& SetLocalPositionAndRotation(C& component, const glm::vec3& localPosition,
                                          const glm::quat& localRotation) {
        // Local position and local rotation go through two separate setters here, unlike the world
        // version above, which makes a single call.
        Engine::Transform& t = *component.GetTransform();
        t.SetLocalPosition(localPosition);
        t.SetLocalRotation(localRotation);
        return component;
    }
};

}  // namespace Geartide
