// Values with modifiers: application order, recomputation when bonuses come and go, views.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Math/MathUtil.h"
#include "Scripts/Core/Stats/BonusStatConfig.h"
#include "Scripts/Core/Stats/ModifiableValue.h"
#include "Scripts/Core/Stats/StatModifierExtensions.h"
#include "Scripts/Core/Stats/StatModifiers.h"

namespace {

using namespace Geartide;

// Builds a modifier the way a configured bonus does, with the value as written in the config: 50
// means 50% for the percent kinds. Tests that need a special order construct the classes directly.
std::shared_ptr<BaseStatModifier> Modifier(StatModifierType type, float value) {
    return StatModifierExtensions::GetModifier(type, value);
}

TEST(StatModifiers, EachKindAppliesAtItsOrder) {
    struct Case {
        StatModifierType type;
        float configValue;
        int32_t order;
        float from;  // initial 10, running value 20
        float expected;
    };
    // MpyInitial adds 50% of the initial 10 to the running 20 and gives 25, while MpyTotal takes
    // 50% of the running value and gives 30. SimpleMpy uses its value as a plain factor, so 3
    // turns 20 into 60.
    for (const auto& c : {Case{StatModifierType::Add, 2, 0, 20, 22}, Case{StatModifierType::MpyInitial, 50, 2, 20, 25},
                          Case{StatModifierType::MpyTotal, 50, 3, 20, 30}, Case{StatModifierType::SimpleMpy, 3, 4, 20, 60}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto modifier = Modifier(c.type, c.configValue);
        EXPECT_EQ(modifier->Order(), c.order);
        float value = c.from;
        modifier->ApplyTo(10, value);
        EXPECT_FLOAT_EQ(value, c.expected);
    }
}

TEST(StatModifiers, AnUnknownTypeIsOutOfRangeOnType) {
    try {
        Modifier(static_cast<StatModifierType>(7), 1);
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        // The message is checked as well, because library calls such as at() throw the same
        // exception type for other reasons.
        EXPECT_NE(std::string(e.what()).find("(Parameter 'type')"), std::string::npos);
    }
}

TEST(StatModifiers, PercentKindsTakeTheirPercentAlsoWithAnOwnOrder) {
    // The order comes first and the percentage second. 50% on top of 4 gives 6, and the order
    // stays at the -1 passed in, not the kind's usual 3.
    MpyTotalStatModifier early(-1, 50);
    float value = 4;
    early.ApplyTo(4, value);
    EXPECT_FLOAT_EQ(value, 6);
    EXPECT_EQ(early.Order(), -1);
}

TEST(ModifiableValue, ModifiersApplyByKindNotByArrival) {
    ModifiableValue value(10);
    value.AddModifier(Modifier(StatModifierType::MpyTotal, 20));
    value.AddModifier(Modifier(StatModifierType::Add, 2));
    value.AddModifier(Modifier(StatModifierType::MpyInitial, 50));
    // The 5 is 50% of the initial 10, not of the 12 reached after the addition. Applied in order
    // of arrival, the result would be 10 * 1.2 + 2 + 5 = 19.
    EXPECT_FLOAT_EQ(value.Value(), 20.4f);  // (10 + 2 + 5) * 1.2
    std::vector<int32_t> orders;
    for (const auto& m : value.Modifiers()) orders.push_back(m->Order());
    EXPECT_EQ(orders, (std::vector<int32_t>{0, 2, 3}));
}

TEST(ModifiableValue, ModifiersOfOneOrderKeepTheirArrivalOrder) {
    // Two plain multipliers and a flat addition moved to their order: the addition between them
    // shows whether the sort kept the multipliers' order.
    ModifiableValue value(1);
    auto first = std::make_shared<SimpleMpyModifier>(4, 3.0f);
    auto add = std::make_shared<AddFlatStatModifier>(4, 1.0f);
    auto second = std::make_shared<SimpleMpyModifier>(4, 2.0f);
    value.AddModifier(first);
    value.AddModifier(add);
    value.AddModifier(second);
    // Had the sort moved the addition behind or before both multipliers, the result would be 7 or
    // 12.
    EXPECT_FLOAT_EQ(value.Value(), 8);  // (1 * 3 + 1) * 2
    // Without an explicit order a flat addition has order 0, so it is placed ahead of the three at
    // order 4 although it came last. They move to indices 1 to 3.
    value.AddModifier(std::make_shared<AddFlatStatModifier>(1.0f));
    EXPECT_FLOAT_EQ(value.Value(), 14);  // ((1 + 1) * 3 + 1) * 2
    EXPECT_EQ(value.Modifiers()[1], first);
    EXPECT_EQ(value.Modifiers()[2], add);
    EXPECT_EQ(value.Modifiers()[3], second);
}

TEST(ModifiableValue, PercentOfTheInitialValueAddsUpRatherThanCompounds) {
    ModifiableValue value(1);
    value.AddModifier(Modifier(StatModifierType::MpyInitial, 10));
    value.AddModifier(Modifier(StatModifierType::MpyInitial, 10));
    // Both bonuses take 10% of the initial 1, giving 1 + 0.1 + 0.1; compounding would give 1.21.
    EXPECT_FLOAT_EQ(value.Value(), 1.2f);
}

TEST(ModifiableValue, BonusesThatComeAndGoRecomputeAndRaiseTheChange) {
    ModifiableValue value(4);
    int changes = 0;
    auto subscription = value.ValueChanged.Subscribe([&] { ++changes; });
    auto bonus = Modifier(StatModifierType::MpyInitial, 25);
    value.AddModifier(bonus);
    EXPECT_FLOAT_EQ(value.Value(), 5);
    value.SetValue(8);  // a new initial value keeps the bonus
    EXPECT_FLOAT_EQ(value.Value(), 10);
    EXPECT_FLOAT_EQ(value.InitialValue(), 8);
    // Removal is by identity: an equal modifier made apart stays out.
    value.RemoveModifier(Modifier(StatModifierType::MpyInitial, 25));
    EXPECT_FLOAT_EQ(value.Value(), 10);
    value.RemoveModifier(bonus);
    EXPECT_FLOAT_EQ(value.Value(), 8);
    // The three changes are 4 to 5, 5 to 10 and 10 to 8. The removal that matched nothing raised
    // none, and neither does a recalculation that arrives at the same value.
    EXPECT_EQ(changes, 3);
    value.Recalculate();
    EXPECT_EQ(changes, 3);
}

TEST(ModifiableValue, AChangeWithinTheToleranceIsIgnored) {
    ModifiableValue value(1000);
    int changes = 0;
    auto subscription = value.ValueChanged.Subscribe([&] { ++changes; });
    // The step of 0.0005 is under the tolerance of about 0.001 at 1000, while the 0.01 used below
    // is over it. An ignored change also leaves the old value in place.
    value.SetValue(1000.0005f);  // below 1e-6 of the value
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(value.Value(), 1000);
    value.SetValue(1000.01f);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Engine::MathUtil::Approximately(0, 0));
    // The tolerance shrinks with the values compared, so next to zero even 1e-30 counts as a
    // difference.
    EXPECT_FALSE(Engine::MathUtil::Approximately(0, 1e-30f));
}

TEST(ModifiableValue, TheIntegerViewIsTheCeiling) {
    struct Case {
        float value;
        int32_t expected;
    };
    // 2.01 tells the ceiling from truncation, which would give 2, and -1.5 tells it from rounding
    // away from zero, which would give -2.
    for (const auto& c : {Case{2.01f, 3}, Case{2.0f, 2}, Case{-1.5f, -1}}) {
        ModifiableValue value(c.value);
        EXPECT_EQ(static_cast<int32_t>(value), c.expected) << c.value;
        EXPECT_FLOAT_EQ(static_cast<float>(value), c.value);
    }
}

TEST(BonusStatConfig, ReadsByNameAndLabelsWithItsUnit) {
    struct Case {
        nlohmann::json json;
        const char* label;
    };
    // Enum fields are read from names as well as numbers: unit 2 prints the same percent sign as
    // "Percent". The last case leaves out the modifier type and the unit and gets a bare number.
    for (const auto& c : {
             Case{{{"_statType", "Movement_Speed"}, {"_statModifierType", "MpyInitial"}, {"_value", 15}, {"_measurementUnit", "Percent"}},
                  "+15%"},
             Case{{{"_statType", "CTO_Income"}, {"_statModifierType", 2}, {"_value", 12.5}, {"_measurementUnit", 2}},
                  "<sprite name=\"Income\">+12.5%"},
             Case{{{"_statType", "None"}, {"_value", 3}}, "+3"},
         }) {
        BonusStatConfig config;
        config.FromJson(c.json);
        EXPECT_EQ(config.GetIncreaseLabel(), c.label) << c.json.dump();
    }
    BonusStatConfig bad;
    // An unknown stat name is refused with an exception and does not quietly fall back to "None".
    EXPECT_THROW(bad.FromJson({{"_statType", "Luck"}}), std::invalid_argument);
}

}  // namespace
