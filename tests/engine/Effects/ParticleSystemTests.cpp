/*
 * Runs particle systems and trails on a test host and checks their state after simulated time,
 * then checks the looks that systems and renderers read from JSON. The first fixture builds its
 * systems in code through MakeBurst, with helper components on the same object that count a stop
 * or act on it. The second registers the engine's types before booting, because its templates name
 * their components by string. Both boot an empty host before a test makes objects.
 */
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/TrailRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

// Has to sit on the same object as the system it counts for. The system reports to it because
// MakeBurst sets the stop action to Callback.
struct StopCounter : Engine::Behaviour, Engine::IParticleSystemStoppedHandler {
    ENGINE_COMPONENT_NOT_CLONEABLE(StopCounter)
public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

// On its system's stop, plays another system or destroys one at once.
struct StopAction : Engine::Behaviour, Engine::IParticleSystemStoppedHandler {
    ENGINE_COMPONENT_NOT_CLONEABLE(StopAction)
public:
    // Both pointers may be null, which means do nothing. The test changes them between two runs of
    // the same system, so one component serves both cases.
    Engine::ParticleSystem* play = nullptr;
    Engine::SceneObject* destroy = nullptr;
    void OnParticleSystemStopped() override {
        // False keeps the call to that one system and leaves its children alone.
        if (play) play->Play(false);
        if (destroy) Engine::Object::DestroyImmediate(destroy);
    }
};

class ParticleSystemTest : public TestSupport::EngineTest {
protected:
    ParticleSystemTest() { host.BootEmpty(); }

    // One burst of particles living `life` seconds, over a cycle of one second.
    Engine::ParticleSystem* MakeBurst(float life, Engine::SceneObject* object = nullptr) {
        if (!object) object = Engine::SceneObject::Create("Sparks");
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        // Clears whatever the component may have begun when it was added, so that a test starts
        // with no particles.
        system->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->SetLoop(false);
        system->SetDuration(1);
        // With no steady rate the burst is the only source, so one pass of the cycle makes exactly
        // five particles.
        system->SetRateOverTime(0);
        system->SetBurstCount(5);
        system->SetStartLifetime(life);
        system->SetStopAction(Engine::ParticleSystemStopAction::Callback);
        return system;
    }
};

// Emission lasts 1 second and the particles 2. At 1.5 seconds the system has stopped emitting but
// is still alive; at 2.1 seconds the last particle is gone and it counts as stopped. The further
// second shows that the stop is not reported again.
TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAfterTheEmissionEndsThenReportsOneStop) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Sparks");
    auto* counter = object->AddComponent<StopCounter>();
    Engine::ParticleSystem* system = MakeBurst(2.0f, object);
    system->Play();
    // The burst is out as soon as Play returns, before a frame has run.
    EXPECT_EQ(system->ParticleCount(), 5);
    host.RunSeconds(1.5f);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsAlive());
    host.RunSeconds(0.6f);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->IsStopped());
    host.RunSeconds(1.0f);
    EXPECT_EQ(counter->stops, 1);
}

// A step reaches the systems as they stood when it began: one started during it by an earlier
// system's stop moves on in the same step when made after that one, and waits when made before;
// one destroyed during it is not reached.
TEST_F(ParticleSystemTest, AStepTakesTheSystemsStartedOrDestroyedDuringItInTheOrderTheyWereMade) {
    Engine::ParticleSystem* before = MakeBurst(1.0f);
    Engine::SceneObject* trigger = Engine::SceneObject::Create("Trigger");
    Engine::ParticleSystem* first = MakeBurst(0.5f, trigger);
    auto* action = trigger->AddComponent<StopAction>();
    Engine::ParticleSystem* after = MakeBurst(1.0f);
    Engine::SceneObject* doomed = Engine::SceneObject::Create("Doomed");
    // The Ref turns false when its object is destroyed, so it can be asked afterwards, when the
    // raw pointer must no longer be used.
    const Engine::Ref<Engine::SceneObject> doomedRef(doomed);
    // Made last, so a step comes to it after the stop of `first` that destroys it.
    MakeBurst(2.0f, doomed)->Play();
    action->play = before;
    first->Play();
    // Returns right after the step in which `first` ended, while the time of the system it started
    // still shows whether that same step reached it.
    host.RunUntil([&] { return !first->IsPlaying(); }, 200);
    ASSERT_TRUE(before->IsPlaying());
    EXPECT_FLOAT_EQ(before->Time(), 0) << "made before the stop that started it: waits for the next step";
    action->play = after;
    // From here the callback does two things in one stop: it starts `after` and then destroys
    // `doomed`, both of which the running step has yet to reach.
    action->destroy = doomed;
    first->Play();
    host.RunUntil([&] { return !first->IsPlaying(); }, 200);
    ASSERT_TRUE(after->IsPlaying());
    EXPECT_GT(after->Time(), 0) << "made after: moved on in the step that started it";
    EXPECT_FALSE(doomedRef) << "destroyed during the step, and nothing of it was touched after";
}

