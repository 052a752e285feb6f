/*
 * Steers a player with a stick and checks the movement, animator flags, bonuses, skins, vehicles
 * and step sounds that follow. Stick input sets the movement vector at once, while frames carry it
 * on into speed, position, facing and animator values, so most checks depend on how many frames
 * have run. Init connects the player to the stick and must come before input has an effect. A skin
 * change replaces the model and its animator, so the current one is looked up again after each
 * change.
 */
#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Math/MathUtil.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Character/CharacterAnimatorController.h"
#include "Scripts/Core/Character/CharacterPreview.h"
#include "Scripts/Core/Jobs/BaseJobActor.h"
#include "Scripts/Core/Stats/StatModifiers.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "support/PlayerTestSupport.h"

namespace CharacterTests {
namespace {

using Geartide::CarriableType;
using Geartide::CharacterAnimatorController;
using Geartide::InputData;
using Geartide::InputState;
using Geartide::VehicleType;
using ::testing::ElementsAre;

// Adds a stick to the base player but leaves Init to the tests, because one of them looks at the
// player before it.
class PlayerMovementTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        stick = Engine::SceneObject::Create("Stick")->AddComponent<Geartide::Stick>();
    }
    // Raises the stick's event directly and skips its touch handling. Tests about locking call
    // OnDown, OnHold and OnRelease for the touches that must be filtered.
    void Hold(glm::vec2 touch) { stick->InputHandled.Raise(InputData(InputState::Hold, touch)); }
    void Release() { stick->InputHandled.Raise(InputData(InputState::UnPress, {0, 0})); }
    // Asks the skin companion each time instead of keeping the animator, which is replaced when
    // the skin changes.
    Engine::Animator* Model() const { return player->GetCompanions().skin->GetSkinAnimator(); }

    Geartide::Stick* stick = nullptr;
};

TEST_F(PlayerMovementTest, BeforeInitTheCharacterNeitherMovesNorWorks) {
    EXPECT_EQ(player->WorkSpeed(), 0);
    Hold({0, 1});
    // Without Init the held stick has no effect, even over ten frames. The work speed is 0 as well
    // and becomes 1 only with Init.
    Frames(10);
    EXPECT_EQ(player->Speed(), 0);
    EXPECT_EQ(player->Position(), glm::vec3(0));
    player->Init(stick);
    EXPECT_EQ(player->WorkSpeed(), 1);
    // The repair-speed bonus speeds the work up by its share of the base work speed.
    player->IncreasesRepairSpeedPercent(0.25f);
    EXPECT_FLOAT_EQ(player->WorkSpeed(), 1.25f);
}

// A place of work that may count as a repair.
class WorkPlace final : public Geartide::BaseJobActor {
    ENGINE_COMPONENT(WorkPlace)

public:
    bool repair = false;
    bool IsRepair() const override { return repair; }
};

TEST_F(PlayerMovementTest, TheRepairAnimationPlaysOnlyWhileThePlayerWorksAtARepair) {
    player->Init(stick);
    auto* place = Engine::SceneObject::Create("Place")->AddComponent<WorkPlace>();
    auto repairing = [&] { return Model()->GetBool(CharacterAnimatorController::RepairHash); };
    for (bool repair : {true, false}) {
        SCOPED_TRACE(repair ? "repair" : "other work");
        place->repair = repair;
        // No frame runs before the checks: the animator flag is written within the start and
        // finish calls. The finish must also leave it clear for work that was no repair.
        player->OnJobStarted(place);
        EXPECT_EQ(repairing(), repair);
        player->OnJobFinished(place);
        EXPECT_FALSE(repairing());
    }
}

