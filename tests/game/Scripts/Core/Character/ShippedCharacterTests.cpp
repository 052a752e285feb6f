// The player character as it ships: its template, the skin it wears and the items it carries.
#include <gtest/gtest.h>

#include "AssetManager/Assets.h"
#include "AssetManager/Progresses.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Services.h"
#include "World/World.h"
#include "support/TypeRegistration.h"

namespace {

using namespace Geartide;
using Geartide::Tools::Services;

TEST(ShippedCharacter, TheTemplateWearsTheCurrentSkinAndCarriesTheShippedItems) {
    TestSupport::RegisterTypes(&Geartide::RegisterTypes);
    Engine::TestHost host;
    host.BootEmpty();
    Brannock::Progresses progresses;
    auto init = Services::Init(progresses);
    host.RunUntil([&] { return init.IsCompleted(); }, 50);
    init.Result();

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
    ASSERT_TRUE(c.body && c.skin && c.carry && c.animator && c.vehicle && c.steps && c.collector);
    EXPECT_NE(c.skin->SkinView(), nullptr);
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
