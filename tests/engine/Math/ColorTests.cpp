/*
 * Checks the conversion between float and byte colour channels and the reading of both colour
 * types from JSON.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Math/Color.h"

namespace {

using Engine::Color;
using Engine::Color32;

TEST(ColorConversion, FloatToByteClampsAndRoundsHalfToEven) {
    struct Case {
        float value;
        int expected;
    };
    // NaN compares false with everything, so it can slip through a plain clamp, and casting it to
    // an integer is undefined; it has to be turned into 0 on purpose.
    const Case cases[] = {
        {0.0f, 0},    {1.0f, 255},  {0.5f, 128},  // 127.5 -> even 128
        {-0.1f, 0},   {1.5f, 255},  {0.2f, 51},   {2.5f / 255.0f, 2},  // 2.5 -> even 2
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::ColorConversion::ToByte(c.value), c.expected) << c.value;
}

TEST(ColorConversion, RoundTripOfEveryByteIsExact) {
    // The counter is an int because a byte would wrap from 255 to 0 and never end the loop.
    for (int v = 0; v < 256; ++v) {
        const auto byte = static_cast<std::uint8_t>(v);
        EXPECT_EQ(Engine::ColorConversion::ToByte(Engine::ColorConversion::ToFloat(byte)), byte);
    }
}

TEST(ColorJson, ReadsArraysAndObjectsAndRejectsBadShapes) {
    // Three elements are enough: alpha then defaults to fully opaque, 1 here and 255 for Color32.
    EXPECT_EQ(nlohmann::json::parse("[1, 0.5, 0]").get<Color>(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(nlohmann::json::parse(R"({"r":0,"g":0,"b":1,"a":0.25})").get<Color>(), Color(0, 0, 1, 0.25f));
    EXPECT_EQ(nlohmann::json::parse("[255, 0, 10]").get<Color32>(), Color32(255, 0, 10, 255));
    // Cut to a byte, 256 would silently become 0, so it is refused instead.
    EXPECT_THROW(nlohmann::json::parse("[256, 0, 0]").get<Color32>(), std::invalid_argument);
    EXPECT_THROW(nlohmann::json::parse("[1, 0]").get<Color>(), std::invalid_argument);
    EXPECT_THROW(nlohmann::json::parse("\"red\"").get<Color>(), std::invalid_argument);
}

}  // namespace
