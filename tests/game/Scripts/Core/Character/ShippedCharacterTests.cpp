// The player character as it ships: its template, the skin it wears, the items it carries and the
// effects under it as it rides.
#include <gtest/gtest.h>

#include "AssetManager/Assets.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Configs/VFX/CoreVfxConfig.h"
#include "Scripts/Core/Character/CharacterMovementVfx.h"
#include "Scripts/Core/Character/CharacterVehicleController.h"
#include "Scripts/Services/LoadService.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Services.h"
#include "World/World.h"
#include "support/ShippedServicesHost.h"

namespace {

using namespace Geartide;
using Geartide::Tools::Services;

// Walks the way the game brings the player in: the template is instantiated by its asset key, the
// controller joins a world that already holds its system, and the finished character is then
// inspected. Both steps are asynchronous, so the host runs frames until each has completed before
// its result is read.
TEST(ShippedCharacter, TheTemplateWearsTheCurrentSkinAndCarriesTheShippedItems) {
    TestSupport::ShippedServicesHost host;
    // The services come up before the character is made, and the capacity check further down reads
    // ConfigsService from them.
    host.StartServices();

    auto made = Brannock::AssetManagement::Assets::InstantiateAsync<MainCharacterController>("Character/CharacterController");
    host.RunUntil([&] { return made.IsCompleted(); }, 20);
    MainCharacterController* player = made.Result();
    ASSERT_NE(player, nullptr);
    Brannock::World world;
    world.AddSystem<MainCharacterSystem>();
    auto added = world.AddActor(player);
    host.RunUntil([&] { return added.IsCompleted(); }, 20);
    added.Result();

    const auto& c = player->GetCompanions();
    // An assertion that ends the test here, because the lines below dereference several of these
    // companions and a null one would crash the run instead of failing it.
    ASSERT_TRUE(c.body && c.skin && c.carry && c.animator && c.vehicle && c.steps && c.collector && c.tooltipActivator);
    EXPECT_EQ(c.tooltipActivator->World, &world) << "the tooltip activator joins the world with the character";
    EXPECT_NE(c.skin->SkinView(), nullptr);
    // The model animates with its gender's controller and carries on its hands' bone.
    Engine::Animator* animator = c.skin->GetSkinAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(animator->RuntimeAnimatorController(), nullptr);
    ASSERT_NE(c.carry->Container(), nullptr);
    EXPECT_EQ(c.carry->Container()->Name(), "Hands");
    EXPECT_GT(c.skin->SpeedMultiplier(), 0);
    EXPECT_NE(c.collector->Target(), nullptr);
    // The expected capacity is read from the shipped constants instead of being written as a
    // number, so a balance change there does not break this test.
    const auto constants = Services::Get<ConfigsService>()->Get<Configs::ConstantsConfig>();
    EXPECT_EQ(c.carry->Capacity(), constants->CharacterTransferAmount());

    // Each type gets a fresh item, since the view exists only after that item's own asynchronous
    // Init. A missing view ends the whole test, so the types after it are not tried.
    for (CarriableType type : {CarriableType::Absorber, CarriableType::Piston, CarriableType::Snack}) {
        auto* item = Engine::SceneObject::Create("Item")->AddComponent<CarriableObjectActor>();
        auto loaded = item->Init(type);
        host.RunUntil([&] { return loaded.IsCompleted(); }, 20);
        loaded.Result();
        ASSERT_NE(item->View(), nullptr) << static_cast<int>(type);
        EXPECT_GT(item->Size().y, 0) << static_cast<int>(type);
    }
    // Asked last, so that errors logged while the character and the items loaded are covered as
    // well.
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace

namespace {

using namespace Geartide;

// The shipped character in a world, with the effect registry's pool.
struct RidingCharacter {
    // Leaves the character fully added to the world, so a test can start a ride at once. ASSERT
    // macros cannot be used in a constructor, which is why the check of vfx is left to a test
    // body.
    RidingCharacter() {
        host.StartServices();
        auto made = Brannock::AssetManagement::Assets::InstantiateAsync<MainCharacterController>("Character/CharacterController");
        host.RunUntil([&] { return made.IsCompleted(); }, 20);
        player = made.Result();
        world.AddSystem<MainCharacterSystem>();
        auto added = world.AddActor(player);
        host.RunUntil([&] { return added.IsCompleted(); }, 20);
        added.Result();
        // Borrowed from the character's own object tree, so it is valid only as long as the
        // character is.
        vfx = player->GetSceneObject()->GetComponentInChildren<CharacterMovementVfx>(true);
    }
    // The burst effects handed out and still playing under the movement effects.
    int Bursts() const {
        // Looks at direct children only. A child without PoolableFx, such as the dust or a trail,
        // is passed over, and so is a pooled effect that is no longer in use.
        int count = 0;
        Engine::Transform* under = vfx->GetTransform();
        for (int i = 0; i < under->ChildCount(); ++i)
            if (auto* fx = under->GetChild(i)->GetSceneObject()->GetComponent<PoolableFx>(); fx && fx->InUse()) ++count;
        return count;
    }
    // Reads the object's own active flag, which is the one a ride switches off and on again.
    bool DustShown() const { return vfx->MoveVfx()->GetSceneObject()->ActiveSelf(); }
    // Finds the vehicle's effect through the config and asks LoadService for it; null means the
    // service holds nothing loaded for it. The config's answer is dereferenced, so pass only a
    // vehicle that has an effect.
    const LoadService::Model* Loaded(VehicleType type) const {
        auto config = Tools::Services::Get<ConfigsService>()->Get<Configs::CoreVfxConfig>();
        return Tools::Services::Get<LoadService>()->Find(*config->GetVehicleEffect(type));
    }

    // Declared before the world, so it is built first and destroyed last, after the world is gone.
    TestSupport::ShippedServicesHost host{Engine::TestHost::DefaultOptions(), false, true};
    Brannock::World world;
    MainCharacterController* player = nullptr;
    CharacterMovementVfx* vfx = nullptr;
};

// Follows one ride from start to end, checking dust, burst, trail and loaded asset at each stage.
TEST(ShippedMovementEffects, ARideHidesTheDustPlaysOneBurstAndShowsTheVehiclesTrailUntilItEnds) {
    RidingCharacter c;
    ASSERT_NE(c.vfx, nullptr);
    EXPECT_TRUE(c.DustShown());
    EXPECT_EQ(c.vfx->CurrentMoveVfx(), nullptr);

    // Dust and burst are checked before any frame has run, so both must change within this call.
    // The trail has to be loaded first and is therefore waited for.
    c.player->GetCompanions().vehicle->SetVehicle(VehicleType::Scooter, 20);
    EXPECT_FALSE(c.DustShown());
    EXPECT_EQ(c.Bursts(), 1);
    ASSERT_TRUE(c.host.RunUntil([&] { return c.vfx->CurrentMoveVfx() != nullptr; }, 30)) << "the scooter's trail";
    Engine::ParticleSystem* trail = c.vfx->CurrentMoveVfx();
    EXPECT_EQ(trail->GetTransform()->Parent(), c.vfx->GetTransform());
    EXPECT_TRUE(trail->GetSceneObject()->ActiveInHierarchy());
    EXPECT_NE(c.Loaded(VehicleType::Scooter), nullptr);
    // Time enough for the burst to play out, while the ride and its trail go on.
    c.host.RunSeconds(2);
    EXPECT_EQ(c.Bursts(), 0) << "the burst goes back to the pool when done";

    // The reference turns false once its object is destroyed, whereas the raw trail pointer would
    // dangle and could not be tested.
    Engine::Ref<Engine::ParticleSystem> held(trail);
    c.player->GetCompanions().vehicle->SetVehicle(VehicleType::None, 0);
    // The trail's removal is looked at only after a frame has passed, not straight after the call.
    c.host.RunFrames(1);
    EXPECT_FALSE(held) << "the trail is destroyed";
    EXPECT_EQ(c.Loaded(VehicleType::Scooter), nullptr) << "and its asset let go";
    EXPECT_TRUE(c.DustShown());
    // Ending a ride plays no burst of its own.
    EXPECT_EQ(c.Bursts(), 0);
    EXPECT_FALSE(c.host.HasLog(Engine::LogType::Error, ""));
}

// Covers loads overtaken by a later call: first by the end of the ride, then by another vehicle.
TEST(ShippedMovementEffects, ARideEndedBeforeItsTrailLoadedShowsNoTrailAndKeepsNothingLoaded) {
    RidingCharacter c;
    auto* vehicle = c.player->GetCompanions().vehicle.Get();
    vehicle->SetVehicle(VehicleType::Skateboard, 10);
    // No frame runs between the two calls, so the ride is over before its trail has been shown.
    vehicle->SetVehicle(VehicleType::None, 0);
    // Leaves time for the abandoned load to finish; a late trail would then show up in the checks
    // below.
    c.host.RunFrames(30);
    EXPECT_EQ(c.vfx->CurrentMoveVfx(), nullptr);
    EXPECT_TRUE(c.DustShown());
    EXPECT_EQ(c.Loaded(VehicleType::Skateboard), nullptr);
    // One system for the dust plus one for each burst in use: with one burst still playing the
    // expected size is 2, with none it is 1. Any surplus would be a trail.
    EXPECT_EQ(c.vfx->GetSceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true).size(), 1u + c.Bursts())
        << "only the dust (and a burst still playing)";

    // One vehicle swapped for another while the first loads: the later one shows.
    vehicle->SetVehicle(VehicleType::Skateboard, 10);
    vehicle->SetVehicle(VehicleType::Scooter, 10);
    ASSERT_TRUE(c.host.RunUntil([&] { return c.vfx->CurrentMoveVfx() != nullptr; }, 30));
    // Runs on after the scooter's trail has appeared, so that a skateboard load finishing later
    // would still be caught.
    c.host.RunFrames(30);
    EXPECT_EQ(c.Loaded(VehicleType::Skateboard), nullptr);
    EXPECT_NE(c.Loaded(VehicleType::Scooter), nullptr);
    // CurrentMoveVfx names a single trail and cannot reveal a second one left behind, so the
    // children are counted: particle systems that are neither pooled bursts nor the dust.
    int trails = 0;
    Engine::Transform* under = c.vfx->GetTransform();
    for (int i = 0; i < under->ChildCount(); ++i) {
        Engine::SceneObject* child = under->GetChild(i)->GetSceneObject();
        if (child->GetComponent<Engine::ParticleSystem>() && !child->GetComponent<PoolableFx>() &&
            child != c.vfx->MoveVfx()->GetSceneObject())
            ++trails;
    }
    EXPECT_EQ(trails, 1);
    EXPECT_FALSE(c.host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
