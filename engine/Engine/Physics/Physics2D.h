#pragma once

#include <limits>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Math/Ray.h"
#include "Engine/Physics/RaycastHit2D.h"

namespace Engine {

class Collider2D;

// Queries over the listed 2D colliders (enabled, on active objects) whose object's layer is in the
// mask. Point queries answer nearest the camera first: by increasing world z (cameras look along
// +z), colliders of equal z in the order they were enabled.
class Physics2D {
public:
    static constexpr int AllLayers = ~0;

    // Fills results with the nearest overlapping colliders (as many as fit) and answers how many.
    static int OverlapPointNonAlloc(const glm::vec2& point, std::span<Collider2D*> results, int layerMask = AllLayers);
    // The nearest overlapping collider, or null.
    static Collider2D* OverlapPoint(const glm::vec2& point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point, int layerMask = AllLayers);

    // Every collider whose shape the ray passes through in its plane, within distance along the
    // ray, nearest first. A ray parallel to a collider's plane misses it.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray,
                                                           float distance = std::numeric_limits<float>::infinity(),
                                                           int layerMask = AllLayers);
    // The first of those (the nearest; of equal distances the first listed), without a list; its
    // collider is null when the ray meets none.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
                                           int layerMask = AllLayers);

private:
    static void CollectOverlaps(const glm::vec2& point, int layerMask);
    template <class OnHit>
    static void IntersectRay(const Ray& ray, float distance, int layerMask, OnHit onHit);
};

}  // namespace Engine
