/*
 * Keeps the shared list of enabled bodies and moves each through its object's Transform. Listing
 * and unlisting raise a shared generation, which tells TriggerContacts that the body it remembers
 * for a collider may be out of date.
 */
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// Pending moves belong to the original.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other), _isKinematic(other._isKinematic), _linearVelocity(other._linearVelocity) {}

Rigidbody::~Rigidbody() { Unlist(); }

glm::vec3 Rigidbody::Position() const { return GetTransform()->Position(); }

glm::quat Rigidbody::Rotation() const { return GetTransform()->Rotation(); }

void Rigidbody::Step(float dt) {
    Transform* t = GetTransform();
    if (_targetPosition) t->SetPosition(*_targetPosition);
    if (_targetRotation) t->SetRotation(*_targetRotation);
    // Cleared so that a requested move counts for one step.
    _targetPosition.reset();
    _targetRotation.reset();
    // Velocity adds to the pose just set: target x 5 with velocity 2 over 0.5 s ends at 6.
    if (!_isKinematic && _linearVelocity != glm::vec3(0)) t->SetPosition(t->Position() + _linearVelocity * dt);
}

void Rigidbody::OnEnable() {
    if (std::find(s_all.begin(), s_all.end(), this) == s_all.end()) s_all.push_back(this);
    ++s_generation;
}

void Rigidbody::OnDisable() { Unlist(); }

void Rigidbody::Unlist() {
    // Destruction after a disable erases nothing, so the generation stays.
    if (std::erase(s_all, this) > 0) ++s_generation;
}

void Rigidbody::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "isKinematic", _isKinematic);
    reader.Read(fields, "linearVelocity", _linearVelocity);
}

}  // namespace Engine
