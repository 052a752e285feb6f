// The screen effects windows and widgets drive: render features switched on for a while, the glare
// that sweeps across a label, and the fade of a UI effect's particles.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderFeatures.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/UI/Animations/PSFadeAnimation.h"
#include "Scripts/UI/Elements/MultiTextWithGlare.h"
#include "VFX/Scripts/RenderFeatureToggler.h"
#include "VFX/Scripts/VfxTypes.h"
#include "support/WindowsTestSupport.h"

namespace {

using namespace Geartide;
using nlohmann::json;
using Feature = RenderFeatureToggler::Feature;

// Exact as a float, so waits such as 0.25f - Step add up without rounding and a check can sit one
// frame either side of a deadline.
constexpr float Step = 1.0f / 64;

class ScreenEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsTests::RegisterTestTypes();
        // Registers the effect types once for the whole run: the static is initialised by the
        // first SetUp, and the comma expression only gives it a value to hold.
        static const bool effects = (Geartide::RegisterVfxTypes(), true);
        (void)effects;
        host.BootEmpty();
    }
    Engine::SceneObject* Build(const json& tree) { return Engine::Template::FromJson(tree).Instantiate(); }
    // Advances the host by this much time in frames of one Step.
    void Seconds(float seconds) { host.RunSeconds(seconds, Step); }

    Engine::TestHost host;
};

// ---- render features switched on for a while ----

class EnableFeatureTest : public ScreenEffectsTest {
protected:
    void SetUp() override {
        ScreenEffectsTest::SetUp();
        // The toggler lists this one feature, off by default. So the tests start with it off, and
        // any other feature counts as not listed.
        Build({{"name", "Toggler"},
               {"components",
                {{{"type", "RenderFeatureToggler"},
                  {"fields", {{"_renderFeatures", {{{"Feature", "GrabScreenFeature"}, {"DefaultValue", false}}}}}}}}}});
        host.RunFrames(1, Step);  // the toggler starts
    }
    // Reads the engine's own state rather than the toggler's, so it shows whether the switch
    // really took effect.
    static bool On() { return Engine::RenderFeatures::IsEnabled("GrabScreenFeature"); }
};

struct SecondCall {
    const char* name;
    float duration;
    // The later of the two ends. The second call comes at 0.5 s: with 0.2 s it would end at 0.7,
    // before the first one's 1.0, so 1.0 stands; with 2.0 s it ends at 2.5, which replaces 1.0.
    float offAfter;  // seconds from the first call
};

TEST_F(EnableFeatureTest, ASecondCallMovesThePendingSwitchOffOnlyLater) {
    for (const SecondCall c : {SecondCall{"shorter: the first switch-off stands", 0.2f, 1.0f},
                               SecondCall{"longer: it moves to the second one's end", 2.0f, 2.5f}}) {
        SCOPED_TRACE(c.name);
        // Both cases use the same feature, so the first must end with it off and no pending entry,
        // or the second would not start clean.
        RenderFeatureToggler::EnableFeature(Feature::GrabScreenFeature, 1.0f);
        EXPECT_TRUE(On());
        Seconds(0.5f);
        RenderFeatureToggler::EnableFeature(Feature::GrabScreenFeature, c.duration);
        // Stops two frames before the expected end, 0.5 s having passed already. The three frames
        // that follow go one frame past it, so the switch-off is pinned to within a few frames.
        Seconds(c.offAfter - 0.5f - 2 * Step);
        EXPECT_TRUE(On());
        Seconds(3 * Step);
        EXPECT_FALSE(On());
        EXPECT_FALSE(RenderFeatureToggler::PendingSwitchOff(Feature::GrabScreenFeature)) << "the entry goes with it";
    }
    // Switched on by hand meanwhile, a feature still goes off when its time is up.
    RenderFeatureToggler::EnableFeature(Feature::GrabScreenFeature, 0.25f);
    // Setting the feature directly does not cancel the switch-off that is still pending from the
    // call above.
    RenderFeatureToggler::SetActiveFeature(Feature::GrabScreenFeature, true);
    Seconds(0.25f + Step);
    EXPECT_FALSE(On());
    EXPECT_FALSE(host.HasLog(Engine::LogType::Warning, ""));
}

