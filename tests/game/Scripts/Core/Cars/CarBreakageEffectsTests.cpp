// The breakages shown on a car in its bay: opened panels, swinging wipers, broken glass, overheat
// glows, the effects at the car's anchors and their repair.
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Configs/VFX/CarBreakageVfxConfig.h"
#include "Scripts/Core/Cars/BreakageVfx.h"
#include "Scripts/Core/Cars/CarBreakageAnimationView.h"
#include "Scripts/Core/Cars/CarView.h"
#include "Scripts/Core/Cars/CrazyGlassAnimationCarPart.h"
#include "game/Scripts/Core/Cars/CarsTestSupport.h"

namespace {

using namespace Geartide;
using CarsTests::CarContentTest;

// Tolerance per axis for positions and scales, which pass through tweens and parent transforms and
// so are not bit-exact.
constexpr float kNear = 1e-3f;

// Whether the local rotation is the one of the Euler angles (degrees).
bool Turned(const Engine::SceneObject& object, const glm::vec3& euler) {
    // The probe lets the engine itself convert the angles, so the test depends on no axis order of
    // its own. The absolute value is needed because q and -q are the same rotation. The dot
    // product is the cosine of half the angle between the two, so a limit of 0.9999 accepts a
    // difference of about 1.6 degrees.
    Engine::SceneObject* probe = Engine::SceneObject::Create("Probe");
    probe->GetTransform()->SetLocalEulerAngles(euler);
    const float dot = std::abs(glm::dot(probe->GetTransform()->LocalRotation(), object.GetTransform()->LocalRotation()));
    Engine::Object::DestroyImmediate(probe);
    return dot > 1 - 1e-4f;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

class CarBreakageEffectsTest : public CarContentTest {
protected:
    // Breaks a single place of a fresh car. The parts change during SetupBreakdowns, but an effect
    // asset loads over later frames, so callers that need the effect wait for it after this
    // returns.
    CarView* BrokenCar(AssetType bay, BreakagePlacement placement, BreakageType type) {
        CarView* car = MakeCar(bay);
        if (!car) return nullptr;
        CarBreakdowns breakdowns;
        breakdowns.TryAdd(placement, type);
        car->SetupBreakdowns(breakdowns);
        return car;
    }
    // Gives null while the effect is not there yet, which lets tests use it directly as the
    // condition of a wait.
    static BreakageVfx* Effect(CarView& car, std::size_t index = 0) {
        const auto& effects = car.BreakageAnimationView()->Breakages();
        return index < effects.size() ? effects[index].Get() : nullptr;
    }
    // Looks a child up by name, "<anchor> Broken" or "<anchor> Repair". Null means the effect has
    // no such child or the child has no particle system.
    static Engine::ParticleSystem* Particles(BreakageVfx& effect, const std::string& name) {
        Engine::Transform* t = effect.GetTransform()->Find(name);
        return t ? t->GetSceneObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
    }
};

TEST(BreakageVfxTireAnchor, TheTireOfTheBaySideIsTheOneThatShows) {
    struct Case {
        BreakagePlacement placement;
        AssetType bay;
        CarBreakageTransformName anchor;
    };
    using N = CarBreakageTransformName;
    // A car in a left bay shows its right tire; a right bay and a simple one both show the left
    // tire. A place that is not a tire has no tire anchor and gives None, whatever the bay.
    for (const Case& c : {Case{BreakagePlacement::FrontTire, AssetType::Left, N::TireFrontRight},
                          Case{BreakagePlacement::FrontTire, AssetType::Right, N::TireFrontLeft},
                          Case{BreakagePlacement::FrontTire, AssetType::Simple, N::TireFrontLeft},
                          Case{BreakagePlacement::RearTire, AssetType::Right, N::TireBackLeft},
                          Case{BreakagePlacement::RearTire, AssetType::Left, N::TireBackRight},
                          Case{BreakagePlacement::Hood, AssetType::Left, N::None}})
        EXPECT_EQ(BreakageVfx::TireAnchor(c.placement, c.bay), c.anchor)
            << static_cast<int>(c.placement) << " in " << static_cast<int>(c.bay);
}

TEST_F(CarBreakageEffectsTest, AFlatTireInARightBayShowsAtTheLeftFrontTireAndInALeftBayAtTheRightOne) {
    struct Case {
        AssetType bay;
        const char* shown;
        const char* hidden;
        glm::vec3 at;
    };
    // The expected points are the front tire anchors of the test model, mirrored in x: -1 for the
    // left tire and 1 for the right one.
    for (const Case& c : {Case{AssetType::Right, "TireFrontLeft Broken", "TireFrontRight Broken", {-1, 0.3f, 1.5f}},
                          Case{AssetType::Left, "TireFrontRight Broken", "TireFrontLeft Broken", {1, 0.3f, 1.5f}}}) {
        SCOPED_TRACE(c.shown);
        CarView* car = BrokenCar(c.bay, BreakagePlacement::FrontTire, BreakageType::FlatTire);
        ASSERT_NE(car, nullptr);
        ASSERT_TRUE(RunUntil([&] { return Effect(*car) != nullptr; }));
        BreakageVfx& effect = *Effect(*car);
        EXPECT_EQ(effect.Type(), BreakageType::FlatTire);
        EXPECT_EQ(effect.GetTransform()->Parent(), car->BreakageAnimationView()->GetTransform());
        Engine::ParticleSystem* shown = Particles(effect, c.shown);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(shown->IsPlaying());
        ExpectNear(shown->GetTransform()->Position(), c.at);
        // The effect holds particles for both front tires. The one on the far side is switched
        // off, not just stopped.
        EXPECT_FALSE(Particles(effect, c.hidden)->GetSceneObject()->ActiveSelf());
        ExpectNear(effect.SoundPosition(), c.at);
        // Dispose releases the effect and its asset before the object goes, so the second case
        // loads its own effect and cannot pass on the first one's.
        car->Dispose();
        Engine::Object::Destroy(car->GetSceneObject());
    }
}

TEST_F(CarBreakageEffectsTest, AnOverheatWithoutAnEffectAssetStillOpensItsPartsAndGlows) {
    // A left bay shows the effects on the car's right side.
    CarView* car = BrokenCar(AssetType::Left, BreakagePlacement::Hood, BreakageType::EngineOverheat);
    ASSERT_NE(car, nullptr);
    auto* right = Part(*car, "Hood/Engine R")->GetComponent<Engine::MeshRenderer>();
    auto* left = Part(*car, "Hood/Engine L")->GetComponent<Engine::MeshRenderer>();
    auto config = configs.Get<Configs::CarBreakageVfxConfig>();
    ASSERT_NE(config, nullptr);
    // The glow is added as a second material behind the paint, on the side that shows. The left
    // renderer keeps its single slot, which proves that the side was respected.
    const auto slots = right->SharedMaterials();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->Name(), "Paint");
    EXPECT_EQ(slots[1]->Name(), "EngineGlow");
    EXPECT_NE(slots[1], config->EngineOverheatMaterial());  // a copy of its own
    EXPECT_EQ(left->SharedMaterials().size(), 1u);

    Engine::SceneObject* panel = Part(*car, "Hood/Broken R");
    EXPECT_TRUE(panel->ActiveSelf());
    // Two samples frame the opening: after 1.0 s the panel is still at rest, after 2.0 s it has
    // reached its final pose of (-40, 10, 0) degrees and its raised position.
    Seconds(1.0f);  // still in the opening's lead-in
    EXPECT_TRUE(Turned(*panel, glm::vec3(0)));
    Seconds(1.0f);
    EXPECT_TRUE(Turned(*panel, glm::vec3(-40, 10, 0)));
    ExpectNear(panel->GetTransform()->LocalPosition(), glm::vec3(0.5f, 1.2f, 2));
    // This kind has no effect asset, so the list stays empty. Waiting for an effect here would
    // never end in success; the timed steps above stand in for that wait.
    EXPECT_TRUE(car->BreakageAnimationView()->Breakages().empty());

    CarView* tire = BrokenCar(AssetType::Right, BreakagePlacement::FrontTire, BreakageType::OverheatTire);
    ASSERT_NE(tire, nullptr);
    const auto rubber = Part(*tire, "FrontTire/Rubber")->GetComponent<Engine::MeshRenderer>()->SharedMaterials();
    ASSERT_EQ(rubber.size(), 2u);
    EXPECT_EQ(rubber[1]->Name(), "TireGlow");
    // Wipers have no renderers to heat, and asking for a glow there is an error, not a silent
    // skip.
    EXPECT_THROW(tire->BreakageAnimationView()->SetOverHeatMaterial(BreakagePlacement::Wipers, CarSide::Left),
                 std::out_of_range);
}

TEST_F(CarBreakageEffectsTest, FixingTheHoodClosesItAndBurstsTheEffectAThirdOfASecondLater) {
    // A right bay shows the effects on the car's left side.
    CarView* car = BrokenCar(AssetType::Right, BreakagePlacement::Hood, BreakageType::EngineSmoke);
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Effect(*car) != nullptr; }));
    Seconds(0.6f);  // the panel has finished opening
    BreakageVfx& smoke = *Effect(*car);
    Engine::ParticleSystem* broken = Particles(smoke, "Engine Broken");
    Engine::ParticleSystem* burst = Particles(smoke, "Engine Repair");
    EXPECT_TRUE(broken->IsPlaying());
    EXPECT_FALSE(burst->IsPlaying());
    // Both particle systems sit at the left engine anchor, since the bay is a right one. The
    // broken one also takes the anchor's scale of 0.5.
    ExpectNear(broken->GetTransform()->Position(), glm::vec3(-0.4f, 1.2f, 1.8f));
    ExpectNear(broken->GetTransform()->LocalScale(), glm::vec3(0.5f));
    ExpectNear(burst->GetTransform()->Position(), glm::vec3(-0.4f, 1.2f, 1.8f));
    // Read before the repair, because the repair swaps the broken panel for the regular one. The
    // regular panel must start from this very pose, or the hood would visibly jump.
    const glm::vec3 open = Part(*car, "Hood/Broken L")->GetTransform()->Position();

    car->ChangePartView(BreakagePlacement::Hood, BreakageType::EngineSmoke, false);
    Engine::SceneObject* regular = Part(*car, "Hood/Regular L");
    EXPECT_TRUE(Turned(*regular, glm::vec3(40, -10, 0)));  // mirrored for the left side
    ExpectNear(regular->GetTransform()->Position(), open);
    // The samples at 0.25 s and 0.35 s enclose the moment when the smoke stops and the repair
    // burst starts. At 0.55 s the regular panel is closed and back at its rest position.
    Seconds(0.25f);
    EXPECT_TRUE(broken->IsPlaying());
    EXPECT_FALSE(burst->IsPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(broken->IsPlaying());
    EXPECT_TRUE(burst->IsPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(Turned(*regular, glm::vec3(0)));
    ExpectNear(regular->GetTransform()->LocalPosition(), glm::vec3(-0.5f, 1, 2));
}

TEST_F(CarBreakageEffectsTest, CrazyWipersSwingTogetherMirroredOnTheLeftUntilFixed) {
    CarView* car = BrokenCar(AssetType::Right, BreakagePlacement::Wipers, BreakageType::CrazyWipers);
    ASSERT_NE(car, nullptr);
    Engine::SceneObject* left = Part(*car, "Wipers/Wiper L");
    Engine::SceneObject* right = Part(*car, "Wipers/Wiper R");
    // One swing out takes 0.4 s and the way back another 0.4 s. On the left the turn about y
    // changes its sign while the 10 degrees about z stay the same.
    Seconds(0.4f);
    EXPECT_TRUE(Turned(*left, glm::vec3(0, -50, 10)));
    EXPECT_TRUE(Turned(*right, glm::vec3(0, 50, 10)));
    Seconds(0.4f);
    EXPECT_TRUE(Turned(*left, glm::vec3(0)));
    // Moves on to 1.0 s, in the middle of the next swing, so the wipers are stopped away from
    // their rest pose.
    Seconds(0.2f);
    car->ChangePartView(BreakagePlacement::Wipers, BreakageType::CrazyWipers, false);
    // The repair freezes the wiper where it is and does not send it home. The check for a non-zero
    // turn makes the later comparison meaningful, and exact equality holds because nothing writes
    // the rotation any more.
    const glm::quat stopped = right->GetTransform()->LocalRotation();
    EXPECT_FALSE(Turned(*right, glm::vec3(0)));
    Seconds(0.5f);
    EXPECT_EQ(right->GetTransform()->LocalRotation(), stopped);
}

TEST_F(CarBreakageEffectsTest, BrokenGlassDriftsOnlyThePiecesOfTheSideAndVanishesWhenFixed) {
    CarView* car = MakeCar(AssetType::Left);
    ASSERT_NE(car, nullptr);
    // Index 2 is the place of the glass among the animated parts of the test model. The cast and
    // the assertion catch a change of that order before the piece checks can mislead.
    auto* glass = dynamic_cast<CrazyGlassAnimationCarPart*>(car->BreakageAnimationView()->Parts().Animations().at(2).get());
    ASSERT_NE(glass, nullptr);
    Engine::SceneObject* l1 = Part(*car, "Glass/L1");
    Engine::SceneObject* l2 = Part(*car, "Glass/L2");
    Engine::SceneObject* r1 = Part(*car, "Glass/R1");
    Engine::SceneObject* a1 = Part(*car, "Glass/A1");

    // The idle task is complete at once although the drift runs on for about a third of a second,
    // so callers do not wait for it. CarSide::All moves the piece marked All and leaves those of
    // the left and right sides hidden at their origin.
    auto idle = glass->PlayIdle(CarSide::All);
    EXPECT_TRUE(idle.IsCompleted());
    Seconds(0.35f);
    EXPECT_TRUE(a1->ActiveSelf());
    ExpectNear(a1->GetTransform()->LocalPosition(), glm::vec3(0.1f, 0, 0.05f));
    ExpectNear(a1->GetTransform()->LocalScale(), glm::vec3(1.2f));
    for (auto* other : {l1, l2, r1}) {
        EXPECT_FALSE(other->ActiveSelf());
        ExpectNear(other->GetTransform()->LocalPosition(), glm::vec3(0));
    }

    // Unlike the idle, the end is a task to wait for: the left pieces appear, drift, and are
    // hidden between 0.25 s and 0.35 s, when the task completes.
    auto end = glass->PlayEnd(CarSide::Left);
    EXPECT_TRUE(l1->ActiveSelf());
    EXPECT_TRUE(l2->ActiveSelf());
    Seconds(0.25f);
    EXPECT_FALSE(end.IsCompleted());
    EXPECT_TRUE(l1->ActiveSelf());
    Seconds(0.1f);
    EXPECT_TRUE(end.IsCompleted());
    EXPECT_FALSE(l1->ActiveSelf());
    EXPECT_FALSE(l2->ActiveSelf());
    ExpectNear(l2->GetTransform()->LocalPosition(), glm::vec3(-0.1f, 0, 0.05f));  // mirrored
    EXPECT_TRUE(a1->ActiveSelf());  // its drift ended, it was not moved again
}

TEST_F(CarBreakageEffectsTest, AnEffectWithNoBrokenParticlesAtItsAnchorsSoundsFromItsOwnPlace) {
    Engine::RemoteContent::AssetReference flat(CarsTests::kFlat);
    // Instantiate is called after the preload has finished, as it takes the asset from what is
    // already loaded.
    auto preload = loads.Preload({flat});
    ASSERT_TRUE(Finish(preload));
    BreakageVfx* effect = loads.Instantiate<BreakageVfx>(flat);
    ASSERT_NE(effect, nullptr);
    // Kept apart from the engine anchor at (0, 1, 2), so the sound position shows which of the two
    // was used. The flat tire asset has no broken particles for the engine, hence the fallback to
    // the effect's own place.
    effect->GetTransform()->SetPosition({5, 0, 2});
    Engine::SceneObject* engine = Engine::SceneObject::Create("Engine");
    engine->GetTransform()->SetPosition({0, 1, 2});
    effect->Init({{CarBreakageTransformName::Engine, engine->GetTransform()}}, BreakageType::EngineSmoke,
                 BreakagePlacement::Hood, AssetType::Left);
    ExpectNear(effect->SoundPosition(), glm::vec3(5, 0, 2));
    // A tire kind needs the tire anchor of its bay side.
    EXPECT_THROW(effect->Init({{CarBreakageTransformName::Engine, engine->GetTransform()}}, BreakageType::FlatTire,
                              BreakagePlacement::FrontTire, AssetType::Left),
                 std::out_of_range);
}

TEST_F(CarBreakageEffectsTest, ClearingTheCarDestroysItsEffectsAndUnloadsTheirAssets) {
    CarView* car = MakeCar(AssetType::Left);
    ASSERT_NE(car, nullptr);
    CarBreakdowns breakdowns;
    breakdowns.TryAdd(BreakagePlacement::FrontTire, BreakageType::FlatTire);
    breakdowns.TryAdd(BreakagePlacement::Wipers, BreakageType::CrazyWipers);
    car->SetupBreakdowns(breakdowns);
    ASSERT_TRUE(RunUntil([&] { return Effect(*car) != nullptr; }));
    // The reference turns false when its object is destroyed, so it can be tested after the effect
    // has gone; a plain pointer could not.
    Engine::Ref<BreakageVfx> effect(Effect(*car));
    Engine::RemoteContent::AssetReference flat(CarsTests::kFlat);
    ASSERT_NE(loads.Find(flat), nullptr);

    car->Dispose();
    // Gives the destruction a frame to take place. The car itself is not destroyed by Dispose, so
    // its animation view can still be asked for its list.
    Frame();
    EXPECT_FALSE(effect);
    EXPECT_EQ(loads.Find(flat), nullptr);
    EXPECT_TRUE(car->BreakageAnimationView()->Breakages().empty());
}

}  // namespace
