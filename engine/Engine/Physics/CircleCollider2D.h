#pragma once

#include "Engine/Physics/Collider2D.h"

namespace Engine {

// A circle around the offset; the radius grows with the larger of the x and y world scales.
class CircleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)

public:
    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;
    ~CircleCollider2D() override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    bool OverlapPoint(const glm::vec2& point) const override;
    Engine::Bounds Bounds() const override;

    // Fields: those of Collider2D and radius.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    float RadiusIn(const Frame& frame) const;

    float _radius = 0.5f;
};

}  // namespace Engine
