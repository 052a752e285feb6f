// The movement effect of each temporary vehicle, as shipped: found through the core effects config,
// it plays while the vehicle is ridden and stops when the ride ends.
#include <gtest/gtest.h>

#include "AssetManager/Assets.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/VFX/CoreVfxConfig.h"
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Services.h"
#include "support/ShippedServicesHost.h"

namespace {

using Geartide::VehicleType;
using Geartide::Configs::CoreVfxConfig;
using Geartide::Tools::Services;

TEST(VehicleEffects, EachVehiclesEffectPlaysThroughTheRideAndStopsWithIt) {
    TestSupport::ShippedServicesHost host;
    host.StartServices();
    auto* configs = Services::Get<Geartide::ConfigsService>();
    ASSERT_NE(configs, nullptr);
    // Not a start-up config: the movement effects ask for it when the character starts.
    EXPECT_EQ(configs->Get<CoreVfxConfig>(), nullptr);
    auto loading = configs->GetAsync<CoreVfxConfig>();
    host.RunUntil([&] { return loading.IsCompleted(); }, 20);
    const auto config = loading.Result();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetVehicleEffect(VehicleType::None), nullptr);

    const auto vehicles = configs->Get<Geartide::Core::Configs::Vehicles::VehiclesConfig>();
    ASSERT_NE(vehicles, nullptr);
    for (int number = 1; number <= 8; ++number) {
        const auto type = static_cast<VehicleType>(number);
        SCOPED_TRACE(number);
        const auto* reference = config->GetVehicleEffect(type);
        ASSERT_NE(reference, nullptr);
        Engine::SceneObject* rider = Engine::SceneObject::Create("Rider");
        auto made = Brannock::AssetManagement::Assets::InstantiateAsync(*reference, glm::vec3(0), glm::quat(1, 0, 0, 0),
                                                                        rider->GetTransform());
        host.RunUntil([&] { return made.IsCompleted(); }, 20);
        Engine::SceneObject* effect = made.Result();
        ASSERT_NE(effect, nullptr);
        auto* system = effect->GetComponent<Engine::ParticleSystem>();
        ASSERT_NE(system, nullptr);
        // The trail is left on the floor behind the rider.
        EXPECT_EQ(system->SimulationSpace(), Engine::ParticleSystemSimulationSpace::World);

        // A whole ride of the vehicle, when the shipped tuning has one, else a long one.
        const auto* vehicle = vehicles->GetVehicle(type);
        const float ride = vehicle && vehicle->Duration() > 0 ? static_cast<float>(vehicle->Duration()) : 30.0f;
        host.RunSeconds(ride, 0.1f);
        EXPECT_TRUE(system->IsEmitting());
        EXPECT_GT(system->ParticleCount(), 0);

        system->Stop();
        host.RunSeconds(system->StartLifetime().constantMax + 0.2f, 0.1f);
        EXPECT_FALSE(system->IsAlive());
        Engine::Object::Destroy(rider);
        host.RunFrames(1);
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
