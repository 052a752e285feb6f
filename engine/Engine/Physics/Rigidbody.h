#pragma once

#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

// A body moved by the physics step: a kinematic body only by MovePosition and MoveRotation, a
// dynamic one also by its linear velocity. There is no gravity and no collision response; bodies
// matter to triggers, which only report contacts in which a body takes part. The colliders of a
// body are those on its object and its children.
class Rigidbody final : public Behaviour {
    ENGINE_COMPONENT(Rigidbody)

public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    // World units per second; ignored by kinematic bodies.
    const glm::vec3& LinearVelocity() const { return _linearVelocity; }
    void SetLinearVelocity(const glm::vec3& velocity) { _linearVelocity = velocity; }

    // Where the body is now (its object's world pose); pending moves show only after the step.
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    // Where the next step puts the body (the last call before the step wins).
    void MovePosition(const glm::vec3& position) { _targetPosition = position; }
    void MoveRotation(const glm::quat& rotation) { _targetRotation = rotation; }

    // Applies the pending moves, then (dynamic bodies) the velocity over dt.
    void Step(float dt);

    // The listed bodies (enabled, on active objects), in the order they were enabled.
    static const std::vector<Rigidbody*>& All() { return s_all; }
    // Changes whenever a body is listed or unlisted.
    static long Generation() { return s_generation; }

    // Fields: isKinematic, linearVelocity ([x, y, z]).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    bool _isKinematic = false;
    glm::vec3 _linearVelocity{0, 0, 0};
    std::optional<glm::vec3> _targetPosition;
    std::optional<glm::quat> _targetRotation;

    static inline std::vector<Rigidbody*> s_all;
    static inline long s_generation = 0;
};

}  // namespace Engine