// The first stop ends the emission but leaves the burst alive. Playing again before it dies means
// that stop never runs to its end, and the second one clears the particles at once. Two more
// seconds, longer than the cycle and the lifetime together need, bring no callback from either.
TEST_F(ParticleSystemTest, StopEmittingLetsParticlesLiveOnWhileClearingEndsAtOnceWithoutAReport) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Sparks");
    auto* counter = object->AddComponent<StopCounter>();
    Engine::ParticleSystem* system = MakeBurst(1.0f, object);
    system->Play();
    system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(system->IsAlive());
    system->Play();
    system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->IsAlive());
    host.RunSeconds(2.0f);
    EXPECT_EQ(counter->stops, 0);
}

// Play, Stop and IsAlive each take a flag that says whether the children are included, and this
// test uses both values.
TEST_F(ParticleSystemTest, PlayWithChildrenReachesTheWholeTree) {
    Engine::ParticleSystem* root = MakeBurst(1.0f);
    Engine::SceneObject* child = Engine::SceneObject::Create("Child", root->GetTransform());
    Engine::ParticleSystem* inner = MakeBurst(1.0f, child);
    root->Play(true);
    EXPECT_TRUE(inner->IsPlaying());
    root->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // Asked without children: the stop of the root alone must not have cleared the inner system.
    EXPECT_TRUE(inner->IsAlive(false));
    // The root has no particles left itself, and is alive here only through its child.
    EXPECT_TRUE(root->IsAlive(true));
}

TEST_F(ParticleSystemTest, ALoopingSystemKeepsEmitting) {
    Engine::ParticleSystem* system = MakeBurst(0.5f);
    system->SetLoop(true);
    system->Play();
    // Ends 0.2 seconds into the fourth cycle. The burst made at 3.0 seconds lives until 3.5, so
    // particles are present, while those of a single cycle would have died at 0.5.
    host.RunSeconds(3.2f);
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_GT(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ATrailRecordsWhereItsObjectWentAndForgetsOldPoints) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Car");
    auto* trail = object->AddComponent<Engine::TrailRenderer>();
    trail->SetTime(0.5f);
    // Ten frames of 0.1 seconds, with x going from 0 to 9, one new position before each frame.
    for (int i = 0; i < 10; ++i) {
        object->GetTransform()->SetPosition(glm::vec3(static_cast<float>(i), 0, 0));
        host.RunFrames(1, 0.1f);
    }
    // Points live 0.5 seconds at 0.1 seconds a frame, so about five remain. One more or less is
    // allowed, as rounding decides whether a point right at the age limit stays.
    EXPECT_GE(trail->PositionCount(), 4);
    EXPECT_LE(trail->PositionCount(), 6);
    // Points run from oldest to newest, so the last is where the object stands now.
    EXPECT_FLOAT_EQ(trail->GetPosition(trail->PositionCount() - 1).x, 9.0f);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

}  // namespace

namespace {

using nlohmann::json;

// A system whose custom space is a child of the tree, with every recorded look from data.
const json SparkleTree = json::parse(R"({
  "name": "Sparkle",
  "components": [
    { "type": "ParticleSystem", "fields": {
        "startColor": { "gradient": { "colorKeys": [ { "color": [1, 0, 0], "time": 0 }, { "color": [0, 0, 1], "time": 1 } ] } },
        "simulationSpace": 2, "customSimulationSpace": { "ref": "Anchor" },
        "colorOverLifetime": { "enabled": true, "color": { "min": [0, 0, 0, 1], "max": [1, 1, 1, 1] } },
        "textureSheetAnimation": { "enabled": true, "mode": 1, "numTilesX": 2, "numTilesY": 3,
                                   "sprites": [ "Icons/Gems", "Icons/NoSuchSprite", "Icons/Bucks" ] } } },
    { "type": "ParticleSystemRenderer", "fields": {
        "material": "Materials/Particles/ParticleSprite", "trailMaterial": "Materials/Particles/ParticleGlow" } }
  ],
  "children": [ { "name": "Anchor" } ]
})");