// The stick's x follows the camera's right and its y the camera's forward, both turned by the yaw
// alone. The result must stay level and keep the stick's length, so a steep camera does not slow
// the player down.
TEST_F(PlayerMovementTest, TheStickWalksAlongTheCameraYawOnTheGroundWhateverItsPitchAndRoll) {
    player->Init(stick);
    struct Case {
        glm::vec3 camera;
        glm::vec2 touch;
        glm::vec3 expected;
    };
    // With a yaw of 90 degrees forward is +x, so a touch of (0, 1) gives (1, 0, 0). The camera's
    // right is then -z, which is why (0.8, 0) gives (0, 0, -0.8) in the last row despite pitch and
    // roll.
    const Case cases[] = {
        {{0, 0, 0}, {0, 1}, {0, 0, 1}},
        {{0, 90, 0}, {0, 1}, {1, 0, 0}},
        {{70, 90, 0}, {0, 1}, {1, 0, 0}},
        {{30, 180, 0}, {0.5f, 0}, {-0.5f, 0, 0}},
        // A rolled camera (as one blending between shots is) still walks him on the ground, at
        // the stick's deflection.
        {{50, 0, 10}, {0.5f, 0}, {0.5f, 0, 0}},
        {{50, 90, -20}, {0.8f, 0}, {0, 0, -0.8f}},
    };
    for (const Case& c : cases) {
        Engine::Camera* camera = MakeCamera(c.camera);
        Hold(c.touch);
        const glm::vec3 v = player->MovementVector();
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.camera.x << "," << c.camera.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.camera.x << "," << c.camera.y;
        EXPECT_NEAR(v.z, c.expected.z, 1e-5f) << c.camera.x << "," << c.camera.y;
        // The camera is kept once found; the next case needs its own.
        Engine::Object::DestroyImmediate(camera->GetSceneObject());
        // Clears the held direction, and the frame after it lets the release settle before the
        // next camera is made.
        Release();
        host->RunFrames(1);
    }
}

TEST_F(PlayerMovementTest, ReleasingStopsTheBodyAtOnceWhileTheSpeedStillDecays) {
    player->Init(stick);
    std::vector<InputState> passed;
    player->InputHandled.Subscribe([&](const InputData& input) { passed.push_back(input.State); });
    Hold({0, 1});
    Frames(50);
    EXPECT_GT(player->Speed(), 9.0f);
    EXPECT_GT(player->Position().z, 0.5f);
    // The animator's speed parameter follows the smoothed stick magnitude and not the speed in
    // units, which is above 9 here.
    EXPECT_NEAR(Model()->GetFloat(CharacterAnimatorController::SpeedHash), player->Magnitude(), 1e-6f);
    Release();
    // One frame lets the release reach the body. From then on the position may not change at all,
    // hence the exact comparison.
    Frames(1);
    const glm::vec3 stopped = player->Position();
    Frames(1);
    EXPECT_EQ(player->Position(), stopped);
    EXPECT_TRUE(player->IsMoving()) << "the smoothed speed is still above 0.1";
    // The condition steps a frame itself before it looks, so the smoothed speed has moved on at
    // each try. The limit ends the wait if the speed never falls.
    EXPECT_TRUE(host->RunUntil([&] { Frames(1); return !player->IsMoving(); }, 200));
    EXPECT_THAT(passed, ElementsAre(InputState::Hold, InputState::UnPress));
}

TEST_F(PlayerMovementTest, SmallChangesOfDeflectionAreIgnoredAndATinyStickKeepsTheFacing) {
    player->Init(stick);
    player->SetRotation(Engine::MathUtil::Euler(0, 45, 0));
    // The facing is read after a frame has run with the new rotation, so later differences come
    // from the stick alone.
    Frames(1);
    const glm::quat facing = player->Transform()->Rotation();
    // Under the turning threshold, and a tenth of it a frame (lerp 5 at 0.02 s) is under 0.001.
    Hold({0.009f, 0});
    // The step is 0.009 * 0.1 = 0.0009, below 0.001, so it is dropped and the magnitude stays 0.
    // The next frame starts from 0 again and gets the same step, so waiting longer does not let it
    // build up.
    Frames(3);
    EXPECT_EQ(player->Magnitude(), 0);
    EXPECT_EQ(Model()->GetFloat(CharacterAnimatorController::SpeedHash), 0);
    EXPECT_NEAR(Engine::MathUtil::Angle(player->Transform()->Rotation(), facing), 0, 1e-3f);
    Hold({1, 0});
    Frames(20);
    EXPECT_GT(Engine::MathUtil::Angle(player->Transform()->Rotation(), facing), 30);
}