// The call warns at once but still schedules the switch-off, and that meets the same missing
// feature a second later.
TEST_F(EnableFeatureTest, AFeatureTheTogglerDoesNotListWarnsAndSwitchesNothing) {
    RenderFeatureToggler::EnableFeature(Feature::KawaseBlurPopup, 1.0f);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "Feature KawaseBlurPopup not found!"));
    EXPECT_FALSE(Engine::RenderFeatures::IsEnabled("KawaseBlurPopup"));
    // Just past the 1.0 s duration, so that the scheduled switch-off has been tried.
    Seconds(1.1f);
    EXPECT_EQ(host.CountLog("Feature KawaseBlurPopup not found!"), 2) << "switching it off again warns again";
}

// ---- the glare label ----

class GlareTest : public ScreenEffectsTest {
protected:
    // A label with the glare on its only foreground text: sweeps of 0.5 s from -1 to 1 after 0.25 s,
    // 0.25 s apart.
    MultiTextWithGlare& Label(bool looping, int loops, bool playOnAwake = true) {
        // The text is a child with its own renderer and default material; the label on the parent
        // refers to it both as its foreground text and as the text to glare.
        Engine::SceneObject* object = Build(
            {{"name", "Label"},
             {"components",
              {{{"type", "MultiTextWithGlare"},
                {"fields",
                 {{"_foregroundTexts", {{{"ref", "Text"}, {"component", "TextLabel"}}}},
                  {"_textToGlare", {{"ref", "Text"}, {"component", "TextLabel"}}},
                  {"_glareMaterial", "Materials/TextGlare"},
                  {"_bounds", {-1, 1}},
                  {"_params", {{"_delay", 0.25f}, {"_duration", 0.5f}, {"_ease", 1}}},
                  {"_looping", looping},
                  {"_loops", loops},
                  {"_interval", 0.25f},
                  {"_playOnAwake", playOnAwake}}}}}},
             {"children",
              {{{"name", "Text"},
                {"components", {{{"type", "TextLabel"}}, {{"type", "MeshRenderer"}, {"fields", {{"material", "Materials/TextDefault"}}}}}}}}}});
        return *object->GetComponent<MultiTextWithGlare>();
    }
    static float Move(const MultiTextWithGlare& label) {
        // The sweep is followed through a property of the label's glare material, which places the
        // glare along the text.
        return label.GlareMaterial()->GetFloat(MultiTextWithGlare::MovePropertyName);
    }
    static Engine::MeshRenderer& Renderer(const MultiTextWithGlare& label) {
        // Takes the renderer of the first foreground text, so the label must have at least one.
        return *label.ForegroundTexts().front()->GetComponent<Engine::MeshRenderer>();
    }
};

