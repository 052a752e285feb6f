// Stat labels, one-decimal texts, size fits, colour tags and dictionary ranges.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Culture.h"
#include "Scripts/Extensions/DictionaryExtensions.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/MeasurementUnitExtensions.h"
#include "Scripts/Extensions/TextLabelExtensions.h"
#include "Scripts/Extensions/VectorExtensions.h"

namespace {

using namespace Geartide;

// The increase label is the display label with a plus sign in front, and the plus stays even when
// the value rounds to 0.
TEST(MeasurementUnitLabels, OneDecimalAtMostWithTheUnitsSuffix) {
    struct Case {
        MeasurementUnit unit;
        float value;
        const char* increase;
        const char* display;
    };
    // 12.25 is exact in binary, so its label of 12.3 shows that a half rounds away from zero;
    // rounding to even would give 12.2.
    for (const auto& c : {Case{MeasurementUnit::Number, 3, "+3", "3"}, Case{MeasurementUnit::Seconds, 1.5f, "+1.5s", "1.5s"},
                          Case{MeasurementUnit::Percent, 20, "+20%", "20%"},
                          Case{MeasurementUnit::Percent, 12.25f, "+12.3%", "12.3%"},
                          Case{MeasurementUnit::Number, 0.04f, "+0", "0"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MeasurementUnitExtensions::GetIncreaseLabel(c.unit, c.value), c.increase);
        EXPECT_EQ(MeasurementUnitExtensions::GetStatDisplayLabel(c.unit, c.value), c.display);
    }
    try {
        MeasurementUnitExtensions::GetIncreaseLabel(static_cast<MeasurementUnit>(0), 1);
        // Reached when nothing was thrown; FAIL returns from the test, so the handler below is not
        // entered.
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("(Parameter 'unit')"), std::string::npos);
    }
}

TEST(NumberTexts, OneDecimalAndGeneralTextsFollowTheCulture) {
    EXPECT_EQ(MathExtensions::ToOneDecimalText(-1.5f), "-1.5");
    EXPECT_EQ(MathExtensions::ToOneDecimalText(1.05f), "1.1");  // the single's seven digits round up
    // 9.96 rounds up to a whole number, and the text then has no ".0".
    EXPECT_EQ(MathExtensions::ToOneDecimalText(9.96f), "10");
    EXPECT_EQ(MathExtensions::ToGeneralText(2.5f), "2.5");
    EXPECT_EQ(MathExtensions::ToGeneralText(0.1f), "0.1");
    Engine::Culture::SetDecimalSeparator(",");
    EXPECT_EQ(MathExtensions::ToOneDecimalText(1.5f), "1,5");
    EXPECT_EQ(MathExtensions::ToGeneralText(2.5f), "2,5");
    // The separator is static state, so it is put back for the tests that run later in this
    // process.
    Engine::Culture::UseInvariant();
}

TEST(VectorFits, TheLongerSideTakesTheLimit) {
    struct Case {
        glm::vec2 size, limit, expected;
    };
    // The expected size uses the smaller of the two limit-to-size ratios. For 200x100 in 50x50
    // these are 0.25 and 0.5, giving 50x25; for 100x100 in 50x40 they are 0.5 and 0.4, giving
    // 40x40.
    for (const auto& c : {Case{{200, 100}, {50, 50}, {50, 25}}, Case{{100, 100}, {50, 40}, {40, 40}},
                          Case{{50, 200}, {100, 100}, {25, 100}}}) {
        EXPECT_EQ(Vector2Extensions::LimitSize(c.size, c.limit), c.expected);
    }
    // The direction from the first point to the second is (0, 2) in the plane, which is 90
    // degrees; the z values 5 and -2 play no part.
    EXPECT_FLOAT_EQ(Vector3Extensions::GetRotationPositionZ({1, 1, 5}, {1, 3, -2}), 90);
    EXPECT_FLOAT_EQ(Vector3Extensions::GetRotationPositionZ({0, 0, 0}, {-1, 0, 0}), 180);
}

TEST(ColourTags, UpperCaseRgbWithoutAlpha) {
    EXPECT_EQ(TextLabelExtensions::WithColor("x", Engine::Color(1, 0, 0, 0.5f)), "<color=#FF0000>x</color>");
    // 0.5 of 255 is 127.5 and becomes 80 in hex, 128, so channels are rounded and not cut. Empty
    // text still gets its tags.
    EXPECT_EQ(TextLabelExtensions::WithColor("", Engine::Color(0, 0.5f, 1, 1)), "<color=#0080FF></color>");
}

TEST(DictionaryRanges, PairsAddInOrderUntilAKeyRepeats) {
    std::map<std::string, int> dictionary{{"b", 0}};
    // A null range adds nothing. The template arguments are spelled out because nullptr gives the
    // compiler no type to deduce from.
    DictionaryExtensions::AddRange<std::map<std::string, int>, int>(dictionary, nullptr);
    EXPECT_EQ(dictionary.size(), 1u);
    const std::vector<std::pair<std::string, int>> pairs{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_THROW(DictionaryExtensions::AddRange(dictionary, &pairs), std::invalid_argument);
    // The pairs added before the repeated key stay: "a" is in, "b" keeps its old 0, and "c" is
    // never reached.
    EXPECT_EQ(dictionary, (std::map<std::string, int>{{"a", 1}, {"b", 0}}));
}

}  // namespace
