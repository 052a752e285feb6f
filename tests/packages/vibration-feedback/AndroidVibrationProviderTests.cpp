/*
 * Sends haptic kinds and direct calls through the Android vibration provider and compares what
 * reached the recording vibrator with the expected records. A record holds the sort of call, its
 * durations, its amplitudes and the repeat index, where -1 means no repeat. The system description
 * set on the device decides whether amplitudes are available, so it is set before the provider is
 * made. The last test goes through the static front instead, which forwards once it is installed
 * and the host has booted.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Native/Vibrator.h"
#include "VibrationFeedback/AndroidVibrationProvider.h"
#include "VibrationFeedback/Vibrator.h"
#include "support/EngineTest.h"

namespace {

using Brannock::AndroidVibrationProvider;
using Brannock::HapticType;
using Native::VibrationRecord;
using Kind = VibrationRecord::Kind;

struct Case {
    HapticType type;
    VibrationRecord withEffects;  // API 26 on
    VibrationRecord without;      // below: amplitudes lost
};

// Durations alternate between pause and vibration, starting with a pause. Success {0, 20, 20, 80}
// starts at once, vibrates 20 ms at amplitude 40, rests 20 ms, then vibrates 80 ms at 255; pauses
// have amplitude 0. Selection is a single duration with no leading pause, so without effects it
// becomes a plain call and not a pattern.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {HapticType::Selection, {Kind::Effect, {20}, {40}, -1}, {Kind::Plain, {20}, {}, -1}},
        {HapticType::Success, {Kind::Effect, {0, 20, 20, 80}, {0, 40, 0, 255}, -1}, {Kind::Pattern, {0, 20, 20, 80}, {}, -1}},
        {HapticType::Warning, {Kind::Effect, {0, 80, 20, 40}, {0, 255, 0, 120}, -1}, {Kind::Pattern, {0, 80, 20, 40}, {}, -1}},
        {HapticType::Failure,
         {Kind::Effect, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}, -1},
         {Kind::Pattern, {0, 40, 20, 40, 20, 80, 20, 20}, {}, -1}},
        {HapticType::LightImpact, {Kind::Effect, {0, 20}, {0, 40}, -1}, {Kind::Pattern, {0, 20}, {}, -1}},
        {HapticType::MediumImpact, {Kind::Effect, {0, 40}, {0, 120}, -1}, {Kind::Pattern, {0, 40}, {}, -1}},
        {HapticType::HeavyImpact, {Kind::Effect, {0, 80}, {0, 255}, -1}, {Kind::Pattern, {0, 80}, {}, -1}},
    };
    return cases;
}

class AndroidVibrationTest : public TestSupport::EngineTest {
protected:
    const std::vector<VibrationRecord>& Records() { return Native::Vibrator::Get().Records(); }
};

TEST_F(AndroidVibrationTest, EachKindIsItsFixedPatternWithAmplitudesFromTheEffectsLevelOn) {
    // The two devices sit on either side of the limit, API 26 and API 25, so both columns of the
    // table are used.
    for (const char* device : {"Android OS 8.0 / API-26 (OPR6)", "Android OS 7.1.2 / API-25 (NJH47F)"}) {
        Native::Device::SetOperatingSystem(device);
        // Both passes share one vibrator; without clearing, the second would see the first one's
        // records too.
        Native::Vibrator::Get().ClearRecords();
        AndroidVibrationProvider provider;
        for (const Case& c : Cases()) provider.Haptic(c.type, false);
        // Stops the test when a record is missing, so the indexing below stays in range.
        ASSERT_EQ(Records().size(), Cases().size()) << device;
        for (std::size_t i = 0; i < Cases().size(); ++i) {
            const Case& c = Cases()[i];
            EXPECT_EQ(Records()[i], provider.HasVibrationEffects() ? c.withEffects : c.without)
                << device << " kind " << static_cast<int>(c.type);
        }
    }
}

TEST_F(AndroidVibrationTest, AKindOutsideTheEnumerationFailsNamingIt) {
    AndroidVibrationProvider provider;
    // The values just below and just above the seven kinds, numbered from 0.
    for (int bad : {-1, 7}) {
        try {
            provider.Haptic(static_cast<HapticType>(bad), false);
            ADD_FAILURE() << bad << " was taken";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("hapticType"), std::string::npos);
        }
    }
    // A refused kind must fail before anything is sent to the vibrator.
    EXPECT_TRUE(Records().empty());
}

TEST_F(AndroidVibrationTest, TheDirectCallsReachTheVibratorAndCancelStopsIt) {
    AndroidVibrationProvider provider;
    provider.Vibrate();
    // The explicit type selects the overload that takes a single duration.
    provider.Vibrate(std::int64_t{30});
    provider.Vibrate(30, 200);
    provider.Vibrate(std::vector<std::int64_t>{0, 10, 10, 10}, 0);
    provider.Cancel();
    // The pattern call gives no amplitudes, so the provider fills them in: 0 for pauses and -1,
    // Android's default amplitude, for vibrations. Its last argument, 0, is the index to repeat
    // from.
    const std::vector<VibrationRecord> expected = {{Kind::Default, {}, {}, -1},
                                                   {Kind::Plain, {30}, {}, -1},
                                                   {Kind::Effect, {30}, {200}, -1},
                                                   {Kind::Effect, {0, 10, 10, 10}, {0, -1, 0, -1}, 0},
                                                   {Kind::Cancel, {}, {}, -1}};
    EXPECT_EQ(Records(), expected);
}

TEST_F(AndroidVibrationTest, TheVibratorForwardsToTheProviderInstalledBeforeTheFirstScene) {
    Brannock::Vibrator::Haptic(HapticType::LightImpact, false);  // nothing installed yet: nothing
    EXPECT_TRUE(Records().empty());
    Brannock::Vibrator::Install(host);
    host.BootEmpty();
    Brannock::Vibrator::Haptic(HapticType::LightImpact, false);
    Brannock::Vibrator::Vibrate();
    // Two records, not three: the call made before the installation is dropped, not kept for
    // later.
    ASSERT_EQ(Records().size(), 2u);
    EXPECT_EQ(Records()[0].kind, Kind::Effect);
    EXPECT_EQ(Records()[1].kind, Kind::Default);
}

}  // namespace
