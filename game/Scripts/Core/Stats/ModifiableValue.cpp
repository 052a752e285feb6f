/*
 * Recomputes a value from its initial value by running the sorted modifiers over it. Setting,
 * adding and removing all end in Assign, which stores the result and notifies listeners.
 */
#include "Scripts/Core/Stats/ModifiableValue.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/MathUtil.h"

namespace Geartide {

void ModifiableValue::Assign(float value) {
    if (Engine::MathUtil::Approximately(value, _value)) return;
    _value = value;
    // Raised after the store, so listeners read the new value.
    ValueChanged.Raise();
}

void ModifiableValue::SetValue(float initialValue) {
    // Stored before the computation, because ApplyTo hands _initialValue to the modifiers.
    _initialValue = initialValue;
    Assign(ApplyTo(initialValue));
}

void ModifiableValue::AddModifier(std::shared_ptr<BaseStatModifier> modifier) {
    _modifiers.push_back(std::move(modifier));
    Recalculate();
}

void ModifiableValue::RemoveModifier(const std::shared_ptr<BaseStatModifier>& modifier) {
    auto it = std::find(_modifiers.begin(), _modifiers.end(), modifier);
    // Erases one entry, so a modifier added twice still acts once.
    if (it != _modifiers.end()) _modifiers.erase(it);
    Recalculate();
}

void ModifiableValue::Recalculate() { Assign(ApplyTo(_initialValue)); }

ModifiableValue::operator int32_t() const { return static_cast<int32_t>(std::ceil(_value)); }

float ModifiableValue::ApplyTo(float value) {
    // Kept sorted: equal orders stay in the order they were added.
    std::stable_sort(_modifiers.begin(), _modifiers.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    float x = value;
    // With initial value 10, Add 5 gives 15, MpyInitial 20 adds 2 for 17, and MpyTotal 10 gives
    // 18.7.
    for (const auto& modifier : _modifiers) modifier->ApplyTo(_initialValue, x);
    return x;
}

}  // namespace Geartide
