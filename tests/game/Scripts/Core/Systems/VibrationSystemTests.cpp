/*
 * Drives the vibration system and compares what reaches a recording vibrator with the haptic each
 * gameplay moment should give. Moments come in three ways: by calling the system's own methods, by
 * actors that pulse at an interval of world time, and by events raised from the collector system,
 * the trash bin and the carry controller. Haptics of one kind are merged within a frame, so the
 * tests run a frame between moments that must be felt separately. Settings come from a started
 * data service, whose vibration switch silences everything tried here.
 */
#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Native/Vibrator.h"
#include "Scripts/Core/Carriable/TrashBinActor.h"
#include "Scripts/Core/Character/CharacterCarryController.h"
#include "Scripts/Core/Systems/CollectorSystem/CollectorSystem.h"
#include "Scripts/Core/Systems/VibrationSystem/VibrationSystem.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "VibrationFeedback/AndroidVibrationProvider.h"
#include "VibrationFeedback/Vibrator.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace Geartide::Core::Systems {
namespace {

using Brannock::HapticType;
using Native::VibrationRecord;

// The expected records of a light and a medium haptic. They differ in both lists, so comparing
// whole records also tells one strength from the other.
const VibrationRecord Light{VibrationRecord::Kind::Effect, {0, 20}, {0, 40}, -1};
const VibrationRecord Medium{VibrationRecord::Kind::Effect, {0, 40}, {0, 120}, -1};

// A world ticked by the host, its vibration system, the Android provider over the recording
// vibrator and a started data service.
class VibrationSystemTest : public TestSupport::EngineTest {
protected:
    // The provider and the data service are in place before the vibration system is added, so the
    // system finds both from its first haptic on.
    VibrationSystemTest() {
        TestSupport::RegisterTypes();
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        Brannock::Vibrator::SetVibrationProvider(std::make_unique<Brannock::AndroidVibrationProvider>());
        Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Forget();
        system = world.AddSystem<VibrationSystem>();
    }

    // This is a reference to the live list, which grows with every vibration. A test that wants an
    // earlier count has to copy the size first.
    const std::vector<VibrationRecord>& Records() { return Native::Vibrator::Get().Records(); }

    DataService data;
    Brannock::World world;
    VibrationSystem* system = nullptr;
};

// Adding the actor gives the first pulse at once; the later ones come from the frames the host
// runs.
TEST_F(VibrationSystemTest, ARepeatingActorPulsesWhenAddedAndThenEachTimeItsDelayIsReached) {
    VibrationActor actor(HapticType::LightImpact, 0.1f);
    world.AddActor(&actor).Result();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0], Light);

    // At 60 frames a second 0.1 s is reached on the 6th or 7th frame after the last pulse.
    std::vector<int> pulseFrames;
    for (int frame = 1; frame <= 30; ++frame) {
        const std::size_t before = Records().size();
        host.RunFrames(1, 1.0f / 60);
        if (Records().size() > before) pulseFrames.push_back(frame);
    }
    // 30 frames at no more than 7 frames a pulse leave room for 4 pulses (7, 14, 21, 28). Without
    // this check the loop below would pass on an empty list.
    ASSERT_GE(pulseFrames.size(), 4u);
    // Starting from 0 measures the first interval from the moment the actor was added, which is
    // when it gave its first pulse.
    int last = 0;
    for (int frame : pulseFrames) {
        EXPECT_TRUE(frame - last == 6 || frame - last == 7) << "pulse at " << frame << " after " << last;
        last = frame;
    }

    // World time: paused, it stops; taken out, it is silent for good.
    world.ChangeUpdateFactor(0, false, 0);
    std::size_t count = Records().size();
    host.RunFrames(20, 1.0f / 60);
    EXPECT_EQ(Records().size(), count);
    world.ChangeUpdateFactor(1, false, 0);
    // The world runs again before the actor is disposed, so the silence that follows comes from
    // the disposal and not from the pause. The 20 frames would otherwise hold at least 2 pulses.
    actor.Dispose();
    host.RunFrames(20, 1.0f / 60);
    EXPECT_EQ(Records().size(), count);
}

