// The looks the effects take from content: each currency's flying particle, a VIP visitor's
// outline and glows, and the shop's highlights.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Generated/Effects.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFlyFx.h"
#include "Scripts/VFX/FlyingCurrency/FlyingCurrency.h"
#include "Scripts/VFX/FlyingCurrency/FlyingCurrencyVFXTrailsConfig.h"
#include "Scripts/VFX/VIPVisitorVfx.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::Vfx::CurrencyFlyFx;
using Geartide::Vfx::CurrencyFx;
using Geartide::Vfx::FlyingCurrency;
using Geartide::Vfx::FlyingCurrencySettings;
using Geartide::Vfx::FlyingCurrencyVFXTrailsConfig;
using Geartide::Vfx::VIPVisitorVfx;

// The effect names the currency counters fly.
const char* const CurrencyEffects[] = {"FlightBucks", "FlightGems", "FlightExperience", "FlightExperienceTokens",
                                       "FlightChallengePoints"};

// The types are registered and the effect manager installed before the host boots, so the booted
// host starts with both in place. The currency layers belong to CurrencyFlyFx itself and not to
// the fixture, which is why TearDown has to clear them.
class VfxLooksTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        FxManager::Install(host);
        host.BootEmpty();
    }
    void TearDown() override {
        // A burst that a test leaves in flight is dropped here, so the next test starts with empty
        // layers.
        for (int layer : CurrencyFlyFx::Layers) CurrencyFlyFx::ClearLayer(layer);
    }
};

// Colours are compared by what they evaluate to at the start, middle and end, with both arguments
// moved together. A null system ends only this helper, so the caller goes on to the next kind.
void ExpectKind(const Engine::ParticleSystem* system, const FlyingCurrencySettings::Kind& kind) {
    ASSERT_NE(system, nullptr);
    // Enabled is expected on the scene object's active flag. The colours below are compared for a
    // disabled kind too, so a hidden system must still be dressed.
    EXPECT_EQ(system->GetSceneObject()->ActiveSelf(), kind.Enabled);
    for (float t : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(system->StartColor().Evaluate(t, t), kind.StartColor.Evaluate(t, t));
        EXPECT_EQ(system->ColorOverLifetime().color.Evaluate(t, t), kind.Gradient.Evaluate(t, t));
    }
}

// Reads the look back from the particle systems and holds it against the settings. The extra
// sprite needs more than the other kinds: its renderer's material and its sheet's mode, grid,
// frame curve and sprites come from the settings as well.
void ExpectDressedAs(const FlyingCurrency& look, const FlyingCurrencySettings& settings) {
    ASSERT_GE(look.MainPS()->TextureSheetAnimation().SpriteCount(), 1);
    EXPECT_EQ(look.MainPS()->TextureSheetAnimation().GetSprite(0), settings.MainSprite.Get());
    ExpectKind(look.StarsPS(), settings.Stars);
    ExpectKind(look.SparksPS(), settings.Sparks);
    ExpectKind(look.StarsWhitePS(), settings.StarsWhite);
    ExpectKind(look.StarsDarkPS(), settings.StarsDark);
    ExpectKind(look.ExtraSpritePS(), settings.ExtraSprite);
    EXPECT_EQ(look.ExtraSpritePS()->GetComponent<Engine::ParticleSystemRenderer>()->SharedMaterial(),
              settings.ExtraSpriteMaterial);
    const auto& sheet = look.ExtraSpritePS()->TextureSheetAnimation();
    const auto& custom = settings.ExtraSpriteTextureSheetAnimationModule;
    EXPECT_EQ(sheet.mode, custom.Mode);
    EXPECT_EQ(sheet.numTilesX, custom.GridSize.x);
    EXPECT_EQ(sheet.numTilesY, custom.GridSize.y);
    EXPECT_EQ(sheet.frameOverTime.Evaluate(0.5f, 0), custom.FrameOverLifetime.Evaluate(0.5f, 0));
    // Settings without sprites of their own leave nothing to compare here.
    if (custom.Sprites) {
        // The settings' sprites must fill the sheet from slot 0. A longer sheet is accepted,
        // because the template may bring slots of its own; the reuse test checks the exact count.
        ASSERT_GE(sheet.SpriteCount(), static_cast<int>(custom.Sprites->size()));
        for (std::size_t k = 0; k < custom.Sprites->size(); ++k)
            EXPECT_EQ(sheet.GetSprite(static_cast<int>(k)), (*custom.Sprites)[k].Get());
    }
}