TEST_F(PlayerMovementTest, LockedInputStopsTheCharacterUntilTheNextHoldAfterUnlocking) {
    player->Init(stick);
    std::vector<InputState> passed;
    player->InputHandled.Subscribe([&](const InputData& input) { passed.push_back(input.State); });
    Hold({0, 1});
    // The lock zeroes the movement within the call, before a frame runs, so a player who was
    // walking does not drift on while locked.
    player->LockInput({InputState::Hold, InputState::UnPress, InputState::Press});
    EXPECT_EQ(player->MovementVector(), glm::vec3(0));
    Brannock::UI::InputPoint point;
    stick->OnDown(point);
    stick->OnHold(point);
    stick->OnRelease(point);
    EXPECT_THAT(passed, ElementsAre(InputState::Hold)) << "locked records reach no listener";
    player->UnlockInput();
    // The direction held before the lock is not restored. A press passes again after unlocking,
    // but the player moves only once a new hold arrives.
    EXPECT_EQ(player->MovementVector(), glm::vec3(0));
    stick->OnDown(point);
    EXPECT_THAT(passed, ElementsAre(InputState::Hold, InputState::Press));
}

TEST_F(PlayerMovementTest, CameraShotsLockTheJoystickUntilTheLastOneLeaves) {
    using Shot = Geartide::Core::Systems::CameraSystem::CameraWorkActor;
    player->Init(stick);
    std::vector<InputState> passed;
    player->InputHandled.Subscribe([&](const InputData& input) { passed.push_back(input.State); });
    Brannock::UI::InputPoint point;
    // The locks depend on this option: an interruptible shot stops holds but lets a press through,
    // a fixed one stops the press too. Both shots are locals and leave the world again before the
    // test ends.
    Shot interruptible({.CanBeInterrupted = true});
    Shot fixed({.CanBeInterrupted = false});
    Hold({0, 1});
    world.AddActor(&interruptible).Result();
    EXPECT_EQ(player->MovementVector(), glm::vec3(0)) << "the character stops";
    stick->OnDown(point);
    stick->OnHold(point);
    EXPECT_THAT(passed, ElementsAre(InputState::Hold, InputState::Press)) << "a press may end the shot";
    world.AddActor(&fixed).Result();
    stick->OnDown(point);
    // Removing the fixed shot leaves the interruptible one in the world, but the stricter locks
    // stay. The press that passed earlier is therefore still stopped, and the list keeps its two
    // entries.
    world.RemoveActor(&fixed);
    stick->OnDown(point);
    EXPECT_EQ(passed.size(), 2u) << "still locked while a shot remains, with the locks of the last one";
    // With no shot left the stick is free: the press and the hold that follow become the third and
    // fourth entries.
    world.RemoveActor(&interruptible);
    stick->OnDown(point);
    stick->OnHold(point);
    EXPECT_THAT(passed, ElementsAre(InputState::Hold, InputState::Press, InputState::Press, InputState::Hold));
}