TEST_F(VibrationSystemTest, GameplayMomentsGiveTheirHapticOnlyUnderTheirCondition) {
    struct Case {
        const char* what;
        std::function<void(VibrationSystem&)> moment;
        // Empty means the moment must leave no record at all.
        std::optional<VibrationRecord> felt;
    };
    // For a finished car either flag is enough: waiting for a part or a breakage fixed by the
    // player gives the medium haptic, and with both false nothing is felt.
    const Case cases[] = {
        {"the player registers a client", [](auto& s) { s.OnClientRegistered(true); }, Medium},
        {"an administrator registers a client", [](auto& s) { s.OnClientRegistered(false); }, std::nullopt},
        {"a mechanic alone finishes a car", [](auto& s) { s.OnCarJobFinished(false, false); }, std::nullopt},
        {"a car that waited for a part is finished", [](auto& s) { s.OnCarJobFinished(true, false); }, Medium},
        {"the player fixed a breakage of the car", [](auto& s) { s.OnCarJobFinished(false, true); }, Medium},
        {"a storekeeper refills a machine", [](auto& s) { s.OnInteractableRefilled(false); }, std::nullopt},
        {"the player refills a machine", [](auto& s) { s.OnInteractableRefilled(true); }, Light},
        {"collection starts", [](auto& s) { s.OnCollectionStarted(); }, Light},
        {"a part is brought", [](auto& s) { s.OnPartBrought(); }, Light},
        {"an item goes in the bin", [](auto& s) { s.OnObjectDroppedInTrash(); }, Light},
        {"the player grabs an item", [](auto& s) { s.OnObjectGrabbedByPlayer(); }, Light},
        {"an assistant is upgraded", [](auto& s) { s.OnAssistantUpgraded(); }, Light},
        {"a cash pile sends its cash", [](auto& s) { s.OnCashSent(); }, Medium},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty list, so the single record expected can come only from
        // its own moment.
        Native::Vibrator::Get().ClearRecords();
        c.moment(*system);
        if (c.felt) {
            ASSERT_EQ(Records().size(), 1u);
            EXPECT_EQ(Records()[0], *c.felt);
        } else {
            EXPECT_TRUE(Records().empty());
        }
        host.RunFrames(1);  // frees the kind for the next case
    }
}

// The two halves share one count: the merged pair leaves 1 record, and everything tried after the
// switch goes off must leave it at 1.
TEST_F(VibrationSystemTest, TwoLightMomentsInOneFrameGiveOneVibrationAndNoneWithTheSwitchOff) {
    system->OnObjectGrabbedByPlayer();
    system->OnObjectDroppedInTrash();
    EXPECT_EQ(Records().size(), 1u);
    // Ends the frame in which light haptics are merged, so the silence further down is the
    // switch's doing.
    host.RunFrames(1);
    data.Settings()->SetVibration(false);
    system->OnObjectGrabbedByPlayer();
    system->OnCashSent();
    VibrationActor actor(HapticType::LightImpact, 0.1f);
    // The repeating actor is silenced as well, both for the pulse on being added and for those the
    // 30 frames would bring.
    world.AddActor(&actor).Result();
    host.RunFrames(30, 1.0f / 60);
    EXPECT_EQ(Records().size(), 1u);
    actor.Dispose();
}

TEST_F(VibrationSystemTest, TheCollectionStartEveryBinDropAndThePlayersPickUpAreFeltWhenTheirSourcesAreThere) {
    // The collector system came after this world's vibration system: unheard.
    auto* late = world.AddSystem<CollectorSystem>();
    late->CollectStarted.Raise();
    EXPECT_TRUE(Records().empty());

    Brannock::World station;
    // The collector comes first here, the reverse of the order above, so this world's vibration
    // system finds it and hears its event.
    auto* collector = station.AddSystem<CollectorSystem>();
    station.AddSystem<VibrationSystem>();
    collector->CollectStarted.Raise();
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0], Light);
    host.RunFrames(1);
    // This event belongs to no world, so the vibration systems of both worlds hear it. The second
    // request falls in the same frame and is merged with the first, leaving 2 records in total and
    // not 3.
    TrashBinActor::ObjectDropped().Raise();
    ASSERT_EQ(Records().size(), 2u) << "one light haptic a frame, however many systems hear the drop";
    EXPECT_EQ(Records()[1], Light);
    host.RunFrames(1);
    CharacterCarryController::ObjectGrabbed().Raise();
    ASSERT_EQ(Records().size(), 3u) << "the player picked an item up";
    EXPECT_EQ(Records()[2], Light);
}

}  // namespace
}  // namespace Geartide::Core::Systems
