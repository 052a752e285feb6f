#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Math/Bounds.h"

namespace Engine {
class Camera;
}

namespace Brannock {

// Culling-mask edits and the visible world area of a 2D camera. The edits return the camera.
// An integer given to Add/RemoveCullingMask is a bit mask; one given to ContainsCullingMask is a
// layer index. A layer name no layer has stands for no bits.
class CameraExtensions {
public:
    CameraExtensions() = delete;

    using Camera = Engine::Camera;

    static Camera& AddCullingMask(Camera& camera, int bits);
    static Camera& AddCullingMask(Camera& camera, std::string_view layerName);
    static Camera& AddCullingMask(Camera& camera, const std::vector<int>& masks);
    static Camera& AddCullingMask(Camera& camera, const std::vector<std::string>& layerNames);
    static Camera& RemoveCullingMask(Camera& camera, int bits);
    static Camera& RemoveCullingMask(Camera& camera, std::string_view layerName);
    static Camera& RemoveCullingMask(Camera& camera, const std::vector<int>& masks);
    static Camera& RemoveCullingMask(Camera& camera, const std::vector<std::string>& layerNames);
    // The bit of layer (index mod 32) is set.
    static bool ContainsCullingMask(const Camera& camera, int layerIndex);
    static bool ContainsCullingMask(const Camera& camera, std::string_view layerName);

    // The world points at viewport (0, 0) on the near plane, (1, 1) on the far plane and (0, 1) at
    // depth 0; (0, 0, 0) unless the camera is orthographic with a size that is not zero.
    static glm::vec3 GetBottomLeftWorldPosition2D(const Camera& camera);
    static glm::vec3 GetUpperRightWorldPosition2D(const Camera& camera);
    static glm::vec3 GetUpperLeftWorldPosition2D(const Camera& camera);
    // (upper-right x − upper-left x, upper-left y − bottom-left y); (0, 0) under the same condition.
    static glm::vec2 GetWorldSize2D(const Camera& camera);
    // From the bottom-left corner point to the upper-right one (near to far in depth).
    static Engine::Bounds GetBounds(const Camera& camera);
    // The same between the safe area's corners (ScreenUtility::SafeAreaCorners), whatever the projection.
    static Engine::Bounds GetBoundsWithSafeArea(const Camera& camera);

private:
    static int MaskOf(std::string_view layerName);
    static bool HasArea2D(const Camera& camera);
};

}  // namespace Brannock
