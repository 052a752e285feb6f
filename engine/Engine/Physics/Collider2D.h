#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

// A 2D collider: a shape in the x-y plane of its object, at the object's world z, placed by the
// object's transform (rotation and scale projected onto that plane) and moved by offset. Enabled
// colliders of active objects are listed for the 2D queries (Physics2D) in the order they were
// enabled; triggers are listed and found like the others.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    const glm::vec2& Offset() const { return _offset; }
    void SetOffset(const glm::vec2& offset) { _offset = offset; }
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // Whether the shape covers the world point (x, y); edges count as inside.
    virtual bool OverlapPoint(const glm::vec2& point) const = 0;
    // The world box around the shape (zero depth, at the object's world z).
    virtual Engine::Bounds Bounds() const = 0;
    // World z of the shape: what orders point queries, nearest (smallest) first.
    float Depth() const;

    // The listed colliders, in the order they were enabled.
    static const std::vector<Collider2D*>& All() { return s_all; }

    // Fields: offset ([x, y]), isTrigger.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other) : Behaviour(other), _offset(other._offset), _isTrigger(other._isTrigger) {}

    void OnEnable() override;
    void OnDisable() override;

    // The shape's centre and its local axes (x and y columns of the world matrix) in the plane.
    struct Frame {
        glm::vec2 centre;
        glm::vec2 axisX;
        glm::vec2 axisY;
    };
    Frame WorldFrame() const;

private:
    void Unlist();

    glm::vec2 _offset{0, 0};
    bool _isTrigger = false;

    static inline std::vector<Collider2D*> s_all;
};

}  // namespace Engine
