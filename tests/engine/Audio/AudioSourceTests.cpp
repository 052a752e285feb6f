/*
 * Plays short clips on a booted, empty host and checks what the source reports against the voices
 * the mixer lists. The fixture boots the host before each test body, and sound time moves on only
 * through host.RunSeconds, so the sums of the run times decide which state a check sees.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

class AudioSourceTest : public TestSupport::EngineTest {
protected:
    AudioSourceTest() { host.BootEmpty(); }

    // The clip is always named "Beep", which is the name the volume test asks the mixer for. The
    // source comes back silent; each test calls Play itself.
    Engine::AudioSource* MakeSource(float length, bool loop) {
        auto* source = Engine::SceneObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
        source->SetClip(std::make_shared<Engine::AudioClip>("Beep", length));
        source->SetLoop(loop);
        return source;
    }
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsAtItsEndAndALoopGoesRound) {
    Engine::AudioSource* once = MakeSource(0.5f, false);
    Engine::AudioSource* looped = MakeSource(0.5f, true);
    once->Play();
    looped->Play();
    host.RunSeconds(0.4f);
    EXPECT_TRUE(once->IsPlaying());
    // 0.4 + 0.2 = 0.6 s is past the 0.5 s clip: the single play has ended, while the loop has
    // wrapped to about 0.1 s.
    host.RunSeconds(0.2f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_LT(looped->Time(), 0.5f);
    ASSERT_EQ(Engine::AudioMixer::Voices().size(), 1u);
    EXPECT_EQ(Engine::AudioMixer::Voices()[0].source, looped);
}

TEST_F(AudioSourceTest, APausedSourceKeepsItsPlaceAndIsNotHeard) {
    Engine::AudioSource* source = MakeSource(1.0f, false);
    source->Play();
    host.RunSeconds(0.3f);
    source->Pause();
    const float at = source->Time();
    host.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(source->Time(), at);
    EXPECT_TRUE(Engine::AudioMixer::Voices().empty());
    source->UnPause();
    // Resumed at about 0.3 s, 0.8 s more passes the 1 s end, so the source stops by itself.
    host.RunSeconds(0.8f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheMixerHearsTheSourceVolumeTimesTheMasterVolume) {
    Engine::AudioSource* source = MakeSource(5.0f, false);
    source->SetVolume(0.5f);
    source->Play();
    Engine::AudioListener::SetVolume(0.5f);
    auto voices = Engine::AudioMixer::VoicesOf("Beep");
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
    Engine::AudioListener::SetPause(true);
    // A listener pause silences the voice but leaves it listed; indexing [0] relies on that.
    EXPECT_FLOAT_EQ(Engine::AudioMixer::VoicesOf("Beep")[0].volume, 0.0f);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    auto* source = Engine::SceneObject::Create("Silent")->AddComponent<Engine::AudioSource>();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
