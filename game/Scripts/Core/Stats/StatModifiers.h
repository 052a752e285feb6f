/*
 * Implements four ways to change a running value, each with a default order that places it in the
 * chain. By default flat additions come first, then percentages of the initial value, then
 * percentages of the running total, and last plain factors. The second constructor of each class
 * lets a caller choose another place.
 */
#pragma once

#include "Scripts/Core/Stats/BaseStatModifier.h"

namespace Geartide {

// value + addValue.
class AddFlatStatModifier final : public BaseStatModifier {
public:
    // The lowest default, so the later total percentage and plain factor also scale the flat
    // amount.
    static constexpr int32_t DefaultOrder = 0;
    explicit AddFlatStatModifier(float addValue) : AddFlatStatModifier(DefaultOrder, addValue) {}
    AddFlatStatModifier(int32_t order, float addValue) : BaseStatModifier(order), _addValue(addValue) {}
    void ApplyTo(float, float& value) const override { value += _addValue; }

private:
    float _addValue;
};

// value + percent of the initial value.
class MpyInitialStatModifier final : public BaseStatModifier {
public:
    static constexpr int32_t DefaultOrder = 2;
    explicit MpyInitialStatModifier(float percent) : MpyInitialStatModifier(DefaultOrder, percent) {}
    MpyInitialStatModifier(int32_t order, float percent) : BaseStatModifier(order), _multiplier(percent * 0.01f) {}
    // Ignores what earlier modifiers did: with initial value 10 and a running value of 15, 20
    // percent adds 2, not 3. Several of these therefore add up instead of compounding.
    void ApplyTo(float initialValue, float& value) const override { value += _multiplier * initialValue; }

private:
    float _multiplier;
};

// value grown by a percent of itself.
class MpyTotalStatModifier final : public BaseStatModifier {
public:
    static constexpr int32_t DefaultOrder = 3;
    explicit MpyTotalStatModifier(float percent) : MpyTotalStatModifier(DefaultOrder, percent) {}
    MpyTotalStatModifier(int32_t order, float percent) : BaseStatModifier(order), _multiplier(percent * 0.01f) {}
    // Compounds: two bonuses of 10 percent turn 100 into 121.
    void ApplyTo(float, float& value) const override { value *= 1 + _multiplier; }

private:
    float _multiplier;
};

// value times a plain factor.
class SimpleMpyModifier final : public BaseStatModifier {
public:
    static constexpr int32_t DefaultOrder = 4;
    explicit SimpleMpyModifier(float multiplier) : SimpleMpyModifier(DefaultOrder, multiplier) {}
    // Takes the factor as it is, without the 0.01 scaling of the percent kinds: 2 doubles the
    // value and 0 clears it.
    SimpleMpyModifier(int32_t order, float multiplier) : BaseStatModifier(order), _multiplier(multiplier) {}
    void ApplyTo(float, float& value) const override { value *= _multiplier; }

private:
    float _multiplier;
};

}  // namespace Geartide
