/*
 * Checks how vibration requests are limited and switched off. A request goes from the manager
 * through the Android provider to a recording vibrator, whose list of records the tests count. The
 * manager remembers the kinds started in the current frame, drops a repeat of one of them and
 * forgets them all when the next frame runs. The fixture installs the provider and registers the
 * data service before any request, because the vibration setting is read from there.
 */
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "Native/Vibrator.h"
#include "Scripts/Managers/VibrationManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "VibrationFeedback/AndroidVibrationProvider.h"
#include "VibrationFeedback/Vibrator.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Brannock::HapticType;
using Geartide::Managers::VibrationManager;
using Geartide::Tools::Services;

// The Android provider over the recording vibrator, and a started data service (settings all on).
class VibrationManagerTest : public TestSupport::EngineTest {
protected:
    VibrationManagerTest() {
        TestSupport::RegisterTypes();
        host.BootEmpty();
        Brannock::Vibrator::SetVibrationProvider(std::make_unique<Brannock::AndroidVibrationProvider>());
        Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Forget();
    }

    // The records add up over a test, so the expected numbers are running totals and not counts
    // per frame.
    std::size_t Vibrations() { return Native::Vibrator::Get().Records().size(); }

    Geartide::DataService data;
};

TEST_F(VibrationManagerTest, EachKindStartsOncePerFrameAndKindsAreIndependent) {
    VibrationManager::Vibrate(HapticType::LightImpact);
    VibrationManager::Vibrate(HapticType::LightImpact);
    EXPECT_EQ(Vibrations(), 1u);
    VibrationManager::Vibrate(HapticType::MediumImpact);
    EXPECT_EQ(Vibrations(), 2u);
    EXPECT_EQ(VibrationManager::Set(), (std::set{HapticType::LightImpact, HapticType::MediumImpact}));

    // The next frame frees both kinds, already for its first gameplay.
    host.RunFrames(1);
    EXPECT_TRUE(VibrationManager::Set().empty());
    VibrationManager::Vibrate(HapticType::LightImpact);
    EXPECT_EQ(Vibrations(), 3u);
    EXPECT_EQ(Native::Vibrator::Get().Records().back(),
              (Native::VibrationRecord{Native::VibrationRecord::Kind::Effect, {0, 20}, {0, 40}, -1}));
}

TEST_F(VibrationManagerTest, WithTheSwitchOffEveryRequestIsDroppedAndTheKindStaysFree) {
    data.Settings()->SetVibration(false);
    VibrationManager::Vibrate(HapticType::LightImpact);
    EXPECT_EQ(Vibrations(), 0u);
    // A dropped request must not mark its kind as started. Otherwise the request after the switch
    // is turned on, still in the same frame, would be dropped as a repeat.
    EXPECT_TRUE(VibrationManager::Set().empty());
    // Read at every request: switched on again within the frame, it vibrates at once.
    data.Settings()->SetVibration(true);
    VibrationManager::Vibrate(HapticType::LightImpact);
    EXPECT_EQ(Vibrations(), 1u);
}

TEST(VibrationManagerWithoutData, NothingVibratesBeforeTheDataServiceHasStarted) {
    // This test uses its own host and not the fixture, so no data service is registered. The
    // provider is installed all the same, which leaves the missing settings as the reason for the
    // silence.
    Engine::TestHost host;
    host.BootEmpty();
    Brannock::Vibrator::SetVibrationProvider(std::make_unique<Brannock::AndroidVibrationProvider>());
    EXPECT_FALSE(VibrationManager::IsEnabled());
    VibrationManager::Vibrate(HapticType::MediumImpact);
    EXPECT_TRUE(Native::Vibrator::Get().Records().empty());
}

}  // namespace
