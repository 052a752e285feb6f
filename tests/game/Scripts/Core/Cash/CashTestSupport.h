#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/Detectors/CollectedTriggerDetector.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "World/World.h"
#include "support/ConfigsTestSupport.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace CashTests {

// The shipped core pool, a configs service with the constants (the reception pile holds 30), a
// started data service, and a world with the tween and character systems that the test steps by
// hand: `WorldFrames` moves world time (and the engine's), `EngineFrames` the engine's alone.
class CashTest : public TestSupport::EngineTest {
protected:
    static constexpr int MaxClientsReward = 30;

    CashTest() {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        Geartide::GamePools::Install(host);
        Brannock::SoundResources::Install(host);
        host.BootEmpty();
        configs.Serve("c0000000000000000000000000000002", "ConstantsConfig", {{"_maxClientsReward", MaxClientsReward}},
                      true);
        Start(configs);
        Start(data);
        tweens = world.AddSystem<Geartide::TweenSystem>();
        characters = world.AddSystem<Geartide::MainCharacterSystem>();
    }
    ~CashTest() override {
        world.Dispose();
        for (const auto& entry : host.Log())
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                ADD_FAILURE() << entry.message;
    }

    void Start(Geartide::Tools::Service& service) {
        Geartide::Tools::Services::RegisterService(service);
        Brannock::Progresses progresses;
        auto started = service.OnRegistered(progresses);
        host.RunUntil([&] { return started.IsCompleted(); }, 10);
        started.Result();
    }

    // A bare player whose income factor is the given one.
    Geartide::MainCharacterController* AddPlayer(float incomeFactor, float tipsBonus = 0) {
        auto* player = Engine::SceneObject::Create("Player")->AddComponent<Geartide::MainCharacterController>();
        player->IncomeFactor.SetValue(incomeFactor);
        player->TipsBonusPercent = tipsBonus;
        world.AddActor(player).Result();
        return player;
    }
    // The player's collection zone, a collider the piles recognise.
    Engine::Collider* MakeCollectionZone(const glm::vec3& at) {
        auto* zone = Engine::SceneObject::Create("Collection zone");
        zone->GetTransform()->SetPosition(at);
        zone->AddComponent<Geartide::CollectedTriggerDetector>();
        return zone->AddComponent<Engine::SphereCollider>();
    }

    void WorldFrames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) {
            tweens->ManualUpdate(dt);
            host.RunFrames(1, dt);
        }
    }
    void EngineFrames(int count, float dt = 0.02f) { host.RunFrames(count, dt); }

    int32_t Bucks() { return data.Player()->Bucks(); }

    TestSupport::ScriptedConfigsService configs;
    Geartide::DataService data;
    Brannock::World world;
    Geartide::TweenSystem* tweens = nullptr;
    Geartide::MainCharacterSystem* characters = nullptr;
};

}  // namespace CashTests
