#pragma once

#include <glm/vec3.hpp>

#include "Engine/Physics/Collider.h"

namespace Engine {

// A box of the given size around centre, in local units (rotated and scaled with the object).
class BoxCollider final : public Collider {
    ENGINE_COMPONENT(BoxCollider)

public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;
    ~BoxCollider() override;

    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) {
        _center = center;
        ShapeChanged();
    }
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) {
        _size = size;
        ShapeChanged();
    }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Engine::Bounds Bounds() const override;
    ColliderShape WorldShape() const override;

    // Fields: those of Collider, center and size ([x, y, z]).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    glm::vec3 _center{0, 0, 0};
    glm::vec3 _size{1, 1, 1};
};

}  // namespace Engine