class ParticleLookTest : public TestSupport::EngineTest {
protected:
    ParticleLookTest() {
        // Must come before a template is instantiated, since "ParticleSystem" and the other type
        // strings are looked up among the registered components.
        TestSupport::RegisterTypes();
        host.BootEmpty();
    }
};

TEST_F(ParticleLookTest, ATemplateCarriesItsLookIntoEachCopyWithTheCustomSpaceOnTheCopysOwnChild) {
    // The checks below look at a clone of this object, so they cover both the reading of the data
    // and the copying of a live system.
    Engine::SceneObject* first = Engine::Template(SparkleTree, "Sparkle").Instantiate();
    // A copy of a live object, as pools make them.
    Engine::SceneObject* second = Engine::Object::Instantiate(*first);
    auto* system = second->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);

    EXPECT_EQ(system->StartColor().mode, Engine::ParticleSystemGradientMode::Gradient);
    // The colour keys have three channels and there are no alpha keys; alpha comes out as 1.
    EXPECT_EQ(system->StartColor().Evaluate(0), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(system->StartColor().Evaluate(1), Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(system->SimulationSpace(), Engine::ParticleSystemSimulationSpace::Custom);
    // The reference is moved to the clone's own child. Keeping the old pointer would tie the copy
    // to the first object, and break it when that one is destroyed.
    EXPECT_EQ(system->CustomSimulationSpace(), second->GetTransform()->Find("Anchor"));
    EXPECT_NE(system->CustomSimulationSpace(), first->GetTransform()->Find("Anchor"));
    EXPECT_TRUE(system->ColorOverLifetime().enabled);
    // Two plain colours have no use for the time 0.3. The second number mixes them: halfway from
    // black to white is 0.5 in each channel.
    EXPECT_EQ(system->ColorOverLifetime().color.Evaluate(0.3f, 0.5f), Engine::Color(0.5f, 0.5f, 0.5f, 1));

    const auto& sheet = system->TextureSheetAnimation();
    EXPECT_TRUE(sheet.enabled);
    EXPECT_EQ(sheet.mode, Engine::ParticleSystemAnimationMode::Sprites);
    EXPECT_EQ(sheet.numTilesX * sheet.numTilesY, 6);
    // The missing sprite keeps its slot, so the third is still frame 2.
    ASSERT_EQ(sheet.SpriteCount(), 3);
    ASSERT_NE(sheet.GetSprite(0), nullptr);
    EXPECT_EQ(sheet.GetSprite(0)->Name(), "Gems");
    EXPECT_EQ(sheet.GetSprite(1), nullptr);
    EXPECT_EQ(sheet.GetSprite(2)->Name(), "Bucks");
    // An empty slot gives null, but an index past the last slot throws.
    EXPECT_THROW(sheet.GetSprite(3), std::out_of_range);
    // The missing sprite is reported as an error, and the rest of the tree still loads.
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "NoSuchSprite"));

    auto* renderer = second->GetComponent<Engine::ParticleSystemRenderer>();
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    EXPECT_EQ(renderer->SharedMaterial()->Name(), "ParticleSprite");
    ASSERT_NE(renderer->TrailMaterial(), nullptr);
    EXPECT_EQ(renderer->TrailMaterial()->Name(), "ParticleGlow");

    // Once the anchor is gone the system reports no space of its own.
    Engine::Object::DestroyImmediate(second->GetTransform()->Find("Anchor")->GetSceneObject());
    EXPECT_EQ(system->CustomSimulationSpace(), nullptr);
}

