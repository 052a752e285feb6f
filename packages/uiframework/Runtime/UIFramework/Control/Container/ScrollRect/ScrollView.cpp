/*
 * Scrolls a content rect inside a view rect by dragging, by wheel and by scroll bars. The input
 * methods and LateUpdate measure both rects in the view's local space, ask CalculateOffset how far
 * the content has left its limits, and then move its anchored position. LateUpdate also applies
 * spring and inertia, and when something has changed it updates the bars and raises ValueChanged.
 * The layout methods make room for bars that expand the viewport; SetLayoutHorizontal has to run
 * before SetLayoutVertical, which uses the sizes and flags it caches.
 */
#include "UIFramework/Control/Container/ScrollRect/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "UIFramework/Control/Container/ScrollRect/ScrollViewBar.h"

namespace Brannock::UI {

namespace {

float SquaredLength(const glm::vec3& v) { return glm::dot(v, v); }

}  // namespace

// Settings and references are copied, but not the drag, the velocity, the cached rects or the bar
// subscriptions. The copied references still name the original's targets until RemapReferences
// maps them.
ScrollView::ScrollView(const ScrollView& other)
    : Behaviour(other), _content(other._content), _viewport(other._viewport), _horizontal(other._horizontal),
      _vertical(other._vertical), _movementType(other._movementType), _elasticity(other._elasticity),
      _inertia(other._inertia), _decelerationRate(other._decelerationRate),
      _scrollSensitivity(other._scrollSensitivity), _horizontalBar(other._horizontalBar),
      _verticalBar(other._verticalBar), _horizontalBarVisibility(other._horizontalBarVisibility),
      _verticalBarVisibility(other._verticalBarVisibility), _horizontalBarSpacing(other._horizontalBarSpacing),
      _verticalBarSpacing(other._verticalBarSpacing) {}

ScrollView::~ScrollView() = default;

Engine::RectTransform* ScrollView::ViewRect() {
    // Without a viewport the object's own rect is the view. The result is cached, so whatever
    // changes the viewport must clear _viewRect.
    if (!_viewRect) _viewRect = _viewport ? _viewport.Get() : GetSceneObject()->GetComponent<Engine::RectTransform>();
    return _viewRect.Get();
}

void ScrollView::SetViewport(Engine::RectTransform* viewport) {
    _viewport = viewport;
    // Cleared here as well, because SetDirtyCaching returns early on an inactive view and would
    // leave the old rect cached.
    _viewRect = nullptr;
    SetDirtyCaching();
}

void ScrollView::SetDirty() {
    if (IsActive()) Engine::LayoutRebuilder::MarkLayoutForRebuild(*GetSceneObject()->GetComponent<Engine::RectTransform>());
}

void ScrollView::SetDirtyCaching() {
    if (!IsActive()) return;
    Engine::LayoutRebuilder::MarkLayoutForRebuild(*GetSceneObject()->GetComponent<Engine::RectTransform>());
    _viewRect = nullptr;
}

void ScrollView::SetHorizontalBarVisibility(BarVisibility v) {
    _horizontalBarVisibility = v;
    SetDirtyCaching();
}

void ScrollView::SetVerticalBarVisibility(BarVisibility v) {
    _verticalBarVisibility = v;
    SetDirtyCaching();
}

void ScrollView::SetHorizontalBarSpacing(float spacing) {
    _horizontalBarSpacing = spacing;
    SetDirty();
}

void ScrollView::SetVerticalBarSpacing(float spacing) {
    _verticalBarSpacing = spacing;
    SetDirty();
}

// Requires content too, so methods that begin with this test may use _content without a check of
// their own.
bool ScrollView::IsActive() const { return IsActiveAndEnabled() && _content; }

// Needs content: the reference is used unchecked.
glm::vec2 ScrollView::AnchoredPosition() const { return _content->AnchoredPosition(); }

void ScrollView::UpdateBounds() {
    MeasureRaw();
    if (!_content) return;
    glm::vec3 size = _contentBounds.Size();
    glm::vec3 centre = _contentBounds.center;
    const glm::vec2 pivot = _content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is treated as if it filled it, growing away from its
        // pivot. With a view of 100 and content from 0 to 60, pivot 0 moves the centre from 30 to
        // 50, giving 0 to 100; pivot 1 moves it to 10, giving -40 to 60. The edge at the pivot
        // stays in place, so short content rests there.
        const float excess = _viewBounds.Size()[axis] - size[axis];
        if (excess > 0) {
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = _viewBounds.Size()[axis];
        }
    }
    _contentBounds = Engine::Bounds(centre, size);
}

