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
using Brannock::SoundService;
using Extensions::AudiClipExtensions;
using Geartide::Tools::Services;

std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float length) {
    return std::make_shared<Engine::AudioClip>(name, length);
}

// A started sound service over a started data service, whose settings start all on.
class SoundServiceTest : public TestSupport::EngineTest {
protected:
    SoundServiceTest() {
        TestSupport::RegisterTypes();
        host.BootEmpty();
        Services::RegisterService(data);
        Services::RegisterService(sound);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Forget();
        sound.OnRegistered(progresses).Forget();
    }

    float VolumeOf(const std::string& clip) {
        auto voices = Engine::AudioMixer::VoicesOf(clip);
        return voices.empty() ? -1.0f : voices[0].volume;
    }

    Geartide::DataService data;
    SoundService sound;
};

TEST_F(SoundServiceTest, FlatPlaysOfOneClipWithinATenthOfASecondShareOneAudio) {
    auto tap = Clip("Tap", 0.5f);
    Audio* first = AudiClipExtensions::PlaySound(tap);
    host.RunSeconds(0.05f);
    Audio* joined = AudiClipExtensions::PlaySound(Clip("Tap", 0.5f));  // another clip of the same name
    EXPECT_EQ(joined, first);
    EXPECT_EQ(first->UsedCount, 2);
    EXPECT_EQ(Engine::AudioMixer::VoicesOf("Tap").size(), 1u);
    host.RunSeconds(0.15f);
    Audio* later = AudiClipExtensions::PlaySound(tap);
    EXPECT_NE(later, first);
    EXPECT_EQ(later->UsedCount, 1);
    // The joined play ends with its clip, though nobody stops it.
    host.RunSeconds(0.6f);
    EXPECT_TRUE(sound.ActiveSounds().empty());
    EXPECT_EQ(sound.IdleCount(), 2);
    EXPECT_TRUE(Engine::AudioMixer::Voices().empty());
}

TEST_F(SoundServiceTest, SpatialPlaysNeverJoinAndUsersLetGoOneByOneOrAllAtOnce) {
    auto engine = Clip("Engine", 2.0f);
    Engine::SceneObject* car = Engine::SceneObject::Create("Car");
    Audio* at = AudiClipExtensions::PlaySoundAt(engine, glm::vec3(1, 2, 3), true);
    Audio* attached = AudiClipExtensions::PlaySoundAttached(engine, car->GetTransform(), true);
    EXPECT_NE(at, attached);
    EXPECT_FLOAT_EQ(at->AudioSource()->SpatialBlend(), 1.0f);
    EXPECT_EQ(attached->AudioSource()->GetTransform()->Parent(), car->GetTransform());
    EXPECT_EQ(AudiClipExtensions::PlaySoundAttached(engine, nullptr), nullptr);

    at->UsedCount = 3;
    at->Stop(false);
    EXPECT_EQ(at->UsedCount, 2);
    EXPECT_TRUE(at->Playing());
    at->Stop(true);
    EXPECT_FALSE(at->Playing());
    attached->Stop(false);
    EXPECT_EQ(sound.IdleCount(), 2);
    EXPECT_EQ(attached->AudioSource()->GetTransform()->Parent(), nullptr);
}

// Stops its sound when its object goes, as a car's view does (kindly) and an agent's line (forced).
class EngineSound final : public Engine::Behaviour {
    ENGINE_COMPONENT(EngineSound)

public:
    void OnDestroy() override {
        if (audio) audio->Stop(force);
    }
    Audio* audio = nullptr;
    bool force = false;
};

TEST_F(SoundServiceTest, ASoundStoppedAsTheObjectItFollowsIsDestroyedGoesWithItAndIsNotPlayedAgain) {
    for (bool force : {false, true}) {
        auto engine = Clip("Engine", 2.0f);
        Engine::SceneObject* car = Engine::SceneObject::Create("Car");
        auto* view = car->AddComponent<EngineSound>();
        view->force = force;
        view->audio = AudiClipExtensions::PlaySoundAttached(engine, car->GetTransform(), true);
        ASSERT_NE(view->audio, nullptr);
        const Engine::Ref<Engine::AudioSource> source(view->audio->AudioSource());
        Engine::Object::Destroy(car);
        host.RunFrames(1);
        EXPECT_FALSE(host.HasLog(Engine::LogType::Error, "")) << "nothing is moved out of a tree being destroyed; force " << force;
        EXPECT_FALSE(source) << "gone with the car";
        EXPECT_TRUE(sound.ActiveSounds().empty());

        Engine::SceneObject* next = Engine::SceneObject::Create("Next");
        Audio* again = AudiClipExtensions::PlaySoundAttached(engine, next->GetTransform(), true);
        ASSERT_NE(again, nullptr);
        ASSERT_NE(again->AudioSource(), nullptr) << "a new source, not the destroyed one";
        EXPECT_EQ(again->AudioSource()->GetTransform()->Parent(), next->GetTransform());
        EXPECT_TRUE(again->Playing());
        again->Stop(true);
        Engine::Object::Destroy(next);
        host.RunFrames(1);
    }
}

