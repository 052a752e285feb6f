#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Ray.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class ITriggerHandler;
class Rigidbody;
class Transform;
class TriggerContacts;

// A 3D collider placed by its object's transform. Enabled colliders of active objects are listed
// for the queries (Physics::RaycastAll) and for trigger volumes, in the order they were enabled.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) {
        if (trigger != _isTrigger) ++s_changes;
        _isTrigger = trigger;
    }

    // Where the ray enters the shape within maxDistance; a ray starting inside it does not hit.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // The world box around the shape.
    virtual Engine::Bounds Bounds() const = 0;
    // The shape in the world, for the overlap tests.
    virtual ColliderShape WorldShape() const = 0;

    // The listed colliders, in the order they were enabled.
    static const std::vector<Collider*>& All() { return s_all; }

    // Fields: isTrigger.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), _isTrigger(other._isTrigger) {}

    // The shape's own fields changed: the world shape kept for the trigger contacts is stale.
    void ShapeChanged() {
        _shape.stale = true;
        ++s_changes;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class TriggerContacts;

    void Unlist();

    bool _isTrigger = false;
    // The nearest body on this object or above, as last looked up; looked up again when bodies or
    // the hierarchy changed since (Rigidbody::Generation).
    Ref<Rigidbody> _body;
    long _bodyGeneration = -1;
    // Counts the disables: a contact found before one is over, even when the collider is enabled
    // again before the next step.
    unsigned _enabledSpan = 0;

    // The world shape and its box, kept while the placement (Transform::WorldVersion) and the
    // shape's fields stay the same.
    struct KeptShape {
        // The collider's own, which it keeps for life.
        const Transform* transform = nullptr;
        ColliderShape shape;
        glm::vec3 min{0, 0, 0};
        glm::vec3 max{0, 0, 0};
        unsigned worldVersion = 0;
        bool stale = true;
    };
    KeptShape _shape;
    // The trigger handlers among the object's components with their indices, as of the object's
    // ComponentsVersion.
    struct Handler {
        int index;
        ITriggerHandler* handler;
    };
    std::vector<Handler> _handlers;
    unsigned _handlersVersion = 0;
    bool _handlersBuilt = false;

    static inline std::vector<Collider*> s_all;
    // Counts the changes of the list, of trigger flags and of shapes' fields: while it stands, the
    // trigger contacts need look only at the placements of the colliders they know.
    static inline unsigned long s_changes = 0;
};

}  // namespace Engine