// Measures without the padding that UpdateBounds adds. That is enough for ScrollingNeeded, since
// padded content is never larger than the view.
void ScrollView::MeasureRaw() {
    const Engine::Rect view = ViewRect()->Rect();
    _viewBounds = Engine::Bounds(glm::vec3(view.x + view.width / 2, view.y + view.height / 2, 0),
                                 glm::vec3(view.width, view.height, 0));
    if (!_content) {
        _contentBounds = Engine::Bounds();
        return;
    }
    // The corners go from world space into the view's local space, where _viewBounds already is;
    // the two could not be compared otherwise.
    const auto corners = _content->GetWorldCorners();
    const Engine::Transform& viewNode = *ViewRect()->GetTransform();
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const auto& c : corners) {
        const glm::vec3 p = viewNode.InverseTransformPoint(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    _contentBounds = Engine::Bounds::FromMinMax(lo, hi);
}

// Returns the correction that brings the content back to its limits after a move by delta. It
// works on the last measured bounds, so these must be current and delta must be relative to the
// present position.
glm::vec2 ScrollView::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset(0, 0);
    if (_movementType == MovementType::Unrestricted) return offset;
    const glm::vec3 vmin = _viewBounds.Min();
    const glm::vec3 vmax = _viewBounds.Max();
    const glm::vec3 cmin = _contentBounds.Min();
    const glm::vec3 cmax = _contentBounds.Max();
    if (_horizontal) {
        const float minGap = vmin.x - (cmin.x + delta.x);
        const float maxGap = vmax.x - (cmax.x + delta.x);
        // With a view from 0 to 100, content from 10 to 210 leaves a gap at the left and gives
        // -10, while content from -150 to 50 gives 50. Gaps within 0.001 count as none.
        offset.x = minGap < -0.001f ? minGap : maxGap > 0.001f ? maxGap : 0;
    }
    if (_vertical) {
        const float minGap = vmin.y - (cmin.y + delta.y);
        const float maxGap = vmax.y - (cmax.y + delta.y);
        // The upper edge is tested first here, so it wins when both edges are off, as the left one
        // does horizontally.
        offset.y = maxGap > 0.001f ? maxGap : minGap < -0.001f ? minGap : 0;
    }
    return offset;
}

