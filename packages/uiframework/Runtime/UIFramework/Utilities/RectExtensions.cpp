/*
 * Stateless helpers that read and write a rect node through its own setters, one property at a
 * time. They keep nothing themselves, so a call's result depends on the node's current anchors,
 * offsets and scale.
 */
#include "UIFramework/Utilities/RectExtensions.h"

#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace Brannock::UI {

using Axis = Engine::RectTransform::Axis;

Anchors RectExtensions::GetAnchor(const RectTransform& rect) {
    return Anchors::FromMinMax(rect.AnchorMin(), rect.AnchorMax());
}

void RectExtensions::SetAnchor(RectTransform& rect, const Anchors& anchors) {
    rect.SetAnchorMin(anchors.Min());
    rect.SetAnchorMax(anchors.Max());
}

void RectExtensions::SetSizeWithCurrentAnchors(RectTransform& rect, const glm::vec2& size) {
    SetSizeWithCurrentAnchors(rect, size.x, size.y);
}

void RectExtensions::SetSizeWithCurrentAnchors(RectTransform& rect, float x, float y) {
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, x);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, y);
}

glm::vec2 RectExtensions::GetSizeWithCurrentAnchors(const RectTransform& rect) {
    // The conversion to two components drops the z scale. A size delta of (100, 50) at scale (2,
    // 1, 1) gives (200, 50); after Reset the result is (0, 0).
    return rect.SizeDelta() * glm::vec2(rect.GetTransform()->LocalScale());
}

void RectExtensions::SetAnchoredPositionX(RectTransform& rect, float value) {
    // The position is set as a whole, so y is read back to keep it.
    rect.SetAnchoredPosition(glm::vec2(value, rect.AnchoredPosition().y));
}

void RectExtensions::SetAnchoredPositionY(RectTransform& rect, float value) {
    rect.SetAnchoredPosition(glm::vec2(rect.AnchoredPosition().x, value));
}

void RectExtensions::Reset(RectTransform& rect) {
    rect.SetAnchoredPosition(glm::vec2(0));
    rect.SetAnchorMin(glm::vec2(0));
    rect.SetAnchorMax(glm::vec2(1));
    rect.SetSizeDelta(glm::vec2(0));
    rect.SetPivot(glm::vec2(0.5f));
}

// Writes only the offsets and leaves the anchors alone, so the inset is from the parent's edges
// when the anchors are stretched. A value of 10 sets (10, 10) and (-10, -10).
void RectExtensions::SetPadding(RectTransform& rect, float value) {
    rect.SetOffsetMin(glm::vec2(value));
    rect.SetOffsetMax(glm::vec2(-value));
}

void RectExtensions::StretchToParentSize(RectTransform& rect) {
    rect.SetAnchoredPosition(glm::vec2(0));
    rect.SetAnchorMin(glm::vec2(0));
    rect.SetAnchorMax(glm::vec2(1));
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetSizeDelta(glm::vec2(0));
    rect.GetTransform()->SetLocalScale(glm::vec3(1));
    // Comes last so that the forced update sees all the values set above.
    rect.ForceUpdateRectTransforms();
}

}  // namespace Brannock::UI
