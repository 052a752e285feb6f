#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Stats/BaseStatModifier.h"

namespace Geartide {

// A float with an initial value and modifiers that apply in order of their kind; the current value
// is recomputed whenever the initial value or the modifiers change.
class ModifiableValue {
public:
    explicit ModifiableValue(float initialValue) : _initialValue(initialValue), _value(initialValue) {}

    // Raised after the current value changed (beyond the approximate-equality tolerance).
    Engine::Event<> ValueChanged;

    float Value() const { return _value; }
    float InitialValue() const { return _initialValue; }
    // Replaces the initial value and recomputes.
    void SetValue(float initialValue);

    void AddModifier(std::shared_ptr<BaseStatModifier> modifier);
    // By identity; a modifier that is not there changes nothing but still recomputes.
    void RemoveModifier(const std::shared_ptr<BaseStatModifier>& modifier);
    void Recalculate();
    const std::vector<std::shared_ptr<BaseStatModifier>>& Modifiers() const { return _modifiers; }

    operator float() const { return _value; }
    // The ceiling of the current value.
    explicit operator int32_t() const;

private:
    // A value approximately equal to the current one is ignored.
    void Assign(float value);
    float ApplyTo(float value);

    float _initialValue;
    std::vector<std::shared_ptr<BaseStatModifier>> _modifiers;
    float _value;
};

}  // namespace Geartide
