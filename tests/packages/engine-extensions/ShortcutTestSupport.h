/*
 * Gives the shortcut tests a tolerant comparison of points, which prints both points on failure,
 * and a renderer with bounds of a chosen size.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "Engine/Rendering/Renderer.h"

namespace ShortcutTests {

// Checks x, y and z separately, limit included. A NaN coordinate fails, since comparisons with NaN
// are false.
inline ::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    if (glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(eps)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// A renderer drawing a box of the given size around its object's origin.
class BoxRenderer final : public Engine::Renderer {
    ENGINE_COMPONENT(BoxRenderer)

public:
    BoxRenderer() = default;
    explicit BoxRenderer(glm::vec3 size) { SetLocalBounds(Engine::Bounds(glm::vec3(0), size)); }
};

}  // namespace ShortcutTests
