#pragma once

#include <glm/vec3.hpp>

#include "Engine/Physics/Collider.h"

namespace Engine {

// A capsule around centre along a local axis (direction 0 x, 1 y, 2 z): height is its whole
// length end to end; a height below twice the radius gives a sphere. The radius grows with the
// larger world scale across the axis, the height with the scale along it.
class CapsuleCollider final : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)

public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) = default;
    ~CapsuleCollider() override;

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
    float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        ShapeChanged();
    }
    int Direction() const { return _direction; }
    // Throws std::out_of_range outside 0..2.
    void SetDirection(int direction);

    // The ends of the core segment and the radius, in the world.
    void WorldSegment(glm::vec3& a, glm::vec3& b, float& radius) const;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Engine::Bounds Bounds() const override;
    ColliderShape WorldShape() const override;

    // Fields: those of Collider, center ([x, y, z]), radius, height, direction (0..2).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    glm::vec3 _center{0, 0, 0};
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

}  // namespace Engine
