#pragma once

#include <glm/vec2.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "UIFramework/Interfaces/ICancelable.h"
#include "UIFramework/Interfaces/IChildControlDetectable.h"
#include "UIFramework/Interfaces/IHoldable.h"

namespace Brannock::UI {

class ScrollViewBar;

// A content rect moving inside a viewport under the held pointer (its pixel movement applied
// unscaled as rect units) or pushed by the wheel, carried on by inertia after the release and
// sprung back (or clamped) past its ends. All motion is in the content's anchored position. In the
// layout passes it sizes its viewport around the bars that take their space from it.
class ScrollView : public Engine::Behaviour,
                   public IHoldable,
                   public ICancelable,
                   public IChildControlDetectable,
                   public Engine::IScrollHandler,
                   public Engine::ILayoutElement,
                   public Engine::ILayoutGroup,
                   public Engine::IRectTransformListener {
    ENGINE_COMPONENT(ScrollView)

public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class BarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    ScrollView() = default;
    // A copy starts without handlers and at rest.
    ScrollView(const ScrollView& other);
    ~ScrollView() override;

    // With the new normalized position.
    Engine::Event<glm::vec2> ValueChanged;

    Engine::RectTransform* Content() const { return _content.Get(); }
    void SetContent(Engine::RectTransform* content) { _content = content; }
    Engine::RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(Engine::RectTransform* viewport);
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType CurrentMovementType() const { return _movementType; }
    void SetCurrentMovementType(MovementType type) { _movementType = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }
    const glm::vec2& Velocity() const { return _velocity; }
    void SetVelocity(const glm::vec2& velocity) { _velocity = velocity; }
    bool IsDragging() const { return _isDragging; }
    Engine::RectTransform* ViewRect();

    ScrollViewBar* HorizontalBar() const { return _horizontalBar.Get(); }
    void SetHorizontalBar(ScrollViewBar* bar);
    ScrollViewBar* VerticalBar() const { return _verticalBar.Get(); }
    void SetVerticalBar(ScrollViewBar* bar);
    BarVisibility HorizontalBarVisibility() const { return _horizontalBarVisibility; }
    void SetHorizontalBarVisibility(BarVisibility v);
    BarVisibility VerticalBarVisibility() const { return _verticalBarVisibility; }
    void SetVerticalBarVisibility(BarVisibility v);
    float HorizontalBarSpacing() const { return _horizontalBarSpacing; }
    void SetHorizontalBarSpacing(float spacing);
    float VerticalBarSpacing() const { return _verticalBarSpacing; }
    void SetVerticalBarSpacing(float spacing);
    // Marks the own rect node for a layout rebuild (while active); the caching form also resolves
    // the viewport again.
    void SetDirty();
    void SetDirtyCaching();

    glm::vec2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(const glm::vec2& value);
    float HorizontalNormalizedPosition() { return NormalizedAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() { return NormalizedAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Not clamped; moves only by more than 0.01, and then stops that axis.
    virtual void SetNormalizedPosition(float value, int axis);
    virtual void StopMovement() { _velocity = {0, 0}; }
    virtual void SetContentAnchoredPosition(glm::vec2 position);
    bool IsActive() const;

    void OnDown(const InputPoint& input) override;
    void OnHold(const InputPoint& input) override;
    void OnRelease(const InputPoint&) override { _isDragging = false; }
    void OnCancel() override { _isDragging = false; }
    virtual void OnBeginDown() {}
    // The wheel: y is negated, so a wheel turned up moves the content down.
    void OnScroll(Engine::PointerEventData& eventData) override;

    // It never drives its own size.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() override { return -1; }
    float PreferredWidth() override { return -1; }
    float FlexibleWidth() override { return -1; }
    float MinHeight() override { return -1; }
    float PreferredHeight() override { return -1; }
    float FlexibleHeight() override { return -1; }
    int LayoutPriority() override { return -1; }
    // The viewport around the bars that expand it, then the bars around each other.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // The spring pulling a dragged content back: resistance grows with the overshoot.
    static float RubberDelta(float overStretching, float viewSize);
    // A critically damped spring step without speed limit.
    static float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime);

    // Fields: _content, _viewport, _horizontal, _vertical, _movementType, _elasticity, _inertia,
    // _decelerationRate, _scrollSensitivity, _horizontalBar, _verticalBar, _horizontalBarVisibility,
    // _verticalBarVisibility, _horizontalBarSpacing, _verticalBarSpacing.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

    const Engine::Bounds& ContentBounds() const { return _contentBounds; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void UpdateBounds();
    // The view box and the content box as they are, without growing the content to the view.
    void MeasureRaw();
    void UpdateCachedData();
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    float NormalizedAxis(int axis);
    bool ScrollingNeeded(int axis) const;
    void UpdateBars(const glm::vec2& offset);
    void UpdateBarVisibility();
    void AttachBars();
    void DetachBars();
    glm::vec2 AnchoredPosition() const;

    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::RectTransform> _viewport;
    Engine::Ref<Engine::RectTransform> _viewRect;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1;
    Engine::Ref<ScrollViewBar> _horizontalBar;
    Engine::Ref<ScrollViewBar> _verticalBar;
    BarVisibility _horizontalBarVisibility = BarVisibility::Permanent;
    BarVisibility _verticalBarVisibility = BarVisibility::Permanent;
    float _horizontalBarSpacing = 0;
    float _verticalBarSpacing = 0;
    Engine::Ref<Engine::RectTransform> _horizontalBarRect;
    Engine::Ref<Engine::RectTransform> _verticalBarRect;
    bool _horizontalExpand = false;
    bool _verticalExpand = false;
    float _horizontalBarHeight = 0;
    float _verticalBarWidth = 0;
    bool _scrolling = false;

    glm::vec2 _pointerStartLocalCursor{0, 0};
    glm::vec2 _contentStartPosition{0, 0};
    Engine::Bounds _viewBounds;
    Engine::Bounds _contentBounds;
    glm::vec2 _velocity{0, 0};
    glm::vec2 _prevPosition{0, 0};
    Engine::Bounds _prevContentBounds;
    Engine::Bounds _prevViewBounds;
    bool _isDragging = false;
    Engine::ScopedSubscription _horizontalBarChanged;
    Engine::ScopedSubscription _verticalBarChanged;
};

}  // namespace Brannock::UI
