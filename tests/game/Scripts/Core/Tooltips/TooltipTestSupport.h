#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Detectors/DetectorSystem.h"
#include "Scripts/Core/Systems/BillboardSystem/BillboardSystem.h"
#include "Scripts/Core/Tooltips/TooltipSystem.h"
#include "Scripts/Core/Tooltips/TooltipTrigger.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CoreTooltipPool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"
#include "support/TypeRegistration.h"

namespace TooltipTests {

// A zone object with a collider and a tooltip trigger.
inline Geartide::Core::Tooltips::TooltipTrigger* Zone(const std::string& name) {
    auto* object = Engine::SceneObject::Create(name);
    object->AddComponent<Engine::BoxCollider>();
    return object->AddComponent<Geartide::Core::Tooltips::TooltipTrigger>();
}

// A running world with the detector, tooltip and billboard systems, the game's pools built from
// their shipped assets, and a started data service for the wallet.
class TooltipWorldTest : public ::testing::Test {
protected:
    explicit TooltipWorldTest(Engine::HostOptions options = Engine::TestHost::DefaultOptions())
        : host(std::move(options)) {}

    void SetUp() override {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        Brannock::EngineEventsListener::Install(host);
        Geartide::GamePools::Install(host);
        host.BootEmpty();
        Geartide::Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Forget();
        world = std::make_unique<Brannock::World>();
        world->AddSystem<Geartide::DetectorSystem>();
        tooltips = world->AddSystem<Geartide::Core::Tooltips::TooltipSystem>();
        billboards = world->AddSystem<Geartide::Core::Systems::BillboardSystem::BillboardSystem>();
    }
    void TearDown() override { world.reset(); }

    // How many views of the key wait in the tooltip pool.
    static std::size_t Parked(const std::string& key) {
        const auto* parked = Brannock::ObjectPool::CoreTooltipPool::Instance().PooledObjects(key);
        return parked ? parked->size() : 0;
    }
    Geartide::Data::PlayerDataManager& Wallet() { return *data.Player(); }
    // Enough frames for any show or hide animation and its delay.
    void Settle() { host.RunFrames(40, 0.05f); }

    Engine::TestHost host;
    Geartide::DataService data;
    std::unique_ptr<Brannock::World> world;
    Geartide::Core::Tooltips::TooltipSystem* tooltips = nullptr;
    Geartide::Core::Systems::BillboardSystem::BillboardSystem* billboards = nullptr;
};

}  // namespace TooltipTests
