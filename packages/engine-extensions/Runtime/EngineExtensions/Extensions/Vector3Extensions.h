#pragma once

#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Brannock {

// Copies of 3D float vectors with coordinates replaced or scaled; the input is never changed.
class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    static void Deconstruct(const glm::vec3& v, float& x, float& y, float& z) {
        x = v.x;
        y = v.y;
        z = v.z;
    }
    static glm::vec3 SetX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 SetY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 SetZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    static glm::vec3 Abs(glm::vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
    static glm::vec3 ScaleTo(glm::vec3 v, float factor) { return v * factor; }
    // x and y multiplied, z kept.
    static glm::vec3 ScaleTo(glm::vec3 v, const glm::vec2& factors) { return {v.x * factors.x, v.y * factors.y, v.z}; }
    static glm::vec3 ScaleTo(glm::vec3 v, const glm::vec3& factors) { return v * factors; }
    static glm::vec3 ScaleXTo(glm::vec3 v, float factor) { return {v.x * factor, v.y, v.z}; }
    static glm::vec3 ScaleYTo(glm::vec3 v, float factor) { return {v.x, v.y * factor, v.z}; }
    static glm::vec3 ScaleZTo(glm::vec3 v, float factor) { return {v.x, v.y, v.z * factor}; }
    // Each coordinate to the nearest integer, exact halves to the even neighbour.
    static glm::ivec3 RoundToInt(glm::vec3 v) {
        return {static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y)),
                static_cast<int>(std::nearbyint(v.z))};
    }
};

}  // namespace Brannock
