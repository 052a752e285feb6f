/*
 * Pins the shape of the easing curves by evaluating them at fixed times and comparing with known
 * values. The first test walks a table that ties each ease number to five samples. The second
 * passes the optional arguments of EaseValue, which the table leaves at their defaults. Evaluation
 * needs no host or clock, so a failure here points at the curve and not at tween playback.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Tweening/Ease.h"

namespace {

using Engine::Ease;

// Every ease number at a fifth of the way apart, against the usual formulas (overshoot and
// amplitude 1.70158, elastic periods 0.3 and 0.45; the flash eases with their default two flashes).
TEST(Eases, EveryEaseNumberFollowsItsFormula) {
    // One row: the numeric value of the ease, a label for failure messages, and the expected
    // result at each entry of times, in the same order.
    struct Case {
        int number;
        const char* name;
        float at[5];
    };
    // An Out row mirrors its In row as 1 - In(1 - t): InQuad at 0.75 is 0.5625, so OutQuad at 0.25
    // is 0.4375. Back and elastic rows leave the range 0 to 1 on the way; InBack at 0.5 is 0.25 *
    // (2.70158 * 0.5 - 1.70158), about -0.0877. The expo rows need exact ends, since 2^-10 at time
    // 0 would miss the tolerance.
    const Case cases[] = {
        {0, "Unset", {0.000000f, 0.250000f, 0.500000f, 0.750000f, 1.000000f}},
        {1, "Linear", {0.000000f, 0.250000f, 0.500000f, 0.750000f, 1.000000f}},
        {2, "InSine", {0.000000f, 0.076120f, 0.292893f, 0.617317f, 1.000000f}},
        {3, "OutSine", {0.000000f, 0.382683f, 0.707107f, 0.923880f, 1.000000f}},
        {4, "InOutSine", {-0.000000f, 0.146447f, 0.500000f, 0.853553f, 1.000000f}},
        {5, "InQuad", {0.000000f, 0.062500f, 0.250000f, 0.562500f, 1.000000f}},
        {6, "OutQuad", {0.000000f, 0.437500f, 0.750000f, 0.937500f, 1.000000f}},
        {7, "InOutQuad", {0.000000f, 0.125000f, 0.500000f, 0.875000f, 1.000000f}},
        {8, "InCubic", {0.000000f, 0.015625f, 0.125000f, 0.421875f, 1.000000f}},
        {9, "OutCubic", {0.000000f, 0.578125f, 0.875000f, 0.984375f, 1.000000f}},
        {10, "InOutCubic", {0.000000f, 0.062500f, 0.500000f, 0.937500f, 1.000000f}},
        {11, "InQuart", {0.000000f, 0.003906f, 0.062500f, 0.316406f, 1.000000f}},
        {12, "OutQuart", {0.000000f, 0.683594f, 0.937500f, 0.996094f, 1.000000f}},
        {13, "InOutQuart", {0.000000f, 0.031250f, 0.500000f, 0.968750f, 1.000000f}},
        {14, "InQuint", {0.000000f, 0.000977f, 0.031250f, 0.237305f, 1.000000f}},
        {15, "OutQuint", {0.000000f, 0.762695f, 0.968750f, 0.999023f, 1.000000f}},
        {16, "InOutQuint", {0.000000f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
        {17, "InExpo", {0.000000f, 0.005524f, 0.031250f, 0.176777f, 1.000000f}},
        {18, "OutExpo", {0.000000f, 0.823223f, 0.968750f, 0.994476f, 1.000000f}},
        {19, "InOutExpo", {0.000000f, 0.015625f, 0.500000f, 0.984375f, 1.000000f}},
        {20, "InCirc", {0.000000f, 0.031754f, 0.133975f, 0.338562f, 1.000000f}},
        {21, "OutCirc", {0.000000f, 0.661438f, 0.866025f, 0.968246f, 1.000000f}},
        {22, "InOutCirc", {0.000000f, 0.066987f, 0.500000f, 0.933013f, 1.000000f}},
        {23, "InElastic", {0.000000f, -0.005524f, -0.052884f, -0.122379f, 1.000000f}},
        {24, "OutElastic", {0.000000f, 0.700844f, 0.978366f, 1.005524f, 1.000000f}},
        {25, "InOutElastic", {0.000000f, 0.025797f, 0.500000f, 1.001858f, 1.000000f}},
        {26, "InBack", {0.000000f, -0.064137f, -0.087698f, 0.182590f, 1.000000f}},
        {27, "OutBack", {0.000000f, 0.817410f, 1.087697f, 1.064137f, 1.000000f}},
        {28, "InOutBack", {-0.000000f, -0.099682f, 0.500000f, 1.099682f, 1.000000f}},
        {29, "InBounce", {0.000000f, 0.027344f, 0.234375f, 0.527344f, 1.000000f}},
        {30, "OutBounce", {0.000000f, 0.472656f, 0.765625f, 0.972656f, 1.000000f}},
        {31, "InOutBounce", {0.000000f, 0.117188f, 0.500000f, 0.882812f, 1.000000f}},
        {32, "Flash", {0.000000f, 0.500000f, 1.000000f, 0.500000f, 0.000000f}},
        {33, "InFlash", {0.000000f, 0.125000f, 0.500000f, 0.875000f, 0.000000f}},
        {34, "OutFlash", {0.000000f, 0.875000f, 0.500000f, 0.125000f, 0.000000f}},
        {35, "InOutFlash", {0.000000f, 0.250000f, 1.000000f, 0.250000f, 0.000000f}},
        {36, "Zero", {1.000000f, 1.000000f, 1.000000f, 1.000000f, 1.000000f}},
        {37, "CustomCurve", {0.000000f, 0.250000f, 0.500000f, 0.750000f, 1.000000f}},
    };
    // Five samples in steps of a quarter; the index also selects the column of the row.
    const float times[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(times[i]));
            // The cast from the plain number makes the enum's numeric values part of the test, so
            // reordering the enum fails here. The tolerance covers the six decimals of the table
            // and float rounding.
            EXPECT_NEAR(Engine::EaseValue(static_cast<Ease>(c.number), times[i]), c.at[i], 2e-5f);
        }
    }
}

// The third argument is the overshoot for a back ease and the number of flashes for a flash ease;
// the fourth is the elastic period. An odd flash count ends at 1, while the default of two ends at
// 0.
TEST(Eases, OvershootAndPeriodChangeTheShape) {
    // No overshoot: the back ease is a plain cubic.
    EXPECT_NEAR(Engine::EaseValue(Ease::InBack, 0.5f, 0), 0.125f, 1e-6f);
    // Three flashes end at the end, one is a straight line.
    EXPECT_FLOAT_EQ(Engine::EaseValue(Ease::Flash, 1, 3), 1);
    EXPECT_FLOAT_EQ(Engine::EaseValue(Ease::Flash, 0.3f, 1), 0.3f);
    // A longer elastic period swings less often: at a quarter it has not come back below the end.
    EXPECT_GT(Engine::EaseValue(Ease::OutElastic, 0.25f, Engine::DefaultOvershoot, 1.0f), 1.0f);
}

}  // namespace
