#pragma once

#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class RectTransform;
}

namespace Brannock::UI {

// The bar of a scroll view: a handle in its track whose length is the visible share (Size) and
// whose place is the position (Value, 0..1), laid out through the handle's anchors.
class ScrollViewBar : public Engine::Behaviour {
    ENGINE_COMPONENT(ScrollViewBar)

public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    ScrollViewBar() = default;
    // A copy starts without handlers.
    ScrollViewBar(const ScrollViewBar& other)
        : Behaviour(other), _handleRect(other._handleRect), _movementDirection(other._movementDirection),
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

    // Fields: _movementDirection, _value, _size, _numberOfSteps, _handleRect.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnEnable() override;

private:
    void UpdateCachedReferences();
    void Redraw();

    Engine::Ref<Engine::RectTransform> _handleRect;
    Engine::Ref<Engine::RectTransform> _containerRect;
    Direction _movementDirection = Direction::LeftToRight;
    float _value = 0;
    float _size = 0.2f;
    int32_t _numberOfSteps = 0;
};

}  // namespace Brannock::UI