TEST_F(ParticleLookTest, ParticleColoursReadFromEachOfTheirForms) {
    const Engine::Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    struct Case {
        const char* text;
        Engine::ParticleSystemGradientMode mode;
        // The position along a gradient, and the mix between a minimum and a maximum, in the order
        // in which Evaluate takes them.
        float fraction, lerp;
        Engine::Color expected;
    };
    // Each form uses its own inputs. A plain colour ignores both numbers, and one gradient uses
    // the fraction: 0.5 between red and blue is (0.5, 0, 0.5). Two colours use the mix, where 1
    // gives the maximum, blue. Two gradients are read at the fraction and then mixed: red with
    // alpha 1 and blue with alpha 0 at 0.5 give (0.5, 0, 0.5) with alpha 0.5.
    const Case cases[] = {
        {R"([1, 0, 0, 1])", Engine::ParticleSystemGradientMode::Color, 0.7f, 0.7f, red},
        {R"({"gradient": {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}]}})",
         Engine::ParticleSystemGradientMode::Gradient, 0.5f, 0, Engine::Color(0.5f, 0, 0.5f, 1)},
        {R"({"min": [1, 0, 0, 1], "max": [0, 0, 1, 1]})", Engine::ParticleSystemGradientMode::TwoColors, 0, 1, blue},
        {R"({"gradientMin": {"colorKeys": [{"color": [1, 0, 0], "time": 0}]},
             "gradientMax": {"colorKeys": [{"color": [0, 0, 1], "time": 0}], "alphaKeys": [{"alpha": 0, "time": 0}]}})",
         Engine::ParticleSystemGradientMode::TwoGradients, 0.2f, 0.5f, Engine::Color(0.5f, 0, 0.5f, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto gradient = json::parse(c.text).get<Engine::MinMaxGradient>();
        EXPECT_EQ(gradient.mode, c.mode);
        const Engine::Color got = gradient.Evaluate(c.fraction, c.lerp);
        // Compared with a tolerance, because mixed channels are floating-point results.
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
    }
    // A bare string is none of the accepted forms and is refused, not read as a colour name.
    EXPECT_THROW(json("white").get<Engine::MinMaxGradient>(), std::invalid_argument);
    // A system nobody coloured draws its particles white.
    EXPECT_EQ(Engine::ParticleSystem().StartColor().Evaluate(0.5f), Engine::Color::White());
}

// Puts one bad value in several fields of three components. The tree must still be built, with
// each bad field at its default and a message in the log for it.
TEST_F(ParticleLookTest, BadLookFieldsAreLoggedAndKeepTheirDefaults) {
    const json tree = json::parse(R"({
      "name": "Broken",
      "components": [
        { "type": "ParticleSystem", "fields": { "simulationSpace": 3, "textureSheetAnimation": { "mode": 2, "sprites": "Icons/Gems" } } },
        { "type": "ParticleSystemRenderer", "fields": { "material": "Materials/Particles/Missing", "trailMaterial": 4 } },
        { "type": "SkinnedMeshRenderer", "fields": { "materials": [ "Materials/Particles/ParticleSprite", null, "Materials/Nothing" ] } }
      ]
    })");
    Engine::SceneObject* broken = Engine::Template(tree, "Broken").Instantiate();
    auto* system = broken->GetComponent<Engine::ParticleSystem>();
    EXPECT_EQ(system->SimulationSpace(), Engine::ParticleSystemSimulationSpace::Local);
    EXPECT_EQ(system->TextureSheetAnimation().mode, Engine::ParticleSystemAnimationMode::Grid);
    // The sprite named here exists in the other test's data, but a lone string is not an array, so
    // no slot is made.
    EXPECT_EQ(system->TextureSheetAnimation().SpriteCount(), 0);
    auto* renderer = broken->GetComponent<Engine::ParticleSystemRenderer>();
    EXPECT_EQ(renderer->SharedMaterial(), nullptr);
    EXPECT_EQ(renderer->TrailMaterial(), nullptr);
    // Parts of the messages, enough to tell which field each one is about.
    for (const char* message : {"simulationSpace must be", "mode must be", "sprites must be an array",
                                "the material 'Materials/Particles/Missing' is missing", "trailMaterial",
                                "the material 'Materials/Nothing' is missing"})
        EXPECT_TRUE(host.HasLog(Engine::LogType::Error, message)) << message;

    // The slots keep their numbers: a missing material leaves its slot empty.
    const auto& slots = broken->GetComponent<Engine::SkinnedMeshRenderer>()->SharedMaterials();
    // Three entries give three slots, though the second is null in the data and the third names a
    // missing material.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->Name(), "ParticleSprite");
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(slots[2], nullptr);
}

}  // namespace