float ScrollView::RubberDelta(float overStretching, float viewSize) {
    // Grows ever more slowly and stays below the view's size: for a view of 100, a pull of 100
    // gives (1 - 1 / 1.55) * 100, about 35.5.
    const float magnitude = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

float ScrollView::SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // The lower limit keeps the division below valid for an elasticity of zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates the exponential decay e^-x without calling exp. A smooth time of 0.1 and a step
    // of 0.01 give x = 0.2 and k of about 0.819.
    const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float adjustedTarget = current - change;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * k;
    float result = adjustedTarget + (change + temp) * k;
    // True when the step has passed the target; the value then lands on it and the speed is
    // dropped, so the spring does not swing back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

void ScrollView::SetContentAnchoredPosition(glm::vec2 position) {
    const glm::vec2 current = AnchoredPosition();
    // An axis that may not scroll keeps its position whatever the caller asked for.
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    const glm::vec2 d = position - current;
    if (glm::dot(d, d) < 1e-10f) return;
    _content->SetAnchoredPosition(position);
    // Measured again so that a following CalculateOffset sees the content where it now is.
    UpdateBounds();
}

void ScrollView::OnDown(const InputPoint& input) {
    if (!IsActive()) return;
    const auto corners = GetSceneObject()->GetComponent<Engine::RectTransform>()->GetWorldCorners();
    const glm::vec3& bl = corners[0];
    const glm::vec3& tr = corners[2];
    const glm::vec3& p = input.WorldPosition;
    // The left and bottom edges belong to the rect, the right and top ones do not. Comparing two
    // opposite corners presumes a rect that is not rotated.
    if (p.x < bl.x || p.x >= tr.x || p.y < bl.y || p.y >= tr.y) return;
    UpdateBounds();
    // OnHold works from these two starting values and not from frame to frame, so the stretch is
    // computed afresh from the full pull each time.
    _pointerStartLocalCursor = input.Position();
    _contentStartPosition = AnchoredPosition();
    _isDragging = true;
    OnBeginDown();
}

void ScrollView::OnHold(const InputPoint& input) {
    if (!_isDragging || !IsActive()) return;
    UpdateBounds();
    glm::vec2 position = _contentStartPosition + (input.Position() - _pointerStartLocalCursor);
    const glm::vec2 offset = CalculateOffset(position - AnchoredPosition());
    // The content is first put back at its limit. In elastic mode part of the pull is then
    // returned: 100 units past the edge of a 100 unit view show as about 35.5. In clamped mode it
    // stops at the limit.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    UpdateBounds();
    const float dt = Engine::Time::UnscaledDeltaTime();
    glm::vec2 offset = CalculateOffset({0, 0});
    // Nothing to do while a drag holds the content, or when it is at rest within its limits.
    if (dt > 0 && !_isDragging && (glm::dot(offset, offset) >= 1e-10f || glm::dot(_velocity, _velocity) >= 1e-10f)) {
        glm::vec2 position = AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                // Wheel scrolling gets three times the smoothing time, so the spring pulls back
                // more softly while the wheel turns.
                const float smoothTime = _scrolling ? _elasticity * 3 : _elasticity;
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, dt);
                if (std::fabs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // with 0.25, a speed of 100 falls to 50 after half a second, in one step or in
                // many.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::fabs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            // Coasting may have carried the new position past a limit, so it is corrected before
            // it is applied.
            offset = CalculateOffset(position - AnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && _isDragging && _inertia) {
        // Depends on _prevPosition still holding the position from before this frame's drag; it is
        // updated further down.
        const glm::vec2 measured = (AnchoredPosition() - _prevPosition) / dt;
        // Blends towards the measured speed, which evens out jerky input: a frame of 0.02 s takes
        // a fifth of the difference, one of 0.1 s or more takes it all.
        _velocity += (measured - _velocity) * std::clamp(dt * 10, 0.0f, 1.0f);
    }
    if (SquaredLength(_viewBounds.center - _prevViewBounds.center) >= 1e-10f ||
        SquaredLength(_viewBounds.extents - _prevViewBounds.extents) >= 1e-10f ||
        SquaredLength(_contentBounds.center - _prevContentBounds.center) >= 1e-10f ||
        SquaredLength(_contentBounds.extents - _prevContentBounds.extents) >= 1e-10f ||
        AnchoredPosition() != _prevPosition) {
        UpdateBars(offset);
        ValueChanged.Raise(NormalizedPosition());
        // Stored after the event, so a move that a handler makes through SetNormalizedPosition is
        // already included and does not raise it again in the next frame.
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = AnchoredPosition();
    }
    UpdateBarVisibility();
    // The wheel flag lasts for one LateUpdate; OnScroll has to set it again.
    _scrolling = false;
}

void ScrollView::OnScroll(Engine::PointerEventData& eventData) {
    if (!IsActive()) return;
    UpdateBounds();
    glm::vec2 delta = eventData.scrollDelta;
    delta.y *= -1;
    if (_vertical && !_horizontal) {
        // A view that scrolls along one axis takes the stronger of the two wheel directions: after
        // the sign change, a delta of (3, -1) scrolls vertically by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling()) _scrolling = true;
    const glm::vec2 current = AnchoredPosition();
    glm::vec2 position = current + delta * _scrollSensitivity;
    // Only clamped mode is corrected at once; in elastic mode the content may overshoot here and
    // LateUpdate springs it back.
    if (_movementType == MovementType::Clamped) position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

float ScrollView::NormalizedAxis(int axis) {
    UpdateBounds();
    const float content = _contentBounds.Size()[axis];
    const float view = _viewBounds.Size()[axis];
    const float vmin = _viewBounds.Min()[axis];
    const float cmin = _contentBounds.Min()[axis];
    // Content that just fills the view has no range to divide by, so the answer is one of the two
    // ends.
    if (content <= view || Engine::MathUtil::Approximately(content, view)) return vmin > cmin ? 1.0f : 0.0f;
    // 0 when the lower edges meet, 1 when the upper ones do. With a view from 0 to 100 and content
    // from -50 to 250, it is 50 / 200 = 0.25.
    return (vmin - cmin) / (content - view);
}

void ScrollView::SetNormalizedPosition(const glm::vec2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
    if (!_content) return;
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    glm::vec2 position = AnchoredPosition();
    // The inverse of NormalizedAxis. For the same view and content, a value of 0.5 moves by 0 -
    // 100 + 50 = -50, so the content then runs from -100 to 200. The value is not clamped.
    const float next = position[axis] + (_viewBounds.Min()[axis] - value * hidden) - _contentBounds.Min()[axis];
    // Ignoring tiny changes lets the exchange between a bar and the view settle.
    if (std::fabs(position[axis] - next) > 0.01f) {
        position[axis] = next;
        _content->SetAnchoredPosition(position);
        // A position set directly ends the coasting on that axis.
        _velocity[axis] = 0;
        UpdateBounds();
    }
}

// Uses the last measured bounds and does not measure itself, so callers have to do that first.
bool ScrollView::ScrollingNeeded(int axis) const {
    return _contentBounds.Size()[axis] > _viewBounds.Size()[axis] + 0.01f;
}

void ScrollView::UpdateBars(const glm::vec2& offset) {
    if (_horizontalBar) {
        const float w = _contentBounds.Size().x;
        // The handle covers the visible share of the content: a view of 100 over content of 400
        // gives 0.25, and being 20 past a limit shrinks it to 0.2. Content without width fills the
        // bar.
        _horizontalBar->SetSize(w <= 0 ? 1 : std::clamp((_viewBounds.Size().x - std::fabs(offset.x)) / w, 0.0f, 1.0f));
        _horizontalBar->Set(HorizontalNormalizedPosition(), true);
    }
    if (_verticalBar) {
        const float h = _contentBounds.Size().y;
        _verticalBar->SetSize(h <= 0 ? 1 : std::clamp((_viewBounds.Size().y - std::fabs(offset.y)) / h, 0.0f, 1.0f));
        _verticalBar->Set(VerticalNormalizedPosition(), true);
    }
}

void ScrollView::UpdateBarVisibility() {
    auto apply = [this](ScrollViewBar* bar, BarVisibility visibility, bool allowed, int axis) {
        if (!bar) return;
        // A permanent bar follows whether its axis may scroll; the other modes look at the sizes
        // alone.
        const bool wanted = visibility == BarVisibility::Permanent ? allowed : ScrollingNeeded(axis);
        if (bar->GetSceneObject()->ActiveSelf() != wanted) bar->GetSceneObject()->SetActive(wanted);
    };
    apply(_verticalBar.Get(), _verticalBarVisibility, _vertical, 1);
    apply(_horizontalBar.Get(), _horizontalBarVisibility, _horizontal, 0);
}

void ScrollView::SetHorizontalBar(ScrollViewBar* bar) {
    // Both subscriptions are dropped and both bars attached again, so the replaced bar can no
    // longer move the content. On a disabled view the attaching is left to OnEnable.
    DetachBars();
    _horizontalBar = bar;
    if (IsActiveAndEnabled()) AttachBars();
    SetDirtyCaching();
}

void ScrollView::SetVerticalBar(ScrollViewBar* bar) {
    DetachBars();
    _verticalBar = bar;
    if (IsActiveAndEnabled()) AttachBars();
    SetDirtyCaching();
}

void ScrollView::UpdateCachedData() {
    auto rectOf = [](ScrollViewBar* bar) { return bar ? bar->GetSceneObject()->GetComponent<Engine::RectTransform>() : nullptr; };
    _horizontalBarRect = rectOf(_horizontalBar.Get());
    _verticalBarRect = rectOf(_verticalBar.Get());
    const Engine::Transform* own = GetTransform();
    auto childOfOwn = [own](Engine::RectTransform* rect) { return !rect || rect->GetTransform()->Parent() == own; };
    // The viewport can make room only when it and the bars are direct children of this object. A
    // view that uses its own rect as viewport fails this test and never expands; a missing bar
    // does not count against it.
    const bool allChildren = ViewRect()->GetTransform()->Parent() == own && childOfOwn(_horizontalBarRect.Get()) &&
                             childOfOwn(_verticalBarRect.Get());
    _horizontalExpand = allChildren && _horizontalBarRect &&
                        _horizontalBarVisibility == BarVisibility::AutoHideAndExpandViewport;
    _verticalExpand =
        allChildren && _verticalBarRect && _verticalBarVisibility == BarVisibility::AutoHideAndExpandViewport;
    _horizontalBarHeight = _horizontalBarRect ? _horizontalBarRect->Rect().height : 0;
    _verticalBarWidth = _verticalBarRect ? _verticalBarRect->Rect().width : 0;
}

void ScrollView::SetLayoutHorizontal() {
    UpdateCachedData();
    Engine::RectTransform* view = ViewRect();
    if (_horizontalExpand || _verticalExpand) {
        // Starts from a viewport that fills the whole object, so that the tests below do not
        // depend on the previous layout.
        view->SetAnchorMin({0, 0});
        view->SetAnchorMax({1, 1});
        view->SetSizeDelta({0, 0});
        view->SetAnchoredPosition({0, 0});
        if (_content) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
        MeasureRaw();
    }
    if (_verticalExpand && ScrollingNeeded(1)) {
        // With stretched anchors a negative size delta narrows the rect: a bar of 20 with a
        // spacing of 2 gives -22.
        view->SetSizeDelta({-(_verticalBarWidth + _verticalBarSpacing), view->SizeDelta().y});
        // Narrower content can become taller, so it is laid out again before the horizontal test.
        if (_content) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
        MeasureRaw();
    }
    if (_horizontalExpand && ScrollingNeeded(0)) {
        view->SetSizeDelta({view->SizeDelta().x, -(_horizontalBarHeight + _horizontalBarSpacing)});
        MeasureRaw();
    }
    // The horizontal bar may have appeared only after the first vertical test.
    if (_verticalExpand && ScrollingNeeded(1) && view->SizeDelta().x == 0 && view->SizeDelta().y < 0)
        view->SetSizeDelta({-(_verticalBarWidth + _verticalBarSpacing), view->SizeDelta().y});
}

void ScrollView::SetLayoutVertical() {
    if (_verticalExpand && _horizontalBarRect) {
        Engine::RectTransform& bar = *_horizontalBarRect;
        bar.SetAnchorMin({0, bar.AnchorMin().y});
        bar.SetAnchorMax({1, bar.AnchorMax().y});
        bar.SetAnchoredPosition({0, bar.AnchoredPosition().y});
        // The horizontal bar stops short of the vertical one when that is needed, so that they do
        // not overlap in the corner.
        bar.SetSizeDelta(
            {ScrollingNeeded(1) ? -(_verticalBarSpacing + _verticalBarWidth) : 0, bar.SizeDelta().y});
    }
    if (_horizontalExpand && _verticalBarRect) {
        Engine::RectTransform& bar = *_verticalBarRect;
        bar.SetAnchorMin({bar.AnchorMin().x, 0});
        bar.SetAnchorMax({bar.AnchorMax().x, 1});
        bar.SetAnchoredPosition({bar.AnchoredPosition().x, 0});
        bar.SetSizeDelta(
            {bar.SizeDelta().x, ScrollingNeeded(0) ? -(_horizontalBarHeight + _horizontalBarSpacing) : 0});
    }
    // The viewport may have been resized since the last measurement.
    MeasureRaw();
}

void ScrollView::AttachBars() {
    // Dragging a bar moves the content through SetNormalizedPosition; the other direction is
    // UpdateBars.
    if (_horizontalBar)
        _horizontalBarChanged = _horizontalBar->ValueChanged.Subscribe([this](float v) { SetNormalizedPosition(v, 0); });
    if (_verticalBar)
        _verticalBarChanged = _verticalBar->ValueChanged.Subscribe([this](float v) { SetNormalizedPosition(v, 1); });
}

void ScrollView::DetachBars() {
    // Assigning an empty subscription releases the one held before.
    _horizontalBarChanged = Engine::ScopedSubscription();
    _verticalBarChanged = Engine::ScopedSubscription();
}

void ScrollView::OnEnable() {
    AttachBars();
    SetDirty();
}

void ScrollView::OnDisable() {
    DetachBars();
    // Clears the motion so that the view does not resume a drag or go on coasting when enabled
    // again.
    _isDragging = false;
    _scrolling = false;
    _velocity = {0, 0};
    // Marked directly because SetDirty does nothing unless the view is active and has content.
    if (auto* rect = GetSceneObject()->GetComponent<Engine::RectTransform>()) Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ScrollView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    // The fields are filled without the setters, so nothing is subscribed or marked for layout
    // here; OnEnable does both.
    reader.ReadRef(fields, "_content", _content);
    reader.ReadRef(fields, "_viewport", _viewport);
    reader.Read(fields, "_horizontal", _horizontal);
    reader.Read(fields, "_vertical", _vertical);
    reader.Read(fields, "_movementType", _movementType);
    reader.Read(fields, "_elasticity", _elasticity);
    reader.Read(fields, "_inertia", _inertia);
    reader.Read(fields, "_decelerationRate", _decelerationRate);
    reader.Read(fields, "_scrollSensitivity", _scrollSensitivity);
    reader.ReadRef(fields, "_horizontalBar", _horizontalBar);
    reader.ReadRef(fields, "_verticalBar", _verticalBar);
    reader.Read(fields, "_horizontalBarVisibility", _horizontalBarVisibility);
    reader.Read(fields, "_verticalBarVisibility", _verticalBarVisibility);
    reader.Read(fields, "_horizontalBarSpacing", _horizontalBarSpacing);
    reader.Read(fields, "_verticalBarSpacing", _verticalBarSpacing);
}

void ScrollView::RemapReferences(const Engine::ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    // Covers the four serialized references. _viewRect is left out because a copy starts without
    // it and finds it on demand.
    map.Remap(_content, _viewport, _horizontalBar, _verticalBar);
}

}  // namespace Brannock::UI