TEST_F(PlayerMovementTest, BonusesReplaceEachOtherWhileModifiersAddUp) {
    player->IncreaseTransferedProductsAmount(1);
    // Replaces the earlier 1 and loses its fraction, so the bonus is 2 and the capacity 3 + 2 = 5.
    // Added up, the two would have given 3.
    player->IncreaseTransferedProductsAmount(2.9f);
    EXPECT_EQ(player->GetCompanions().carry->BonusCapacity, 2);
    EXPECT_EQ(player->GetCompanions().carry->Capacity(), 5) << "the constants give 3";
    player->IncreasesTipRevenuePercent(0.1f);
    player->IncreasesTipRevenuePercent(0.3f);
    EXPECT_FLOAT_EQ(player->TipsBonusPercent, 0.3f);

    // Each modifier takes its 10 % from the initial 1.1, which is 0.11, so both together make
    // 1.32. Compounding would have made 1.331. They hold equal values but are separate objects,
    // and removing one takes off just its own share, leaving 1.21.
    auto a = std::make_shared<Geartide::MpyInitialStatModifier>(2, 10.0f);
    auto b = std::make_shared<Geartide::MpyInitialStatModifier>(2, 10.0f);
    player->IncreaseIncomeFactor(a);
    player->IncreaseIncomeFactor(b);
    EXPECT_NEAR(player->IncomeFactor.Value(), 1.1f + 0.22f, 1e-5f) << "the main skin's +10 %, then two times 10 % of it";
    player->DecreaseIncomeFactor(a);
    EXPECT_NEAR(player->IncomeFactor.Value(), 1.21f, 1e-5f);
}

// The same fixture under another name, so that the skin and vehicle tests form a suite of their
// own.
class PlayerSkinTest : public PlayerMovementTest {};

TEST_F(PlayerSkinTest, ThePreviewWearsTheCurrentSkinAndRidesTheChosenVehicle) {
    auto* root = Engine::SceneObject::Create("Preview");
    auto* preview = root->AddComponent<Geartide::CharacterPreview>();
    auto* scooter = Engine::SceneObject::Create("Scooter", root->GetTransform());
    auto* skate = Engine::SceneObject::Create("Skate", root->GetTransform());
    // The male controller serves as the vehicles' too: its states name the vehicle clips here.
    auto* vehicles = Engine::SceneObject::Create("Vehicles", root->GetTransform())->AddComponent<Engine::Animator>();
    vehicles->SetRuntimeAnimatorController(Engine::Resources::Load<Engine::AnimatorController>("Animation/Male"));
    preview->SetVehicleAnimator(vehicles);
    preview->SetVehiclesData({{VehicleType::Scooter, {scooter, "RideScooter", "RideScooter"}}, {VehicleType::Skateboard, {skate, "Idle", "Idle"}}});

    auto first = preview->SetSkin();
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted(); }));
    first.Result();
    // Held as a Ref so that it turns false when the second skin destroys this model, where a raw
    // pointer would dangle.
    Engine::Ref<Engine::SceneObject> mainModel = preview->SkinView();
    ASSERT_TRUE(mainModel);
    EXPECT_EQ(mainModel->GetTransform()->Parent(), root->GetTransform());
    ASSERT_NE(preview->SkinAnimator(), nullptr);
    EXPECT_EQ(preview->SkinAnimator()->RuntimeAnimatorController()->name, "Male");

    // Choosing the skin does not change the preview by itself; it reads the current skin when
    // SetSkin is called. The player in the next test follows the choice without such a call.
    skins.SetSkin("girl");
    auto second = preview->SetSkin();
    ASSERT_TRUE(RunUntil([&] { return second.IsCompleted(); }));
    // The old model is expected to be gone only after a further frame.
    Frames(1);
    EXPECT_FALSE(mainModel) << "the previous model is destroyed";
    ASSERT_TRUE(preview->SkinView()->Name().starts_with("Girl"));
    EXPECT_EQ(preview->SkinAnimator()->RuntimeAnimatorController()->name, "Female");

    preview->PlayVehicle(VehicleType::Scooter);
    Frames(1);
    EXPECT_TRUE(scooter->ActiveSelf());
    EXPECT_FALSE(skate->ActiveSelf());
    EXPECT_EQ(preview->SkinAnimator()->CurrentStateName(), "RideScooter");
    EXPECT_EQ(vehicles->CurrentStateName(), "RideScooter");
    // A vehicle the preview has no entry for leaves none shown.
    preview->PlayVehicle(VehicleType::BathDuck);
    EXPECT_FALSE(scooter->ActiveSelf());
    EXPECT_FALSE(skate->ActiveSelf());
}

