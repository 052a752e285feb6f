#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// Told when the dimensions of its object's rect node change. Implemented by components that
// follow the size of their rect (touch areas, images, texts, scalers).
class IRectTransformListener {
public:
    virtual ~IRectTransformListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// The rectangle node of a UI object, next to its Transform. The rect is laid out in the parent's
// rect (the parent object's RectTransform; a zero rect at the parent's origin without one):
//   size              = parent size × (anchorMax − anchorMin) + sizeDelta
//   rect              = (−pivot × size, size), relative to the pivot, in local units
//   anchor reference  = parent rect min + parent size × lerp(anchorMin, anchorMax, pivot)
//   local position xy = anchor reference + anchoredPosition
// The anchored position lives in the Transform's local x and y, so moving the Transform moves the
// rect. Changing anchors, pivot or the parent's rect keeps the anchored position. Whenever the
// rect of a node changes, the components of its object implementing IRectTransformListener are
// told, and its children are laid out again in the new rect.
class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform)

public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;
    ~RectTransform() override;

    const glm::vec2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const glm::vec2& value);
    const glm::vec2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const glm::vec2& value);
    const glm::vec2& Pivot() const { return _pivot; }
    void SetPivot(const glm::vec2& value);
    const glm::vec2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const glm::vec2& value);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& value);
    // The lower-left corner relative to the anchorMin point and the upper-right corner relative to
    // the anchorMax point; setting one keeps the other corner in place.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(const glm::vec2& value);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(const glm::vec2& value);

    // Relative to the pivot, in local units.
    Engine::Rect Rect() const;
    // The size along one axis with the current anchors (changes sizeDelta only).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Bottom-left, top-left, top-right, bottom-right, at local z 0.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    // Lays this node and its subtree out again and reports the rects that changed (for changes
    // made around the setters, e.g. a moved parent without a rect).
    void ForceUpdateRectTransforms();

    // The rect of the parent's RectTransform, or a zero rect when the parent has none.
    Engine::Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    // Fields: anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition ([x, y] each).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

protected:
    void OnTransformParentChanged() override;

private:
    Engine::Rect RectIn(const Engine::Rect& parent) const;
    glm::vec2 AnchorReferenceIn(const Engine::Rect& parent) const;
    // Remembers the rect as it is now, before a change, so that children can be laid out again.
    void EnsureKnown();
    // After a change of this node: reports a changed rect and lays the children out again.
    void Refresh();
    // The parent's rect went from oldParent to newParent: keep the anchored position.
    void ParentRectChanged(const Engine::Rect& oldParent, const Engine::Rect& newParent);
    void Notify();

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100, 100};
    Engine::Rect _knownRect{};
    bool _known = false;
};

}  // namespace Engine
