#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Camera;
class RectTransform;

// Screen points on rect nodes: the camera's ray through the point meets the node's plane. Without
// a camera the screen point is taken as a world point (x, y, 0) looking along +z.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // Where the ray meets the node's plane, in world space; nothing when it runs along the plane.
    static std::optional<glm::vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                       const glm::vec2& screen,
                                                                       const Camera* camera);
    // The same point in the node's local space.
    static std::optional<glm::vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                       const glm::vec2& screen,
                                                                       const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screen,
                                             const Camera* camera);
};

}  // namespace Engine