// The load and the vehicle are in place before the skin changes, because the point is what the new
// animator inherits: it starts with its own defaults and has to be given the vehicle index and the
// flags again.
TEST_F(PlayerSkinTest, ASkinChangeMovesTheStackToTheNewBoneAndKeepsTheAnimatorState) {
    player->Init(stick);
    auto* carry = player->GetCompanions().carry.Get();
    std::vector<Geartide::CarriableObjectActor*> items = {MakeItem(CarriableType::Absorber), MakeItem(CarriableType::Snack)};
    for (auto* item : items) carry->Add(item);
    Frames(30);
    EXPECT_TRUE(Model()->GetBool(CharacterAnimatorController::IsCarryingHash));
    player->GetCompanions().vehicle->SetVehicle(VehicleType::Scooter, 20);

    skins.SetSkin("girl");
    // The change takes effect over time, so the model's name is polled until the new one is worn.
    // Checks made sooner would read the old model.
    ASSERT_TRUE(RunUntil([&] { return player->GetCompanions().skin->SkinView()->Name().starts_with("Girl"); }));
    Engine::Animator* model = Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->RuntimeAnimatorController()->name, "Female");
    EXPECT_THAT(carry->Items(), ElementsAre(items[0], items[1]));
    const Engine::Transform* hand = model->GetTransform()->Find("Hand");
    for (auto* item : items) EXPECT_EQ(item->Transform()->Parent(), hand);
    // The hand is at 1.4, and the snack's centre lies 0.2 + 0.1 = 0.3 above it, over the absorber.
    EXPECT_NEAR(items[1]->Transform()->Position().y, 1.4f + 0.3f, 1e-4f);
    EXPECT_EQ(model->GetInteger(CharacterAnimatorController::VehicleIndexHash), 1);
    EXPECT_TRUE(model->GetBool(CharacterAnimatorController::IsCarryingHash));
    EXPECT_TRUE(model->GetBool(CharacterAnimatorController::IsInVehicleHash));
    EXPECT_TRUE(model->GetBool(CharacterAnimatorController::IsCarryOnVehicleHash));
    EXPECT_NEAR(player->IncomeFactor.Value(), 1.2f, 1e-5f) << "the girl's +20 %";
}

// The counterpart of the ride above: IsCarryOnVehicle needs both a load and a vehicle, so
// restoring the flags on a new skin may not derive it from the load alone.
TEST_F(PlayerSkinTest, CarryingOnFootIsNotCarryingOnAVehicle) {
    player->Init(stick);
    player->GetCompanions().carry->Add(MakeItem(CarriableType::Piston));
    skins.SetSkin("girl");
    ASSERT_TRUE(RunUntil([&] { return player->GetCompanions().skin->SkinView()->Name().starts_with("Girl"); }));
    EXPECT_TRUE(Model()->GetBool(CharacterAnimatorController::IsCarryingHash));
    EXPECT_FALSE(Model()->GetBool(CharacterAnimatorController::IsInVehicleHash));
    EXPECT_FALSE(Model()->GetBool(CharacterAnimatorController::IsCarryOnVehicleHash));
}

