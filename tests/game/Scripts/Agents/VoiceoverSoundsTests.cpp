// Voice lines from the shipped sound catalogue: 3 s of silence, a random line of the list attached
// to the agent, 3 s of silence after it, and so on until stopped.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Agents/VoiceoverSounds.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/Audio.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Sounds/SoundService.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace Geartide {
namespace {

using Brannock::SoundsNames;

// Plays VoiceoverSounds on the host's simulated clock and reads back from the audio mixer what is
// heard at a given moment. The fixture boots an empty host, starts the data and sound services and
// creates the object the voice is attached to. The timing tests then build a voice from this list
// and advance the host by frames or seconds. The last test needs no voice: it walks the sound
// table and checks the clips themselves.
const std::vector<SoundsNames> Guests = {
    SoundsNames::Gameplay_VO_Guest_01, SoundsNames::Gameplay_VO_Guest_02, SoundsNames::Gameplay_VO_Guest_03,
    SoundsNames::Gameplay_VO_Guest_04, SoundsNames::Gameplay_VO_Guest_05, SoundsNames::Gameplay_VO_Guest_06,
    SoundsNames::Gameplay_VO_Guest_07, SoundsNames::Gameplay_VO_Guest_08};

class VoiceoverSoundsTest : public TestSupport::EngineTest {
protected:
    VoiceoverSoundsTest() {
        TestSupport::RegisterTypes();
        host.BootEmpty();
        Brannock::SoundResources::AutoInit();
        Tools::Services::RegisterService(data);
        Tools::Services::RegisterService(sound);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Forget();
        sound.OnRegistered(progresses).Forget();
        // The seed is fixed so that the random picks, and with them the number of different lines
        // checked below, repeat from run to run.
        Engine::Random::InitState(11);
        client = Engine::SceneObject::Create("Client");
    }

    // The voice lines heard now.
    static std::vector<std::string> Heard() {
        // Reads the whole mixer rather than one VoiceoverSounds, so a second voice playing at the
        // same time shows up too.
        std::vector<std::string> clips;
        for (const auto& voice : Engine::AudioMixer::Voices()) clips.push_back(voice.clip);
        return clips;
    }

    DataService data;
    Brannock::SoundService sound;
    Engine::SceneObject* client = nullptr;
};

TEST_F(VoiceoverSoundsTest, LinesFollowEachOtherWithThreeSecondsOfSilenceBetween) {
    VoiceoverSounds voice(Guests, client->GetTransform());
    voice.Start();
    // When each line starts and ends, frame by frame over a minute.
    std::vector<float> starts, ends;
    std::set<std::string> lines;
    bool playing = false;
    float time = 0;
    constexpr float Frame = Engine::TestHost::DefaultDelta;
    while (time < 60) {
        host.RunFrames(1);
        time += Frame;
        const auto heard = Heard();
        ASSERT_LE(heard.size(), 1u);
        // A start is a heard frame after a silent one. Two lines without a silent frame between
        // them would count as a single start.
        if (!heard.empty() && !playing) {
            starts.push_back(time);
            lines.insert(heard[0]);
            EXPECT_EQ(heard[0].rfind("Gameplay_VO_Guest_0", 0), 0u) << heard[0];
            ASSERT_NE(voice.ActiveSound(), nullptr);
            EXPECT_EQ(voice.ActiveSound()->AudioSource()->GetTransform()->Parent(), client->GetTransform());
        }
        if (heard.empty() && playing) ends.push_back(time);
        playing = !heard.empty();
    }
    // A round takes 3 + 1.4 = 4.4 s, so starts fall near 3, 7.4, 11.8 and so on up to 55.8 s. That
    // makes thirteen in the minute, one more than is asked for.
    ASSERT_GE(starts.size(), 12u);
    EXPECT_NEAR(starts[0], 3, 2 * Frame);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // Each shipped line lasts 1.4 s; the next starts 3 s after it ended.
        EXPECT_NEAR(ends[i - 1] - starts[i - 1], 1.4f, 2 * Frame);
        EXPECT_NEAR(starts[i] - ends[i - 1], 3, 2 * Frame);
    }
    EXPECT_GT(lines.size(), 3u);
}

TEST_F(VoiceoverSoundsTest, StopEndsThePauseOrTheLineAndNothingFollows) {
    struct Case {
        const char* name;
        float stopAfter;
    };
    // 1.5 s lies inside the first pause, and 3.5 s inside the first line, which runs from 3 to 4.4
    // s.
    for (const Case c : {Case{"in the pause", 1.5f}, Case{"in a line", 3.5f}}) {
        VoiceoverSounds voice(Guests, client->GetTransform());
        voice.Start();
        host.RunSeconds(c.stopAfter);
        voice.Stop();
        EXPECT_TRUE(Heard().empty()) << c.name;
        host.RunSeconds(20);
        EXPECT_TRUE(Heard().empty()) << c.name;
    }
}

TEST_F(VoiceoverSoundsTest, StartInThePauseWaitsTheWholePauseAgain) {
    VoiceoverSounds voice(Guests, client->GetTransform());
    voice.Start();
    host.RunSeconds(2);
    // This second Start comes at 2 s and moves the line to 5 s. The checks fall at 4.9 s, still
    // silent, and at 5.1 s, just inside the line. Had the first pause simply run on, its line
    // would have lasted from 3 to 4.4 s and 5.1 s would be silent.
    voice.Start();
    host.RunSeconds(2.9f);
    EXPECT_TRUE(Heard().empty());
    host.RunSeconds(0.2f);
    EXPECT_EQ(Heard().size(), 1u);
}

TEST_F(VoiceoverSoundsTest, EveryVoiceLineOfTheCatalogueHasItsClip) {
    int voiceLines = 0;
    for (const auto& entry : Brannock::AllSoundsNames) {
        if (entry.group != "VO") continue;
        ++voiceLines;
        const auto clip = Brannock::SoundResources::Get(entry.id);
        ASSERT_NE(clip, nullptr) << entry.name;
        EXPECT_GT(clip->Length(), 0) << entry.name;
    }
    // Without the total, a table with no entry in the group would pass the loop unnoticed.
    EXPECT_EQ(voiceLines, 25);
}

}  // namespace
}  // namespace Geartide
