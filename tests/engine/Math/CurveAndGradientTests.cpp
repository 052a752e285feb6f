/*
 * Evaluates animation curves and colour gradients at chosen times and compares the results with
 * values worked out by hand. Both types are built from keys, directly or from JSON, and the tests
 * cover times between the keys, exactly on them and outside their range, as well as objects
 * without keys.
 */
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Gradient.h"

namespace {

using namespace Engine;

TEST(AnimationCurves, EvaluateHermiteSegmentsAndWrapOutsideTheKeys) {
    // Flat ends: the smoothstep 3s^2 - 2s^3 between (0, 0) and (2, 4).
    AnimationCurve flat = AnimationCurve::EaseInOut(0, 0, 2, 4);
    AnimationCurve straight = AnimationCurve::Linear(0, 0, 2, 4);
    AnimationCurve looped = straight;
    // The keys span 2 s. Looping takes 2.5 to 0.5, and ping-pong mirrors -0.5 to 0.5; the straight
    // line from 0 to 4 has the value 1 there.
    looped.SetPostWrapMode(WrapMode::Loop);
    looped.SetPreWrapMode(WrapMode::PingPong);
    // The infinite out tangent makes the segment a step: it stays at 1 up to the second key and
    // jumps to 5 at time 1.
    AnimationCurve stepped({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}});
    struct Case {
        const char* what;
        // A reference, so the curves above must outlive the table.
        const AnimationCurve& curve;
        float time;
        float value;
    };
    // For the first case s = 0.5 / 2 = 0.25, which gives 4 * (0.1875 - 0.03125) = 0.625.
    const Case cases[] = {
        {"flat ends, a quarter in", flat, 0.5f, 4 * (3 * 0.0625f - 2 * 0.015625f)},
        {"flat ends, halfway", flat, 1, 2},
        {"straight", straight, 1.5f, 3},
        {"clamped after", straight, 5, 4},
        {"clamped before", straight, -1, 0},
        {"looped after", looped, 2.5f, 1},
        {"ping-pong before", looped, -0.5f, 1},
        {"an infinite tangent holds", stepped, 0.9f, 1},
        {"and reaches the next key", stepped, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f);
    }
    // A curve without keys gives 0, and one with a single key gives that key's value at any time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{1, 7}}).Evaluate(-3), 7);
}

TEST(AnimationCurves, KeysAreKeptInTimeOrder) {
    AnimationCurve c;
    c.AddKey({1, 10});
    // AddKey returns the index where the key ended up. The earlier key goes in front and moves the
    // first one to index 1, so indices held from before are no longer valid.
    EXPECT_EQ(c.AddKey({0, 0}), 0);
    EXPECT_FLOAT_EQ(c.Keys()[1].value, 10);
}

TEST(AnimationCurves, ReadFromJson) {
    auto c = nlohmann::json::parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 2,
        "inTangent": 2}], "postWrapMode": "PingPong"})")
                 .get<AnimationCurve>();
    // A slope of 2 at both ends of a segment from (0, 0) to (1, 2) makes it a straight line. Time
    // 1.5 is mirrored to 0.5, so both checks give 1.
    EXPECT_NEAR(c.Evaluate(0.5f), 1, 1e-6f);
    EXPECT_NEAR(c.Evaluate(1.5f), 1, 1e-6f);
    EXPECT_THROW(nlohmann::json::parse(R"({"keys": [], "preWrapMode": "Spin"})").get<AnimationCurve>(),
                 std::invalid_argument);
    // A key may leave out its tangents but not its time.
    EXPECT_ANY_THROW(nlohmann::json::parse(R"({"keys": [{"value": 1}]})").get<AnimationCurve>());
}

TEST(Gradients, BlendOrHoldBetweenKeys) {
    const std::vector<GradientColorKey> colors{{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
    // Alpha and colour have their own key times. Alpha stays 1 before its first key at 0.5 and
    // then falls to 0 at time 1, so it is 0.5 at 0.75.
    const std::vector<GradientAlphaKey> alphas{{1, 0.5f}, {0, 1}};
    Gradient blend(colors, alphas);
    // Fixed mode takes the first key at or after the time: at 0.25 that is already blue, while at
    // exactly 0 it is still red.
    Gradient fixed(colors, alphas, GradientMode::Fixed);
    struct Case {
        const char* what;
        const Gradient& gradient;
        float time;
        Color color;
    };
    const Case cases[] = {
        {"blend, a quarter", blend, 0.25f, {0.75f, 0, 0.25f, 1}},
        {"blend, three quarters", blend, 0.75f, {0.25f, 0, 0.75f, 0.5f}},
        {"blend, past the end", blend, 2, {0, 0, 1, 0}},
        {"fixed holds the next key", fixed, 0.25f, {0, 0, 1, 1}},
        {"fixed at a key is that key", fixed, 0, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Color got = c.gradient.Evaluate(c.time);
        EXPECT_NEAR(got.r, c.color.r, 1e-6f);
        EXPECT_NEAR(got.g, c.color.g, 1e-6f);
        EXPECT_NEAR(got.b, c.color.b, 1e-6f);
        EXPECT_NEAR(got.a, c.color.a, 1e-6f);
    }
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

TEST(Gradients, ReadFromJson) {
    // The colour keys are listed with the later one first, so they must be put in time order on
    // reading. Halfway between white and green is (0.5, 1, 0.5), and the single alpha key holds
    // everywhere.
    auto g = nlohmann::json::parse(R"({"mode": "Blend", "colorKeys": [{"color": [0, 1, 0], "time": 1},
        {"color": [1, 1, 1], "time": 0}], "alphaKeys": [{"alpha": 0.5, "time": 0}]})")
                 .get<Gradient>();
    EXPECT_EQ(g.Evaluate(0.5f), Color(0.5f, 1, 0.5f, 0.5f));
    EXPECT_THROW(nlohmann::json::parse(R"({"mode": "Smooth"})").get<Gradient>(), std::invalid_argument);
}

}  // namespace
