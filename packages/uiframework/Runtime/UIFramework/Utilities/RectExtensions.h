#pragma once

#include <glm/vec2.hpp>

#include "UIFramework/Utilities/Anchors.h"

namespace Engine {
class RectTransform;
}

namespace Brannock::UI {

// Stateless operations on a rect node for elements, blockers and masks.
class RectExtensions {
public:
    using RectTransform = Engine::RectTransform;

    // From the node's anchor minimum and maximum.
    static Anchors GetAnchor(const RectTransform& rect);
    // Anchor minimum first, then maximum.
    static void SetAnchor(RectTransform& rect, const Anchors& anchors);
    // Width first, then height, each with the current anchors.
    static void SetSizeWithCurrentAnchors(RectTransform& rect, const glm::vec2& size);
    static void SetSizeWithCurrentAnchors(RectTransform& rect, float x, float y);
    // The size delta times the local x and y scale.
    static glm::vec2 GetSizeWithCurrentAnchors(const RectTransform& rect);
    static void SetAnchoredPositionX(RectTransform& rect, float value);
    static void SetAnchoredPositionY(RectTransform& rect, float value);
    // Anchored position (0, 0), anchors (0, 0)..(1, 1), size delta (0, 0), pivot (0.5, 0.5).
    static void Reset(RectTransform& rect);
    // Fills the parent inset by value on every side.
    static void SetPadding(RectTransform& rect, float value);
    // Like Reset, also with local scale (1, 1, 1), then lays the node out at once.
    static void StretchToParentSize(RectTransform& rect);
};

}  // namespace Brannock::UI
