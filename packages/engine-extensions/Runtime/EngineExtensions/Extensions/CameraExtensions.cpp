/*
 * Edits a camera's culling mask bit by bit and turns viewport corners into world points, sizes and
 * bounds. The name and list overloads reduce to the two integer overloads, which are the ones that
 * write the mask. The 2D corner functions share one guard and feed the size and bounds functions,
 * while the safe-area bounds query the camera directly.
 */
#include "EngineExtensions/Extensions/CameraExtensions.h"

#include <cmath>
#include <limits>

#include "Engine/Math/LayerMask.h"
#include "Engine/Rendering/Camera.h"
#include "EngineExtensions/Screen/ScreenUtility.h"

namespace Brannock {

using Engine::Camera;

// Layer 5 gives 1u << 5 = 32. An unknown name gives 0, which makes adding or removing it a no-op
// and a containment test false. The shift is unsigned so that layer 31 can use the top bit.
int CameraExtensions::MaskOf(std::string_view layerName) {
    const int layer = Engine::LayerMask::NameToLayer(layerName);
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

Camera& CameraExtensions::AddCullingMask(Camera& camera, int bits) {
    camera.SetCullingMask(camera.CullingMask() | bits);
    return camera;
}
Camera& CameraExtensions::AddCullingMask(Camera& camera, std::string_view layerName) {
    return AddCullingMask(camera, MaskOf(layerName));
}
// Each element is a bit mask, not a layer index: {1, 4} adds layers 0 and 2. An empty list leaves
// the camera untouched.
Camera& CameraExtensions::AddCullingMask(Camera& camera, const std::vector<int>& masks) {
    for (int bits : masks) AddCullingMask(camera, bits);
    return camera;
}
Camera& CameraExtensions::AddCullingMask(Camera& camera, const std::vector<std::string>& layerNames) {
    for (const auto& name : layerNames) AddCullingMask(camera, name);
    return camera;
}

// Clears just the given bits: mask 7 without bits 2 becomes 5. Bits that were not set stay clear.
Camera& CameraExtensions::RemoveCullingMask(Camera& camera, int bits) {
    camera.SetCullingMask(camera.CullingMask() & ~bits);
    return camera;
}
Camera& CameraExtensions::RemoveCullingMask(Camera& camera, std::string_view layerName) {
    return RemoveCullingMask(camera, MaskOf(layerName));
}
Camera& CameraExtensions::RemoveCullingMask(Camera& camera, const std::vector<int>& masks) {
    for (int bits : masks) RemoveCullingMask(camera, bits);
    return camera;
}
Camera& CameraExtensions::RemoveCullingMask(Camera& camera, const std::vector<std::string>& layerNames) {
    for (const auto& name : layerNames) RemoveCullingMask(camera, name);
    return camera;
}

bool CameraExtensions::ContainsCullingMask(const Camera& camera, int layerIndex) {
    // Shift counts wrap at 32 as on the platform the game came from.
    const unsigned bit = 1u << (static_cast<unsigned>(layerIndex) & 31u);
    // Index 33 therefore tests bit 1, and -1 tests bit 31 rather than meaning "no layer".
    return (static_cast<unsigned>(camera.CullingMask()) & bit) != 0;
}
bool CameraExtensions::ContainsCullingMask(const Camera& camera, std::string_view layerName) {
    return (camera.CullingMask() & MaskOf(layerName)) != 0;
}

// The absolute value lets a negative size through; the tiny threshold turns away sizes that are
// zero or next to it.
bool CameraExtensions::HasArea2D(const Camera& camera) {
    return camera.Orthographic() &&
           std::fabs(camera.OrthographicSize()) >= std::numeric_limits<float>::denorm_min() * 8;
}

glm::vec3 CameraExtensions::GetBottomLeftWorldPosition2D(const Camera& camera) {
    if (!HasArea2D(camera)) return glm::vec3(0);
    return camera.ViewportToWorldPoint(glm::vec3(0, 0, camera.NearClipPlane()));
}

glm::vec3 CameraExtensions::GetUpperRightWorldPosition2D(const Camera& camera) {
    if (!HasArea2D(camera)) return glm::vec3(0);
    return camera.ViewportToWorldPoint(glm::vec3(1, 1, camera.FarClipPlane()));
}

glm::vec3 CameraExtensions::GetUpperLeftWorldPosition2D(const Camera& camera) {
    if (!HasArea2D(camera)) return glm::vec3(0);
    return camera.ViewportToWorldPoint(glm::vec3(0, 1, 0));
}

glm::vec2 CameraExtensions::GetWorldSize2D(const Camera& camera) {
    if (!HasArea2D(camera)) return glm::vec2(0);
    const glm::vec3 upperLeft = GetUpperLeftWorldPosition2D(camera);
    // Differences are taken along the world axes. With corners at (-8, 5), (8, 5) and (-8, -5) the
    // result is (16, 10).
    return {GetUpperRightWorldPosition2D(camera).x - upperLeft.x, upperLeft.y - GetBottomLeftWorldPosition2D(camera).y};
}

Engine::Bounds CameraExtensions::GetBounds(const Camera& camera) {
    // No guard of its own: when the camera fails HasArea2D both corners are the origin, so the
    // bounds collapse to a point there.
    return Engine::Bounds::FromMinMax(GetBottomLeftWorldPosition2D(camera), GetUpperRightWorldPosition2D(camera));
}

Engine::Bounds CameraExtensions::GetBoundsWithSafeArea(const Camera& camera) {
    // The corners are used directly as viewport x and y, so they must be fractions of the view,
    // not pixels. HasArea2D is not consulted, so a perspective camera gets real points instead of
    // zeros.
    const Corners corners = ScreenUtility::SafeAreaCorners();
    const glm::vec3 bottomLeft =
        camera.ViewportToWorldPoint(glm::vec3(corners.BottomLeft.x, corners.BottomLeft.y, camera.NearClipPlane()));
    const glm::vec3 upperRight =
        camera.ViewportToWorldPoint(glm::vec3(corners.UpperRight.x, corners.UpperRight.y, camera.FarClipPlane()));
    return Engine::Bounds::FromMinMax(bottomLeft, upperRight);
}

}  // namespace Brannock
