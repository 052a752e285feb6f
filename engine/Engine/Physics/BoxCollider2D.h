#pragma once

#include "Engine/Physics/Collider2D.h"

namespace Engine {

// A rectangle of the given size around the offset, in local units.
class BoxCollider2D final : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)

public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) = default;
    ~BoxCollider2D() override;

    const glm::vec2& Size() const { return _size; }
    void SetSize(const glm::vec2& size) { _size = size; }

    bool OverlapPoint(const glm::vec2& point) const override;
    Engine::Bounds Bounds() const override;

    // Fields: those of Collider2D and size ([w, h]).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    glm::vec2 _size{1, 1};
};

}  // namespace Engine