// Each currency is flown twice. The first call, with all three flags true, must give particles of
// the shared universal effect dressed by the currency's settings; the second, with the first and
// last flags false, must give particles of the effect named after the currency.
TEST_F(VfxLooksTest, EveryCurrencysBurstTakesItsOwnLookOnTheUniversalParticleAndHasItsOwnParticleToo) {
    for (const char* name : CurrencyEffects) {
        SCOPED_TRACE(name);
        const FlyingCurrencySettings* settings = FlyingCurrencyVFXTrailsConfig::Instance().GetTrailSettingsFor(name);
        ASSERT_NE(settings, nullptr);
        // Without this, a missing sprite in both the settings and the particle would compare equal
        // below.
        ASSERT_NE(settings->MainSprite.Get(), nullptr);

        // The fifth argument is the number of particles in the burst, 3 here and 2 in the second
        // call.
        auto universal = CurrencyFlyFx::GetAndPlay(name, {0, 0, 5}, {4, 6, 3}, CurrencyFlyFx::PageLayer, 3, 0.3f,
                                                   0.5f, true, true, true);
        ASSERT_EQ(universal->Particles().size(), 3u);
        for (PoolableFx* particle : universal->Particles()) {
            EXPECT_EQ(particle->Name, "Flying_Currency_Universal");
            const auto* look = particle->GetComponent<FlyingCurrency>();
            ASSERT_NE(look, nullptr);
            ExpectDressedAs(*look, *settings);
            EXPECT_TRUE(particle->IsPlaying());
        }

        auto own = CurrencyFlyFx::GetAndPlay(name, {0, 0, 5}, {4, 6, 3}, CurrencyFlyFx::PageLayer, 2, 0.3f, 0.5f,
                                             false, true, false);
        ASSERT_EQ(own->Particles().size(), 2u);
        for (PoolableFx* particle : own->Particles()) {
            EXPECT_EQ(particle->Name, name);
            // The currency's own effect is checked through its first particle system, without a
            // FlyingCurrency component, and must show the same main sprite as the settings.
            const auto& sheet = particle->ParticleSystems().front()->TextureSheetAnimation();
            ASSERT_GE(sheet.SpriteCount(), 1);
            EXPECT_EQ(sheet.GetSprite(0), settings->MainSprite.Get());
        }
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Warning, ""));
}

