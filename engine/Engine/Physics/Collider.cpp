/*
 * Maintains the shared list of enabled 3D colliders, which RaycastAll walks, and raises s_changes
 * when the list, a parent or a collider's fields change.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"

namespace Engine {

// The list holds raw pointers, so a dying collider must leave it.
Collider::~Collider() { Unlist(); }

void Collider::OnEnable() {
    if (std::find(s_all.begin(), s_all.end(), this) == s_all.end()) {
        s_all.push_back(this);
        ++s_changes;
    }
}

void Collider::OnDisable() {
    ++_enabledSpan;
    Unlist();
}

void Collider::OnTransformParentChanged() {
    // Under a new parent a different body may be the nearest, so the kept lookup is marked out of
    // date.
    _bodyGeneration = -1;
    ++s_changes;
}

void Collider::Unlist() {
    if (std::erase(s_all, this) > 0) ++s_changes;
}

void Collider::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "isTrigger", _isTrigger);
    // A subclass reads its shape's fields after this.
    ShapeChanged();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    if (ray.direction == glm::vec3(0)) return hits;
    for (Collider* c : Collider::All()) {
        // The shift binds tighter than the &, so this tests the single bit of the object's layer.
        if ((static_cast<unsigned>(layerMask) >> c->GetSceneObject()->Layer() & 1u) == 0) continue;
        RaycastHit hit;
        if (c->Raycast(ray, maxDistance, hit)) hits.push_back(hit);
    }
    return hits;
}

}  // namespace Engine
