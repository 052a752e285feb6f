#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// An axis-aligned box: a centre and half-extents.
struct Bounds {
    glm::vec3 center{0, 0, 0};
    glm::vec3 extents{0, 0, 0};

    constexpr Bounds() = default;
    // Like the engine the game came from, the second argument is the full size.
    Bounds(const glm::vec3& center, const glm::vec3& size) : center(center), extents(size * 0.5f) {}

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        Bounds b;
        b.SetMinMax(min, max);
        return b;
    }

    glm::vec3 Size() const { return extents * 2.0f; }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }

    void SetMinMax(const glm::vec3& min, const glm::vec3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    void Encapsulate(const glm::vec3& point) { SetMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
