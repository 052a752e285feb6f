/*
 * Plays clips through the clip extensions and checks the outcome in the mixer's voices, the
 * service's lists of active plays and the pool of idle ones. The first group of tests runs on
 * clips made in memory, with simulated time moved past each fade or clip end before the volumes
 * are read. It covers sharing and stopping of sounds, fades of music and ambience, and the two
 * settings switches. The second group starts no services and compares the ids and effect names in
 * code with the shipped content.
 */
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"
#include "FxManager/FxManager.h"
#include "Scripts/Generated/Effects.h"
#include "Scripts/Generated/Sounds.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Sounds/SoundService.h"
#include "Scripts/VFX/WorldVfxTypes.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Brannock::Audio;
using Brannock::AudioHandle;
using Brannock::SoundService;
using Extensions::AudiClipExtensions;
using Geartide::Tools::Services;

// Each call makes a new clip object, so two calls with the same name give distinct clips that
// share only the name. The length is in seconds of simulated time.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float length) {
    return std::make_shared<Engine::AudioClip>(name, length);
}

// A started sound service over a started data service, whose settings start all on.
class SoundServiceTest : public TestSupport::EngineTest {
protected:
    // Both services are registered before either is started, and the data service starts first
    // because the sound service relies on its settings.
    SoundServiceTest() {
        TestSupport::RegisterTypes();
        host.BootEmpty();
        Services::RegisterService(data);
        Services::RegisterService(sound);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Forget();
        sound.OnRegistered(progresses).Forget();
    }

    // Returns -1 when the clip has no voice, which keeps a track that has gone apart from one that
    // is merely silent at 0. With several voices of one clip only the first is reported.
    float VolumeOf(const std::string& clip) {
        auto voices = Engine::AudioMixer::VoicesOf(clip);
        return voices.empty() ? -1.0f : voices[0].volume;
    }

    // Declared before the sound service and therefore destroyed after it, so the settings outlive
    // the service that uses them.
    Geartide::DataService data;
    SoundService sound;
};

TEST_F(SoundServiceTest, FlatPlaysOfOneClipWithinATenthOfASecondShareOneAudio) {
    auto tap = Clip("Tap", 0.5f);
    AudioHandle first = AudiClipExtensions::PlaySound(tap);
    // 0.05 s is inside the sharing window. The further 0.15 s below brings the time since the
    // first play to 0.2 s, which is outside it, so the third play gets an Audio of its own.
    host.RunSeconds(0.05f);
    AudioHandle joined = AudiClipExtensions::PlaySound(Clip("Tap", 0.5f));  // another clip of the same name
    EXPECT_EQ(joined, first);
    // Sharing raises the count and starts no second voice.
    EXPECT_EQ(first->UsedCount, 2);
    EXPECT_EQ(Engine::AudioMixer::VoicesOf("Tap").size(), 1u);
    host.RunSeconds(0.15f);
    AudioHandle later = AudiClipExtensions::PlaySound(tap);
    EXPECT_NE(later, first);
    EXPECT_EQ(later->UsedCount, 1);
    // The joined play ends with its clip, though nobody stops it.
    host.RunSeconds(0.6f);
    EXPECT_TRUE(sound.ActiveSounds().empty());
    // Three plays used two Audio objects, the shared one and the later one, and both are back in
    // the pool. The later play started at 0.2 s and ends at 0.7 s, before the check at 0.8 s.
    EXPECT_EQ(sound.IdleCount(), 2);
    EXPECT_TRUE(Engine::AudioMixer::Voices().empty());
}

