// The player character as it ships: its template, the skin it wears and the items it carries.
#include <gtest/gtest.h>

#include "AssetManager/Assets.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Services.h"
#include "World/World.h"
#include "support/ShippedServicesHost.h"

namespace {

using namespace Geartide;
using Geartide::Tools::Services;

TEST(ShippedCharacter, TheTemplateWearsTheCurrentSkinAndCarriesTheShippedItems) {
    TestSupport::ShippedServicesHost host;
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
    const auto constants = Services::Get<ConfigsService>()->Get<Configs::ConstantsConfig>();
    EXPECT_EQ(c.carry->Capacity(), constants->CharacterTransferAmount());

    for (CarriableType type : {CarriableType::Absorber, CarriableType::Piston, CarriableType::Snack}) {
        auto* item = Engine::SceneObject::Create("Item")->AddComponent<CarriableObjectActor>();
        auto loaded = item->Init(type);
        host.RunUntil([&] { return loaded.IsCompleted(); }, 20);
        loaded.Result();
        ASSERT_NE(item->View(), nullptr) << static_cast<int>(type);
        EXPECT_GT(item->Size().y, 0) << static_cast<int>(type);
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
