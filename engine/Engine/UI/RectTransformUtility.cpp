/*
 * Takes a screen point to a rect node in three stages, each built on the one before: the world
 * point on the node's plane, the same point in local space, and the test against the rect's edges.
 * A ray that misses the plane gives nullopt in the first stage, which the second passes on and the
 * last turns into false.
 */
#include "Engine/UI/RectTransformUtility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "Engine/Math/Ray.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

std::optional<glm::vec3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                  const glm::vec2& screen,
                                                                                  const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(glm::vec3(screen, 0))
                           : Ray(glm::vec3(screen, -100), glm::vec3(0, 0, 1));
    const Transform& node = *rect.GetTransform();
    const glm::vec3 normal = node.Forward();
    const float along = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane has a dot product close to zero, and the division below
    // would blow up.
    if (std::fabs(along) < 1e-6f) return std::nullopt;
    // Signed distance along the ray. Without a camera, a node at z 5 facing +z gives (5 + 100) / 1
    // = 105.
    const float distance = glm::dot(node.Position() - ray.origin, normal) / along;
    return ray.GetPoint(distance);
}

std::optional<glm::vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                  const glm::vec2& screen,
                                                                                  const Camera* camera) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screen, camera);
    if (!world) return std::nullopt;
    // Dropping z loses nothing but rounding, as the point lies in the node's own plane.
    return glm::vec2(rect.GetTransform()->InverseTransformPoint(*world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screen,
                                                        const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screen, camera);
    if (!local) return false;
    const Engine::Rect r = rect.Rect();
    // Both edges count as inside: x -50 with width 100 accepts -50 through 50.
    return local->x >= r.x && local->x <= r.x + r.width && local->y >= r.y && local->y <= r.y + r.height;
}

}  // namespace Engine