TEST_F(SoundServiceTest, SpatialPlaysNeverJoinAndUsersLetGoOneByOneOrAllAtOnce) {
    auto engine = Clip("Engine", 2.0f);
    Engine::SceneObject* car = Engine::SceneObject::Create("Car");
    // Both plays use the same clip at the same moment, which for flat plays would mean sharing.
    // With a position or a parent they have to stay separate.
    AudioHandle at = AudiClipExtensions::PlaySoundAt(engine, glm::vec3(1, 2, 3), true);
    AudioHandle attached = AudiClipExtensions::PlaySoundAttached(engine, car->GetTransform(), true);
    EXPECT_NE(at, attached);
    EXPECT_FLOAT_EQ(at->AudioSource()->SpatialBlend(), 1.0f);
    EXPECT_EQ(attached->AudioSource()->GetTransform()->Parent(), car->GetTransform());
    EXPECT_FALSE(AudiClipExtensions::PlaySoundAttached(engine, nullptr));

    // Raw pointers are kept because the handles turn null once a play returns to the pool, while
    // the pooled objects still exist and can be inspected.
    Audio* shared = at.Get();
    Audio* followed = attached.Get();
    // Set by hand to stand for three holders, since spatial plays never reach that count by
    // joining. An unforced stop lets one go, 3 to 2, and the sound plays on. A forced stop ends it
    // with two holders still counted.
    shared->UsedCount = 3;
    shared->Stop(false);
    EXPECT_EQ(shared->UsedCount, 2);
    EXPECT_TRUE(shared->Playing());
    shared->Stop(true);
    EXPECT_FALSE(shared->Playing());
    EXPECT_EQ(at, nullptr) << "a play back in the pool is no holder's any more";
    // This play has a single user, so the unforced stop is already the last one and returns it to
    // the pool.
    attached.Stop(false);
    EXPECT_EQ(attached, nullptr);
    EXPECT_EQ(sound.IdleCount(), 2);
    // A source going idle is taken off the car, or it would be destroyed together with the car
    // while in the pool.
    EXPECT_EQ(followed->AudioSource()->GetTransform()->Parent(), nullptr);
}

// Stops its sound when its object goes, as a car's view does (kindly) and an agent's line (forced).
class EngineSound final : public Engine::Behaviour {
    ENGINE_COMPONENT(EngineSound)

public:
    void OnDestroy() override {
        // Runs while the object's tree is being torn down, with the audio source still a child of
        // that tree. Returning the source to the pool in the usual way would mean moving it out at
        // that moment.
        audio.Stop(force);
    }
    Brannock::AudioHandle audio;
    bool force = false;
};

TEST_F(SoundServiceTest, ASoundStoppedAsTheObjectItFollowsIsDestroyedGoesWithItAndIsNotPlayedAgain) {
    for (bool force : {false, true}) {
        auto engine = Clip("Engine", 2.0f);
        Engine::SceneObject* car = Engine::SceneObject::Create("Car");
        auto* view = car->AddComponent<EngineSound>();
        view->force = force;
        view->audio = AudiClipExtensions::PlaySoundAttached(engine, car->GetTransform(), true);
        ASSERT_TRUE(view->audio);
        // A Ref turns false once its object is destroyed, so it can be tested afterwards, where a
        // raw pointer would dangle.
        const Engine::Ref<Engine::AudioSource> source(view->audio->AudioSource());
        Engine::Object::Destroy(car);
        host.RunFrames(1);
        EXPECT_FALSE(host.HasLog(Engine::LogType::Error, "")) << "nothing is moved out of a tree being destroyed; force " << force;
        EXPECT_FALSE(source) << "gone with the car";
        EXPECT_TRUE(sound.ActiveSounds().empty());

        Engine::SceneObject* next = Engine::SceneObject::Create("Next");
        // The earlier play has ended but its source died with the car, so the next play must not
        // receive that source from the pool.
        AudioHandle again = AudiClipExtensions::PlaySoundAttached(engine, next->GetTransform(), true);
        ASSERT_TRUE(again);
        ASSERT_NE(again->AudioSource(), nullptr) << "a new source, not the destroyed one";
        EXPECT_EQ(again->AudioSource()->GetTransform()->Parent(), next->GetTransform());
        EXPECT_TRUE(again->Playing());
        // Cleans up so that the second pass, with the forced stop, also begins with nothing
        // playing.
        again.Stop(true);
        Engine::Object::Destroy(next);
        host.RunFrames(1);
    }
}