TEST_F(PlayerSkinTest, AScooterRideShowsItsModelHidesTheDustAndAddsItsBonus) {
    player->Init(stick);
    auto* vehicle = player->GetCompanions().vehicle.Get();
    auto* dust = Engine::SceneObject::Find("Player/Dust");
    ASSERT_NE(dust, nullptr);
    EXPECT_FALSE(scooter->ActiveSelf()) << "vehicle models start hidden";
    Hold({0, 1});
    // Sixty frames let the speed level out. If it were still rising, the gain from the vehicle
    // could not be told from the acceleration.
    Frames(60);
    const float walking = player->Speed();
    vehicle->SetVehicle(VehicleType::Scooter, 20);
    Frames(1);
    EXPECT_TRUE(vehicle->HasVehicle);
    EXPECT_TRUE(scooter->ActiveSelf());
    EXPECT_FALSE(dust->ActiveSelf());
    EXPECT_EQ(vehicleAnimator->GetInteger(CharacterAnimatorController::VehicleIndexHash), 1);
    // A bonus of 20 is a percentage, so the speed is 1.2 times the walking speed.
    EXPECT_NEAR(player->Speed(), walking * 1.2f, 1e-3f);
    // Setting None undoes the whole ride: the model is hidden, the dust returns, the index goes
    // back to -1 and the speed bonus to 0.
    vehicle->SetVehicle(VehicleType::None, 0);
    Frames(1);
    EXPECT_FALSE(vehicle->HasVehicle);
    EXPECT_FALSE(scooter->ActiveSelf());
    EXPECT_TRUE(dust->ActiveSelf());
    EXPECT_EQ(Model()->GetInteger(CharacterAnimatorController::VehicleIndexHash), -1);
    EXPECT_EQ(vehicle->MoveSpeedBonus, 0);
    // A kind the animations lack is no vehicle to them, but its bonus still counts.
    vehicle->SetVehicle(VehicleType::BathDuck, 10);
    EXPECT_FALSE(vehicle->HasVehicle);
    EXPECT_FLOAT_EQ(vehicle->MoveSpeedBonus, 0.1f);
}

TEST_F(PlayerMovementTest, StepsSoundOfTheEarliestEnteredZoneStillUnderfoot) {
    using Geartide::StepType;
    auto* steps = player->GetCompanions().steps.Get();
    steps->SetSets({}, StepType::Concrete);
    // Puts the zone and its collider on one object and returns the collider, which is what the
    // trigger calls are given.
    auto zone = [](const char* name, StepType type) -> Engine::Collider& {
        auto* o = Engine::SceneObject::Create(name);
        o->AddComponent<Geartide::StepsZone>()->SetStepType(type);
        return *o->AddComponent<Engine::BoxCollider>();
    };
    Engine::Collider& lobby = zone("Lobby", StepType::Lobby);
    Engine::Collider& carpet = zone("Carpet", StepType::Carpet);
    // Has a collider but no StepsZone, so entering it must change nothing.
    Engine::Collider& wall = *Engine::SceneObject::Create("Wall")->AddComponent<Engine::BoxCollider>();
    EXPECT_EQ(steps->CurrentStepType(), StepType::Concrete);
    steps->OnTriggerEnter(lobby);
    steps->OnTriggerEnter(wall);
    steps->OnTriggerEnter(carpet);
    // Entering the lobby a second time adds no second entry and does not move it behind the
    // carpet: it still sounds, and a single exit is enough to fall through to the carpet. With no
    // zone left, the default given to SetSets applies again.
    steps->OnTriggerEnter(lobby);
    EXPECT_EQ(steps->CurrentStepType(), StepType::Lobby);
    steps->OnTriggerExit(lobby);
    EXPECT_EQ(steps->CurrentStepType(), StepType::Carpet);
    steps->OnTriggerExit(carpet);
    EXPECT_EQ(steps->CurrentStepType(), StepType::Concrete);
}

TEST(VehicleIndex, EachKindHasItsAnimation) {
    // Roller skates have index 0, so 0 is a valid animation and only -1 means that there is none.
    // A test for a nonzero index would lose the skates.
    const std::pair<VehicleType, int> table[] = {
        {VehicleType::None, -1},        {VehicleType::Unicycle, 3},     {VehicleType::Scooter, 1},
        {VehicleType::VacuumCleaner, -1}, {VehicleType::BathDuck, -1},  {VehicleType::OfficeChair, -1},
        {VehicleType::RollerSkates, 0}, {VehicleType::Skateboard, 2},   {VehicleType::DinoToy, 4},
    };
    for (auto [type, index] : table)
        EXPECT_EQ(Geartide::CharacterVehicleController::VehicleIndex(type), index) << static_cast<int>(type);
}

}  // namespace
}  // namespace CharacterTests