// Dresses one pooled particle three times in a row: as gems, as bucks, then under a name that is
// expected to have no look. Each Init has to undo the one before it, or a reused particle would
// carry sprites, colours or hidden parts over from its last currency.
TEST_F(VfxLooksTest, AReusedUniversalParticleStartsEachDressingFromItsTemplateLook) {
    PoolableFx* particle = FxManager::Get(CurrencyFx::UniversalEffect, nullptr);
    ASSERT_NE(particle, nullptr);
    auto* look = particle->GetComponent<FlyingCurrency>();
    ASSERT_NE(look, nullptr);
    // These are read before the first Init, because after it the systems show a currency's look
    // and no longer the template's.
    const auto templateSprite = look->MainPS()->TextureSheetAnimation().GetSprite(0);
    const auto templateMaterial = look->ExtraSpritePS()->GetComponent<Engine::ParticleSystemRenderer>()->SharedMaterial();
    const int templateFrames = look->ExtraSpritePS()->TextureSheetAnimation().SpriteCount();
    const Engine::Color templateStars = look->StarsPS()->StartColor().Evaluate(0);

    // Gems adds sheet sprites and switches the dark stars on; Bucks has no sprites of its own.
    look->Init("FlightGems");
    // Gems must really lengthen the sheet; otherwise the count check after bucks would pass
    // without anything having been reset.
    ASSERT_GT(look->ExtraSpritePS()->TextureSheetAnimation().SpriteCount(), templateFrames);
    look->Init("FlightBucks");
    ExpectDressedAs(*look, *FlyingCurrencyVFXTrailsConfig::Instance().GetTrailSettingsFor("FlightBucks"));
    // Bucks brings no sprites, so the count must fall back to the template's and the gems sprites
    // must be gone.
    EXPECT_EQ(look->ExtraSpritePS()->TextureSheetAnimation().SpriteCount(), templateFrames);

    // With nothing to apply, only the reset shows: sprite, material and star colour must equal the
    // values saved at the top.
    look->Init("FlightNothing");
    EXPECT_EQ(look->MainPS()->TextureSheetAnimation().GetSprite(0), templateSprite);
    EXPECT_EQ(look->ExtraSpritePS()->GetComponent<Engine::ParticleSystemRenderer>()->SharedMaterial(), templateMaterial);
    EXPECT_EQ(look->StarsPS()->StartColor().Evaluate(0), templateStars);
    // The active flag belongs to the reset too: the dark stars are on in an undressed particle,
    // whatever the last dressing had set.
    EXPECT_TRUE(look->StarsDarkPS()->GetSceneObject()->ActiveSelf());
    FxManager::Release(*particle);
}

// The effect of that name placed under the transform, or null.
PoolableFx* FxUnder(Engine::Transform& t, const std::string& name) {
    // InUse leaves out an effect already handed back to the pool, so a null result can mean that
    // it was released. The first match wins.
    for (PoolableFx* fx : t.GetSceneObject()->GetComponentsInChildren<PoolableFx>(true))
        if (fx->Name == name && fx->InUse()) return fx;
    return nullptr;
}

// Each call makes a new material, and the slot lists below compare pointers, so a copy under the
// same name would not match.
std::shared_ptr<Engine::Material> MaterialNamed(const std::string& name) {
    return std::make_shared<Engine::Material>(name, "Lit");
}

