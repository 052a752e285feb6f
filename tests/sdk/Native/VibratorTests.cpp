#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Native/Vibrator.h"
#include "support/EngineTest.h"

namespace {

using Native::Device;
using Native::VibrationEffect;
using Native::VibrationRecord;
using Kind = VibrationRecord::Kind;

class NativeVibratorTest : public TestSupport::EngineTest {};

// The version before the dash is ignored, so "7.1.2 / API-25" gives 25. Reading stops at the end
// of the digits, so "API-34-ext" gives 34, and a text without a dash gives 0.
TEST_F(NativeVibratorTest, TheApiLevelIsTheNumberAfterTheFirstDash) {
    struct Case {
        const char* description;
        int level;
    };
    const Case cases[] = {
        {"Android OS 13 / API-33 (TQ3A.230901.001)", 33},
        {"Android OS 7.1.2 / API-25 (NJH47F/4146041)", 25},
        {"Android OS 14 / API-34-ext (UP1A)", 34},
        {"Linux 6.1", 0},
    };
    for (const Case& c : cases) {
        Device::SetOperatingSystem(c.description);
        EXPECT_EQ(Device::ApiLevel(), c.level) << c.description;
    }
}

TEST_F(NativeVibratorTest, EveryCallIsRecordedInOrderAndLogged) {
    auto& vibrator = Native::Vibrator::Get();
    vibrator.Vibrate(20);
    // The braced list selects the pattern overload, which is recorded without amplitudes.
    vibrator.Vibrate({0, 40, 20, 80}, -1);
    vibrator.Vibrate(VibrationEffect::CreateWaveform({0, 20}, {0, 40}, -1));
    vibrator.Vibrate(VibrationEffect::CreateOneShot(20, 40));
    vibrator.VibrateDefault();
    vibrator.Cancel();
    const std::vector<VibrationRecord> expected = {
        {Kind::Plain, {20}, {}, -1},           {Kind::Pattern, {0, 40, 20, 80}, {}, -1},
        {Kind::Effect, {0, 20}, {0, 40}, -1},  {Kind::Effect, {20}, {40}, -1},
        {Kind::Default, {}, {}, -1},           {Kind::Cancel, {}, {}, -1},
    };
    EXPECT_EQ(vibrator.Records(), expected);
    EXPECT_TRUE(host.HasLog("[Vibrator] effect 0,20 amplitudes 0,40 repeat -1"));
    EXPECT_TRUE(host.HasLog("[Vibrator] pattern 0,40,20,80 repeat -1"));
    // One line for each of the six calls, the cancel included.
    EXPECT_EQ(host.CountLog("[Vibrator] "), 6);
}

// Entries at even positions are pauses with amplitude 0, the others get -1, the platform's default
// strength.
TEST_F(NativeVibratorTest, AWaveformWithoutAmplitudesAlternatesOffAndDefault) {
    const VibrationEffect effect = VibrationEffect::CreateWaveform({0, 20, 20, 40}, 1);
    EXPECT_EQ(effect.amplitudes, (std::vector<int>{0, -1, 0, -1}));
    EXPECT_EQ(effect.repeat, 1);
}

// A one-shot needs a positive duration and an amplitude from 1 to 255, while a waveform also
// allows 0. Its two lists must be equally long, and repeat is -1 or an index into them, so 2 is
// out of range for two entries.
TEST_F(NativeVibratorTest, BadEffectsFailAsThePlatformsDoAndNothingIsRecorded) {
    auto& vibrator = Native::Vibrator::Get();
    EXPECT_THROW(VibrationEffect::CreateOneShot(0, 40), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::CreateOneShot(20, 0), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::CreateOneShot(20, 256), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::CreateWaveform({0, 20}, {0}, -1), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::CreateWaveform({0, -20}, {0, 40}, -1), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::CreateWaveform({0, 20}, {0, 300}, -1), std::invalid_argument);
    EXPECT_THROW(VibrationEffect::CreateWaveform({0, 20}, {0, 40}, 2), std::out_of_range);
    EXPECT_THROW(vibrator.Vibrate({0, 20}, -2), std::out_of_range);
    EXPECT_TRUE(vibrator.Records().empty());

    // Below the effects level the class is not there at all.
    Device::SetOperatingSystem("Android OS 7.1.2 / API-25 (NJH47F)");
    // The arguments are valid ones, so only the API level can cause the exception.
    EXPECT_THROW(VibrationEffect::CreateOneShot(20, 40), std::logic_error);
    EXPECT_THROW(VibrationEffect::CreateWaveform({0, 20}, -1), std::logic_error);
}

}  // namespace
