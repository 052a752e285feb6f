#pragma once

#include <cstdint>

#include "Engine/Async/Routine.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"

namespace Engine {
class Camera;
}

namespace Brannock::UI {

// The bar of a scroll view: a handle in its track whose length is the visible share (Size) and
// whose place is the position (Value, 0..1), laid out through the handle's anchors. The handle can
// be dragged; a press on the track beside it pages towards the press, a handle's length per
// frame; navigation steps move it by StepSize.
class ScrollViewBar : public Engine::Selectable,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IInitializePotentialDragHandler,
                      public Engine::IRectTransformListener {
    ENGINE_COMPONENT(ScrollViewBar)

public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    ScrollViewBar() = default;
    // A copy starts without handlers.
    ScrollViewBar(const ScrollViewBar& other)
        : Selectable(other), _handleRect(other._handleRect), _movementDirection(other._movementDirection),
          _value(other._value), _size(other._size), _numberOfSteps(other._numberOfSteps) {}
    ~ScrollViewBar() override;

    Engine::Event<float> ValueChanged;

    Engine::RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(Engine::RectTransform* handle);
    Direction MovementDirection() const { return _movementDirection; }
    void SetMovementDirection(Direction direction);
    // Stepped: with more than one step, rounded to the nearest step, halves to even.
    float Value() const;
    void SetValue(float value) { Set(value, true); }
    float Size() const { return _size; }
    // Clamped to 0..1.
    void SetSize(float size);
    int32_t NumberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int32_t steps);
    Axis DirectionAxis() const;
    bool ReverseValue() const;
    float StepSize() const { return _numberOfSteps > 1 ? 1.0f / static_cast<float>(_numberOfSteps - 1) : 0.1f; }

    // Stores the raw value; redraws and notifies only when the stepped value moved.
    void Set(float input, bool notify);

    // Starts the drag on the first movement.
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnMove(Engine::AxisEventData& eventData) override;
    // Automatic navigation leaves the bar's own axis to the bar.
    Engine::Selectable* FindSelectableOnLeft() override;
    Engine::Selectable* FindSelectableOnRight() override;
    Engine::Selectable* FindSelectableOnUp() override;
    Engine::Selectable* FindSelectableOnDown() override;

    // Fields: those of the selectable, _movementDirection, _value, _size, _numberOfSteps, _handleRect.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnEnable() override;

private:
    void OnRectTransformDimensionsChange() override {
        if (IsActiveAndEnabled()) Redraw();
    }
    void UpdateCachedReferences();
    void Redraw();
    bool MayDrag(const Engine::PointerEventData& eventData) const;
    void UpdateDrag(const Engine::PointerEventData& eventData);
    Engine::Routine ClickRepeat(glm::vec2 screenPosition, Engine::Ref<Engine::Camera> camera);

    Engine::Ref<Engine::RectTransform> _handleRect;
    Engine::Ref<Engine::RectTransform> _containerRect;
    Direction _movementDirection = Direction::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    int32_t _numberOfSteps = 0;
    glm::vec2 _offset{0, 0};
    bool _isPointerDownAndNotDragging = false;
    Engine::RoutineHandle _pointerDownRepeat;
};

}  // namespace Brannock::UI
