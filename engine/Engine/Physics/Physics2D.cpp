/*
 * Answers point and ray queries by walking the listed 2D colliders and asking those in the layer
 * mask whether they cover a point. Point queries gather their finds in one shared scratch list,
 * sorted by depth, and copy from it. Ray queries first turn the ray into a point on each
 * collider's plane.
 */
#include "Engine/Physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/StableSort.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {
struct Candidate {
    float depth;
    Collider2D* collider;
};
// Reused by every point query, so that steady queries do not allocate.
std::vector<Candidate>& Scratch() {
    // Shared by all callers: its contents last only until the next CollectOverlaps, and two
    // threads must not query at once.
    static std::vector<Candidate> scratch;
    return scratch;
}

bool InMask(const Collider2D& c, int layerMask) {
    return (static_cast<unsigned>(layerMask) >> c.GetSceneObject()->Layer() & 1u) != 0;
}
}  // namespace

void Physics2D::CollectOverlaps(const glm::vec2& point, int layerMask) {
    auto& found = Scratch();
    found.clear();
    for (Collider2D* c : Collider2D::All()) {
        if (InMask(*c, layerMask) && c->OverlapPoint(point)) found.push_back({c->Depth(), c});
    }
    // The sort has to be stable, since colliders of equal depth must stay in the order they were
    // enabled.
    StableSortInPlace(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.depth < b.depth; });
}

int Physics2D::OverlapPointNonAlloc(const glm::vec2& point, std::span<Collider2D*> results, int layerMask) {
    CollectOverlaps(point, layerMask);
    const auto& found = Scratch();
    // When results is too short the farthest colliders are left out; when it is too long the
    // entries past n are not touched.
    const std::size_t n = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = found[i].collider;
    return static_cast<int>(n);
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, int layerMask) {
    Collider2D* result = nullptr;
    // A span over one local is enough, because the nearest collider comes first.
    return OverlapPointNonAlloc(point, std::span<Collider2D*>(&result, 1), layerMask) ? result : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, int layerMask) {
    CollectOverlaps(point, layerMask);
    std::vector<Collider2D*> out;
    out.reserve(Scratch().size());
    for (const auto& c : Scratch()) out.push_back(c.collider);
    return out;
}

template <class OnHit>
void Physics2D::IntersectRay(const Ray& ray, float distance, int layerMask, OnHit onHit) {
    // Such a ray never crosses a plane of constant z, and the division below would be by zero.
    if (ray.direction.z == 0) return;
    for (Collider2D* c : Collider2D::All()) {
        if (!InMask(*c, layerMask)) continue;
        // From z -10 with direction z 0.5, a collider at z 0 is reached at t = 20.
        const float t = (c->Depth() - ray.origin.z) / ray.direction.z;
        // Drops planes behind the origin; written as a negation so that a NaN is dropped too.
        if (!(t >= 0) || t > distance) continue;
        const glm::vec3 p = ray.GetPoint(t);
        if (c->OverlapPoint(glm::vec2(p))) onHit(RaycastHit2D{c, glm::vec2(p), t});
    }
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    IntersectRay(ray, distance, layerMask, [&](const RaycastHit2D& hit) { hits.push_back(hit); });
    StableSortInPlace(hits.begin(), hits.end(),
                      [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    RaycastHit2D nearest;
    IntersectRay(ray, distance, layerMask, [&](const RaycastHit2D& hit) {
        // The strict comparison keeps the first listed of equal distances, matching the head of
        // the sorted list from GetRayIntersectionAll.
        if (!nearest.collider || hit.distance < nearest.distance) nearest = hit;
    });
    return nearest;
}

}  // namespace Engine
