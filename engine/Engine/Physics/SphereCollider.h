#pragma once

#include <glm/vec3.hpp>

#include "Engine/Physics/Collider.h"

namespace Engine {

// A sphere around centre; the radius grows with the largest world scale of the object.
class SphereCollider final : public Collider {
    ENGINE_COMPONENT(SphereCollider)

public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;
    ~SphereCollider() override;

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) {
        _center = center;
        ShapeChanged();
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }

    // The centre and radius in the world.
    glm::vec3 WorldCenter() const;
    float WorldRadius() const;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Engine::Bounds Bounds() const override;
    ColliderShape WorldShape() const override;

    // Fields: those of Collider, center ([x, y, z]) and radius.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    glm::vec3 _center{0, 0, 0};
    float _radius = 0.5f;
};

}  // namespace Engine