TEST_F(SoundServiceTest, NewMusicFadesInWhileTheOldTrackFadesOutOverASecondAndIsDestroyed) {
    bool fadedIn = false;
    AudiClipExtensions::PlayMusic(Clip("ThemeA", 60), true, 1.0f, true);
    host.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(VolumeOf("ThemeA"), 1.0f);
    // The two fades have different lengths: the new track takes the 2 s asked for here, the old
    // one fades out over 1 s regardless. At 0.5 s both are on their way. At 1.1 s the old voice is
    // gone, but the callback hasn't run. It has by 2.1 s.
    AudiClipExtensions::PlayMusic(Clip("ThemeB", 60), true, 2.0f, true, [&] { fadedIn = true; });
    host.RunSeconds(0.5f);
    EXPECT_GT(VolumeOf("ThemeA"), 0.0f);
    EXPECT_LT(VolumeOf("ThemeA"), 1.0f);
    EXPECT_LT(VolumeOf("ThemeB"), 1.0f);
    host.RunSeconds(0.6f);
    EXPECT_TRUE(Engine::AudioMixer::VoicesOf("ThemeA").empty());
    EXPECT_EQ(sound.ActiveMusic().size(), 1u);
    EXPECT_FALSE(fadedIn);
    host.RunSeconds(1.0f);
    EXPECT_TRUE(fadedIn);
    EXPECT_FLOAT_EQ(VolumeOf("ThemeB"), 1.0f);
}

// Sources play on unscaled time; so do their fades, or a stopped clock would hold a track silent.
TEST_F(SoundServiceTest, FadesRunOnTheSourcesClockWhateverTheTimeScale) {
    AudiClipExtensions::PlaySound(Clip("Idle", 30), true);
    Engine::Time::SetTimeScale(0);
    AudiClipExtensions::PlayMusic(Clip("Theme", 60), true, 1.0f, true);
    // Starts a fade-out of the looping sound while the music fades in, so both directions are
    // tested with the time scale at zero. The sound switch leaves the music alone.
    data.Settings()->SetSound(false);
    host.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(VolumeOf("Theme"), 1.0f) << "faded in";
    EXPECT_FLOAT_EQ(VolumeOf("Idle"), 0.0f) << "faded out";
    AudiClipExtensions::PlayMusic(Clip("Next", 60), true, 0.5f, true);
    host.RunSeconds(1.1f);
    EXPECT_TRUE(Engine::AudioMixer::VoicesOf("Theme").empty()) << "the old track faded out and went";
    // The time scale is global state, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1);
}

TEST_F(SoundServiceTest, TheMusicSwitchSilencesMusicAndAmbienceButNotSounds) {
    AudiClipExtensions::PlayMusic(Clip("Theme", 60), true, 1.0f, true);
    AudiClipExtensions::PlayAmbient(Clip("Lobby", 20), true, 1.0f, false);
    AudiClipExtensions::PlaySound(Clip("Idle", 30), true);
    host.RunSeconds(0.3f);  // the fade-in still runs when the switch goes off
    // The switch comes 0.3 s into a one-second fade-in. If that fade kept running, it would bring
    // the music back up to full volume after the switch had gone off.
    data.Settings()->SetMusic(false);
    host.RunSeconds(1.1f);
    // Zero and not -1: the switch silences the voices but keeps them alive.
    EXPECT_FLOAT_EQ(VolumeOf("Theme"), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf("Lobby"), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf("Idle"), 1.0f);
    data.Settings()->SetSound(false);
    host.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(VolumeOf("Idle"), 0.0f);
    // A sound started with the switch off still gets a valid handle. It simply begins at volume 0.
    EXPECT_FLOAT_EQ(AudiClipExtensions::PlaySound(Clip("Ping", 1))->AudioSource()->Volume(), 0.0f);
}