// Covers the life of an endless sweep in order: running, stopped, played again, and disabled and
// enabled. Each part starts from the state the one before has left.
TEST_F(GlareTest, AnEndlessSweepRunsFromTheStartBoundToTheEndOneUntilStoppedAndPlayStartsAfresh) {
    MultiTextWithGlare& label = Label(true, 0);
    ASSERT_NE(label.GlareMaterial(), nullptr);
    // Its own copy, drawn as an extra pass over the label's material.
    const auto materials = Renderer(label).SharedMaterials();
    // The label's own material stays first and the glare comes second; replacing the first would
    // lose the text itself.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[1], label.GlareMaterial());
    EXPECT_EQ(materials[1]->ShaderName(), "TextMeshPro/Distance Field Glare");

    // One cycle is 0.25 s delay, 0.5 s sweep and 0.25 s interval. The waits inside add up to
    // exactly 1 s because the Step taken off the first is given back in the second, so five cycles
    // run without drifting.
    for (int sweep = 0; sweep < 5; ++sweep) {
        SCOPED_TRACE(sweep);
        Seconds(0.25f - Step);  // the delay
        EXPECT_LE(Move(label), -1.0f + 1e-3f);
        Seconds(0.25f + Step);  // half way, linear
        // Going from -1 to 1 in 0.5 s, the glare moves 0.0625 per frame. The tolerance of 0.05 is
        // smaller than that, so being a single frame off would fail.
        EXPECT_NEAR(Move(label), 0.0f, 0.05f);
        Seconds(0.25f);
        EXPECT_NEAR(Move(label), 1.0f, 1e-3f);
        Seconds(0.25f);  // the interval
    }
    EXPECT_TRUE(label.Sweep().IsPlaying());

    // Stopping does not leave the glare where it was but moves it to the parked position.
    label.Stop();
    EXPECT_EQ(Move(label), MultiTextWithGlare::ParkedMove);
    Seconds(1);
    EXPECT_EQ(Move(label), MultiTextWithGlare::ParkedMove) << "stopped, it stays parked";

    label.Play();
    EXPECT_EQ(Move(label), -1.0f) << "a fresh sweep from the start";
    // The new sweep has its delay again: 0.25 s of waiting and 0.25 s of moving bring it to the
    // middle.
    Seconds(0.5f);
    EXPECT_NEAR(Move(label), 0.0f, 0.05f);

    // Enabled again: parked, replayed, and still one extra pass.
    label.SetEnabled(false);
    label.SetEnabled(true);
    // Enabling again must not append the glare a second time, which would make three materials.
    EXPECT_EQ(Renderer(label).SharedMaterials().size(), 2u);
    EXPECT_EQ(Move(label), -1.0f);
}

TEST_F(GlareTest, CountedSweepsEndAndALabelThatDoesNotPlayOnAwakeWaitsParked) {
    MultiTextWithGlare& counted = Label(true, 2);
    // Built next to the counted label and run over the same time, so it shows that a label told
    // not to play stays parked while another one sweeps.
    MultiTextWithGlare& waiting = Label(false, 0, false);
    EXPECT_EQ(Move(waiting), MultiTextWithGlare::ParkedMove);
    // Two cycles of 1 s with their delay and interval, and two frames to spare.
    Seconds(2 * 1.0f + 2 * Step);
    EXPECT_FALSE(counted.Sweep().IsActive()) << "two sweeps of a second each";
    // A sweep that runs out stays at the end bound; unlike Stop, it does not park the glare.
    EXPECT_NEAR(Move(counted), 1.0f, 1e-3f);
    EXPECT_EQ(Move(waiting), MultiTextWithGlare::ParkedMove);

    waiting.Play();
    // With looping off, the loop count of 0 does not mean endless: the sweep is over after one
    // cycle.
    Seconds(1.0f + 2 * Step);
    EXPECT_NEAR(Move(waiting), 1.0f, 1e-3f);
    EXPECT_FALSE(waiting.Sweep().IsActive()) << "without looping, one sweep";
}

TEST_F(GlareTest, TheSweepEndsWithTheLabelsObject) {
    MultiTextWithGlare& label = Label(true, 0);
    // The handle is taken before the destruction, so that it can be asked about the sweep
    // afterwards.
    Engine::Sequence sweep = label.Sweep();
    // Destroys the text the glare is drawn on rather than the label; the sweep must not go on
    // without it.
    Engine::Object::Destroy(label.ForegroundTexts().front()->GetSceneObject());
    host.RunFrames(2, Step);
    EXPECT_FALSE(sweep.IsActive());
}

// ---- the particle fade ----