TEST_F(SoundServiceTest, NewMusicFadesInWhileTheOldTrackFadesOutOverASecondAndIsDestroyed) {
    bool fadedIn = false;
    AudiClipExtensions::PlayMusic(Clip("ThemeA", 60), true, 1.0f, true);
    host.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(VolumeOf("ThemeA"), 1.0f);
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

TEST_F(SoundServiceTest, TheMusicSwitchSilencesMusicAndAmbienceButNotSounds) {
    AudiClipExtensions::PlayMusic(Clip("Theme", 60), true, 1.0f, true);
    AudiClipExtensions::PlayAmbient(Clip("Lobby", 20), true, 1.0f, false);
    AudiClipExtensions::PlaySound(Clip("Idle", 30), true);
    host.RunSeconds(0.3f);  // the fade-in still runs when the switch goes off
    data.Settings()->SetMusic(false);
    host.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(VolumeOf("Theme"), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf("Lobby"), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf("Idle"), 1.0f);
    data.Settings()->SetSound(false);
    host.RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(VolumeOf("Idle"), 0.0f);
    EXPECT_FLOAT_EQ(AudiClipExtensions::PlaySound(Clip("Ping", 1))->AudioSource()->Volume(), 0.0f);
}

TEST_F(SoundServiceTest, StopAmbientFadesOutEveryTrackOfThatClip) {
    auto lobby = Clip("Lobby", 20);
    AudiClipExtensions::PlayAmbient(lobby, true, 0.1f, false);
    AudiClipExtensions::PlayAmbient(lobby, true, 0.1f, false);
    AudiClipExtensions::PlayAmbient(Clip("Storage", 20), true, 0.1f, false);
    host.RunSeconds(0.2f);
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
    Brannock::SoundResources::AutoInit();
    std::set<int> ids;
    for (const Brannock::SoundName& sound : Brannock::AllSoundsNames) {
        SCOPED_TRACE(std::string(sound.name));
        EXPECT_TRUE(ids.insert(sound.id).second) << "two names share an id";
        std::shared_ptr<Engine::AudioClip> clip;
        ASSERT_NO_THROW(clip = Brannock::SoundResources::Get(sound.id));
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.0f);
    }
    EXPECT_EQ(Brannock::AllSoundsNames.size(), 102u);
    EXPECT_EQ(Brannock::Sounds::Jingle::UI_LevelUp(), Brannock::SoundResources::Get(-668977436));
    EXPECT_EQ(Brannock::Sounds::Music::Music_MainTheme(), Brannock::SoundResources::Get(-2141286645));

    FxManager::Init();
    for (const Geartide::EffectName& effect : Geartide::AllEffectNames) {
        SCOPED_TRACE(std::string(effect.name));
        const Fx* entry = FxManager::Find(std::string(effect.name));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Group.Name, effect.group);
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(SoundCatalogueTest, AnUnknownIdFailsAndTheFirstOfTwoEntriesOfAnIdWins) {
    auto& catalogue = Brannock::SoundResources::Instance();
    catalogue.SoundsList = {{{"UI"}, Clip("First", 1), 7}, {{"UI"}, Clip("Second", 1), 7}, {{"UI"}, nullptr, 8}};
    Brannock::SoundResources::AutoInit();
    EXPECT_EQ(Brannock::SoundResources::Get(7)->Name(), "First");
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[Sounds] Звук Secondуже присутствует."));
    EXPECT_THROW(Brannock::SoundResources::Get(Brannock::Undefined), std::out_of_range);
    // An entry without a clip plays nothing, and no service is needed to find that out.
    EXPECT_EQ(AudiClipExtensions::PlaySound(8), nullptr);
}

}  // namespace