TEST_F(SoundServiceTest, StopAmbientFadesOutEveryTrackOfThatClip) {
    auto lobby = Clip("Lobby", 20);
    AudiClipExtensions::PlayAmbient(lobby, true, 0.1f, false);
    AudiClipExtensions::PlayAmbient(lobby, true, 0.1f, false);
    AudiClipExtensions::PlayAmbient(Clip("Storage", 20), true, 0.1f, false);
    host.RunSeconds(0.2f);
    // Ambient tracks of one clip don't share a voice as flat sounds do, so stopping by clip has
    // two tracks to find. The third, of another clip, has to survive.
    EXPECT_EQ(Engine::AudioMixer::VoicesOf("Lobby").size(), 2u);
    AudiClipExtensions::StopAmbient(lobby);
    host.RunSeconds(1.1f);
    EXPECT_TRUE(Engine::AudioMixer::VoicesOf("Lobby").empty());
    EXPECT_EQ(sound.ActiveAmbient().size(), 1u);
}

class SoundCatalogueTest : public TestSupport::EngineTest {
protected:
    SoundCatalogueTest() {
        TestSupport::RegisterTypes();
        // The shipped effects carry the flying currency's own component.
        TestSupport::RegisterTypes(&Geartide::Vfx::RegisterWorldVfxTypes);
        host.BootEmpty();
    }
};

// The code plays these ids; a missing one would fail only when the game first plays it.
TEST_F(SoundCatalogueTest, EveryIdAndEffectNameOfTheCodeIsInTheShippedContent) {
    // Fills the look-up that Get() reads, so it has to come before the first Get().
    Brannock::SoundResources::AutoInit();
    std::set<int> ids;
    for (const Brannock::SoundName& sound : Brannock::AllSoundsNames) {
        SCOPED_TRACE(std::string(sound.name));
        // insert() reports false for an id already in the set, which catches two names generated
        // with the same id.
        EXPECT_TRUE(ids.insert(sound.id).second) << "two names share an id";
        std::shared_ptr<Engine::AudioClip> clip;
        // Get() throws for an unknown id. Caught here, the failure is reported under the sound's
        // name from the trace above.
        ASSERT_NO_THROW(clip = Brannock::SoundResources::Get(sound.id));
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.0f);
    }
    // The exact count is pinned, so adding or removing a sound name means changing this number
    // too.
    EXPECT_EQ(Brannock::AllSoundsNames.size(), 102u);
    // Two named accessors are tied to fixed ids. Both sides have to yield the very same clip
    // object, not just an equal one.
    EXPECT_EQ(Brannock::Sounds::Jingle::UI_LevelUp(), Brannock::SoundResources::Get(-668977436));
    EXPECT_EQ(Brannock::Sounds::Music::Music_MainTheme(), Brannock::SoundResources::Get(-2141286645));

    FxManager::Init();
    for (const Geartide::EffectName& effect : Geartide::AllEffectNames) {
        SCOPED_TRACE(std::string(effect.name));
        const Fx* entry = FxManager::Find(std::string(effect.name));
        ASSERT_NE(entry, nullptr);
        // Finding the effect by name isn't enough. Its group in the content has to match the one
        // recorded in code.
        EXPECT_EQ(entry->Group.Name, effect.group);
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(SoundCatalogueTest, AnUnknownIdFailsAndTheFirstOfTwoEntriesOfAnIdWins) {
    auto& catalogue = Brannock::SoundResources::Instance();
    // Replaces the catalogue's list with one that holds id 7 twice and an entry without a clip
    // under id 8. AutoInit() then has to run again so that the look-up is built from this list.
    catalogue.SoundsList = {{{"UI"}, Clip("First", 1), 7}, {{"UI"}, Clip("Second", 1), 7}, {{"UI"}, nullptr, 8}};
    Brannock::SoundResources::AutoInit();
    EXPECT_EQ(Brannock::SoundResources::Get(7)->Name(), "First");
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[Sounds] Звук Secondуже присутствует."));
    // An id missing from the list throws, whereas an entry that exists without a clip is accepted
    // and just plays nothing.
    EXPECT_THROW(Brannock::SoundResources::Get(Brannock::Undefined), std::out_of_range);
    // An entry without a clip plays nothing, and no service is needed to find that out.
    EXPECT_FALSE(AudiClipExtensions::PlaySound(8));
}

}  // namespace