class ParticleFadeTest : public ScreenEffectsTest {
protected:
    // An effect of two systems, each on its own object: the first with trails.
    PSFadeAnimation& Effect() {
        // The fade sits on the parent and refers to the systems on its two children. Showing takes
        // 0.5 s with no delay; hiding takes 0.5 s after a delay of 0.25 s, and the timings in the
        // tests below are worked out from these.
        Engine::SceneObject* object = Build(
            {{"name", "Effect"},
             {"components",
              {{{"type", "PSFadeAnimation"},
                {"fields",
                 {{"_particleSystems",
                   {{{"ref", "Sparks"}, {"component", "ParticleSystem"}}, {{"ref", "Glow"}, {"component", "ParticleSystem"}}}},
                  {"_showParams", {{"_delay", 0}, {"_duration", 0.5f}, {"_ease", 1}}},
                  {"_hideParams", {{"_delay", 0.25f}, {"_duration", 0.5f}, {"_ease", 1}}}}}}}},
             {"children",
              {{{"name", "Sparks"},
                {"components",
                 {{{"type", "ParticleSystem"}, {"fields", {{"trails", {{"enabled", true}}}}}},
                  {{"type", "ParticleSystemRenderer"}}}}},
               {{"name", "Glow"},
                {"components", {{{"type", "ParticleSystem"}}, {{"type", "ParticleSystemRenderer"}}}}}}}});
        return *object->GetComponent<PSFadeAnimation>();
    }
    static Engine::ParticleSystemRenderer& Renderer(Engine::SceneObject* effect, const char* name) {
        // Looks the child up by name, so the name must be one of the two that Effect builds.
        return *effect->GetTransform()->Find(name)->GetSceneObject()->GetComponent<Engine::ParticleSystemRenderer>();
    }
    static std::shared_ptr<Engine::Material> Material(const char* property, float alpha) {
        auto material = std::make_shared<Engine::Material>("Shared", "Particles/Test");
        // Only the named colour is set, and which name that is decides whether the fade applies.
        // The channels differ from one another, so a fade that touched more than the alpha would
        // show.
        material->SetColor(property, Engine::Color(1, 0.5f, 0.25f, alpha));
        return material;
    }
};

// The immediate Hide and Show work on the fade colour alone: a material that has just "_Color"
// keeps its alpha here, although the animated fade in the next test does change it.
TEST_F(ParticleFadeTest, AtOnceTheFadeColoursAlphaIsSetOnOwnCopiesAndOtherMaterialsAreLeftAlone) {
    PSFadeAnimation& effect = Effect();
    Engine::SceneObject* root = effect.GetSceneObject();
    // The test keeps its own pointers to the materials it hands over, so it can tell a copy from
    // the original and see that the original stays at 0.5.
    auto sharedFade = Material(PSFadeAnimation::FadeColor, 0.5f);
    auto trail = Material(PSFadeAnimation::FadeColor, 0.5f);
    auto colourOnly = Material("_Color", 0.5f);
    Renderer(root, "Sparks").SetSharedMaterial(sharedFade);
    Renderer(root, "Sparks").SetTrailMaterial(trail);
    Renderer(root, "Glow").SetSharedMaterial(colourOnly);

    effect.Hide();
    const auto& sparks = Renderer(root, "Sparks");
    EXPECT_NE(sparks.SharedMaterial(), sharedFade) << "the renderer's own copy";
    EXPECT_EQ(sparks.SharedMaterial()->GetColor(PSFadeAnimation::FadeColor).a, 0);
    EXPECT_EQ(sharedFade->GetColor(PSFadeAnimation::FadeColor).a, 0.5f) << "the shared material is untouched";
    EXPECT_NE(sparks.TrailMaterial(), trail);
    EXPECT_EQ(sparks.TrailMaterial()->GetColor(PSFadeAnimation::FadeColor).a, 0);
    EXPECT_EQ(trail->GetColor(PSFadeAnimation::FadeColor).a, 0.5f);
    // A material without the fade colour: nothing changes.
    EXPECT_EQ(Renderer(root, "Glow").SharedMaterial()->GetColor("_Color").a, 0.5f);
    EXPECT_FALSE(Renderer(root, "Glow").SharedMaterial()->HasProperty(PSFadeAnimation::FadeColor));

    // Showing sets the alpha to full, not back to the 0.5 the material started with.
    effect.Show();
    EXPECT_EQ(sparks.SharedMaterial()->GetColor(PSFadeAnimation::FadeColor).a, 1);
    EXPECT_EQ(sparks.TrailMaterial()->GetColor(PSFadeAnimation::FadeColor).a, 1);
    EXPECT_EQ(Renderer(root, "Glow").SharedMaterial()->GetColor("_Color").a, 0.5f);
}

