#pragma once

#include "Engine/Physics/Collider2D.h"

namespace Engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A capsule filling a box of the given size around the offset: along its direction the ends are
// half circles whose diameter is the size across (a box too short for that is a circle).
class CapsuleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CapsuleCollider2D)

public:
    CapsuleCollider2D() = default;
    CapsuleCollider2D(const CapsuleCollider2D& other) = default;
    ~CapsuleCollider2D() override;

    const glm::vec2& Size() const { return _size; }
    void SetSize(const glm::vec2& size) { _size = size; }
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction) { _direction = direction; }

    bool OverlapPoint(const glm::vec2& point) const override;
    Engine::Bounds Bounds() const override;

    // Fields: those of Collider2D, size ([w, h]) and direction (0 vertical, 1 horizontal).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    glm::vec2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace Engine