// Builds a small model by hand for each case: optionally the bone chain, a body mesh, and a hidden
// hat below the body. After Init it checks the material slots, then where the two glows hang, then
// how each of them ends.
TEST_F(VfxLooksTest, AVipModelGetsAnOutlineSlotOnEverySkinnedMeshAndItsGlowsOnTheRootAndChest) {
    struct Case {
        const char* what;
        bool hasBone;
        bool setOutline;
    };
    const Case cases[] = {{"a full model", true, true}, {"a model without the bone", false, true},
                          {"no outline asked", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Transform* model = Engine::SceneObject::Create("Model")->GetTransform();
        Engine::Transform* bone = nullptr;
        // The chest glow looks for the chain DeformationSystem, Root_M, Spine1_M below the model.
        // The last link is the expected parent; without the chain, the model's root takes its
        // place.
        if (c.hasBone) {
            Engine::Transform* at = model;
            for (const char* part : {"DeformationSystem", "Root_M", "Spine1_M"}) {
                Engine::Transform* next = Engine::SceneObject::Create(part)->GetTransform();
                next->SetParent(at, false);
                at = next;
            }
            bone = at;
        }
        auto* body = Engine::SceneObject::Create("Body");
        body->GetTransform()->SetParent(model, false);
        auto* hat = Engine::SceneObject::Create("Hat");
        hat->GetTransform()->SetParent(body->GetTransform(), false);
        hat->SetActive(false);  // a hidden part is dressed too
        const auto skin = MaterialNamed("Skin"), cloth = MaterialNamed("Cloth"), outline = MaterialNamed("Outline");
        body->AddComponent<Engine::SkinnedMeshRenderer>()->SetSharedMaterials({skin, cloth});
        hat->AddComponent<Engine::SkinnedMeshRenderer>()->SetSharedMaterials({cloth});

        VIPVisitorVfx vfx;
        vfx.SetOutlineMaterial(outline);
        vfx.Init(*model, c.setOutline);

        using Slots = std::vector<std::shared_ptr<Engine::Material>>;
        const auto& bodySlots = body->GetComponent<Engine::SkinnedMeshRenderer>()->SharedMaterials();
        const auto& hatSlots = hat->GetComponent<Engine::SkinnedMeshRenderer>()->SharedMaterials();
        // The outline goes in as one more slot after the mesh's own materials: {skin, cloth}
        // becomes {skin, cloth, outline}, and the hat's {cloth} becomes {cloth, outline}. When no
        // outline is asked for, the slots stay as they were.
        EXPECT_EQ(bodySlots, c.setOutline ? Slots({skin, cloth, outline}) : Slots({skin, cloth}));
        EXPECT_EQ(hatSlots, c.setOutline ? Slots({cloth, outline}) : Slots({cloth}));

        PoolableFx* aura = FxUnder(*model, VIPVisitorVfx::AuraEffect);
        PoolableFx* chest = FxUnder(*model, VIPVisitorVfx::ChestEffect);
        ASSERT_NE(aura, nullptr);
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(aura->Transform()->Parent(), model);
        EXPECT_EQ(chest->Transform()->Parent(), c.hasBone ? bone : model);
        EXPECT_EQ(chest->Transform()->LocalPosition(), glm::vec3(0));
        EXPECT_TRUE(aura->IsPlaying());
        EXPECT_TRUE(chest->IsPlaying());
        Engine::ParticleSystem* glow = chest->ParticleSystems().front();
        // The glow hangs on the bone, but its particles are simulated in the model's space, so
        // they go along with the visitor and not with the bone's own motion.
        EXPECT_EQ(glow->SimulationSpace(), Engine::ParticleSystemSimulationSpace::Custom);
        EXPECT_EQ(glow->CustomSimulationSpace(), model);

        // The chest glow goes back to the pool by itself once its particles are out; the aura
        // stays with the visitor.
        host.RunSeconds(3);
        EXPECT_EQ(FxUnder(*model, VIPVisitorVfx::ChestEffect), nullptr);
        EXPECT_EQ(FxUnder(*model, VIPVisitorVfx::AuraEffect), aura);
        EXPECT_TRUE(aura->IsPlaying());
        // The aura does not end by itself, so it is released by hand. The count of zero then also
        // proves that the chest glow was returned, and the next case starts with no effect in use.
        FxManager::Release(*aura);
        EXPECT_EQ(FxManager::UsedCount(), 0);
    }
}

// The shop plays one pack's highlight after another, a pause apart: each one must end by itself.
TEST_F(VfxLooksTest, EveryShopHighlightPlaysOnceAndEnds) {
    FxManager::Init();
    // Counts the matches, so that the test cannot pass on a list without any highlight.
    int highlights = 0;
    for (const Geartide::EffectName& effect : Geartide::AllEffectNames) {
        const std::string name(effect.name);
        if (!name.ends_with("_Highlight")) continue;
        SCOPED_TRACE(name);
        ++highlights;
        PoolableFx* fx = FxManager::Get(name, nullptr);
        ASSERT_NE(fx, nullptr);
        // With automatic release the effect would go back to the pool when it ends; turned off, it
        // stays with the test while the system's state is read.
        fx->AutoRelease = false;
        fx->Play();
        auto* system = fx->GetComponent<Engine::ParticleSystem>();
        ASSERT_NE(system, nullptr);
        EXPECT_FALSE(system->Loop());
        // A particle born at the very end of the emission still lives its full lifetime, so both
        // are added, plus a small margin: a duration of 1 s and a lifetime of 0.5 s would give a
        // wait of 1.7 s.
        host.RunSeconds(system->Duration() + system->StartLifetime().constantMax + 0.2f);
        EXPECT_FALSE(system->IsAlive());
    }
    EXPECT_GT(highlights, 0);
}

}  // namespace