// The animated fade picks the colour for each material: "_Color" on the sparks, "_TintColor" on
// the glow and on the trail. Both delays, the caller's and the effect's own, have to pass before
// anything moves.
TEST_F(ParticleFadeTest, AnimatedItFadesTheColourElseTheTintAfterBothDelaysAndTheTaskEndsWithIt) {
    PSFadeAnimation& effect = Effect();
    Engine::SceneObject* root = effect.GetSceneObject();
    // Starts at 0.8 rather than 1, so it shows that the fade runs from the material's own alpha:
    // half way it is at 0.4.
    auto trail = Material("_TintColor", 0.8f);
    Renderer(root, "Sparks").SetSharedMaterial(Material("_Color", 1));
    Renderer(root, "Sparks").SetTrailMaterial(trail);
    Renderer(root, "Glow").SetSharedMaterial(Material("_TintColor", 1));
    auto alpha = [&](const char* name, const char* property) {
        return Renderer(root, name).SharedMaterial()->GetColor(property).a;
    };

    // The delays add up to 0.5 s, so the fade runs from 0.5 s to 1.0 s. The checks come one frame
    // before it starts, at 0.75 s where half the alpha is left, and one frame after its end.
    auto hide = effect.DoHide(0.25f);  // with the hide's own 0.25 s
    Seconds(0.5f - Step);
    EXPECT_EQ(alpha("Sparks", "_Color"), 1);
    Seconds(0.25f + Step);
    EXPECT_NEAR(alpha("Sparks", "_Color"), 0.5f, 0.05f);
    EXPECT_NEAR(alpha("Glow", "_TintColor"), 0.5f, 0.05f);
    // Read through the pointer handed over above: the animated fade changes this trail material
    // itself, where the immediate Hide works on a copy.
    EXPECT_NEAR(trail->GetColor("_TintColor").a, 0.4f, 0.05f) << "the trail's own material";
    EXPECT_FALSE(hide.IsCompleted());
    Seconds(0.25f + Step);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(alpha("Sparks", "_Color"), 0);
    EXPECT_EQ(alpha("Glow", "_TintColor"), 0);
    EXPECT_EQ(trail->GetColor("_TintColor").a, 0);
    const Engine::Color colour = Renderer(root, "Sparks").SharedMaterial()->GetColor("_Color");
    EXPECT_EQ(colour.r, 1);
    EXPECT_EQ(colour.g, 0.5f) << "only the alpha moves";

    auto show = effect.DoShow(0);
    // The show has no delay of its own and none is added, so 0.5 s and a frame cover all of it.
    Seconds(0.5f + Step);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(alpha("Sparks", "_Color"), 1);

    // Destroyed mid-fade, the task still ends.
    auto again = effect.DoHide(0);
    // A caller waiting for the hide would otherwise wait for good, since nothing is left to finish
    // the fade.
    Engine::Object::Destroy(root);
    host.RunFrames(2, Step);
    EXPECT_TRUE(again.IsCompleted());
}

// The sparks' main material has only the fade colour, which the animated path does not use. The
// trail does have a usable "_Color", yet it stays at 1 because the system is skipped as a whole
// once its main material offers nothing to fade.
TEST_F(ParticleFadeTest, AnimatedAMaterialWithNeitherColourIsSkippedWithItsTrails) {
    PSFadeAnimation& effect = Effect();
    Engine::SceneObject* root = effect.GetSceneObject();
    auto trail = Material("_Color", 1);
    Renderer(root, "Sparks").SetSharedMaterial(Material(PSFadeAnimation::FadeColor, 1));
    Renderer(root, "Sparks").SetTrailMaterial(trail);
    auto hide = effect.DoHide(0);
    // Longer than the hide's 0.25 s delay and 0.5 s fade together, so a change would have shown by
    // now, and the task must have ended even with nothing to fade there.
    Seconds(1);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(trail->GetColor("_Color").a, 1);
    EXPECT_EQ(Renderer(root, "Sparks").SharedMaterial()->GetColor(PSFadeAnimation::FadeColor).a, 1);
}

}  // namespace
