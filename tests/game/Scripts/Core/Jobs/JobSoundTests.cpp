// A place's looping sound, held while somebody works there, against the sound pool's reuse.
#include <gtest/gtest.h>

#include <memory>

#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Sounds/SoundService.h"
#include "game/Scripts/Core/Jobs/JobTestSupport.h"
#include "support/TypeRegistration.h"

namespace {

using Extensions::AudiClipExtensions;

constexpr int kDrill = 7;

class JobSoundTest : public ::testing::Test, protected JobTests::JobWorld {
protected:
    JobSoundTest() {
        TestSupport::RegisterTypes();
        auto& catalogue = Brannock::SoundResources::Instance();
        catalogue.SoundsList = {{{"Gameplay"}, std::make_shared<Engine::AudioClip>("Drill", 0.5f), kDrill}};
        Brannock::SoundResources::AutoInit();
        Geartide::Tools::Services::RegisterService(sound);
        Brannock::Progresses progresses;
        sound.OnRegistered(progresses).Forget();
    }
    Brannock::SoundService sound;
};

// The place's loop joins a one-shot of its clip started just before: the one-shot's end gives the
// shared source back to the pool, and the next user of that source must keep it when the place
// lets go of its sound.
TEST_F(JobSoundTest, APlaceLettingGoOfASoundThatEndedLeavesTheSourcesNextUserAlone) {
    JobTests::Place* place = AddPlace("Pad");
    place->SetActionSoundName(kDrill);
    AudiClipExtensions::PlaySound(kDrill);
    place->StartSound();
    ASSERT_EQ(sound.ActiveSounds().size(), 1u) << "joined the one-shot";

    host.RunSeconds(0.6f);
    ASSERT_TRUE(sound.ActiveSounds().empty()) << "the clip's end let every user go";
    EXPECT_FALSE(place->Sound()) << "the ended play is no longer the place's";

    auto next = AudiClipExtensions::PlaySound(std::make_shared<Engine::AudioClip>("Hum", 10.0f), true);
    ASSERT_EQ(sound.IdleCount(), 0) << "the pooled source is reused";
    place->StopSound();
    EXPECT_EQ(next->UsedCount, 1);
    EXPECT_TRUE(next->Playing());
    EXPECT_EQ(sound.ActiveSounds().size(), 1u);
}

}  // namespace
