#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Event.h"
#include "Scripts/Configs/DailyChallenges/IDailyChallenges.h"
#include "Scripts/Notifications/NotificationTypes.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"
#include "support/ConfigsTestSupport.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace NotificationsTests {

constexpr const char* kAbilitiesConfig = "c0000000000000000000000000000070";

class ChallengesDouble : public Geartide::Tools::Service, public Geartide::DailyChallenges::IDailyChallenges {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    bool IsRewardEnable() const override { return claimable; }
    Engine::Event<>& Refresh() override { return refresh; }
    Engine::Event<>& TaskCompleted() override { return taskCompleted; }
    Engine::Event<>& RewardClaimed() override { return rewardClaimed; }
    bool claimable = false;
    Engine::Event<> refresh;
    Engine::Event<> taskCompleted;
    Engine::Event<> rewardClaimed;
};

// The skills config with one level per price, as its asset reads.
inline nlohmann::json AbilitiesJson(const std::vector<int>& prices) {
    nlohmann::json levels = nlohmann::json::array();
    for (std::size_t i = 0; i < prices.size(); ++i)
        levels.push_back({{"_level", static_cast<int>(i) + 1}, {"_tokensAmount", prices[i]}});
    return {{"_abilitiesLevels", levels}};
}

// A started data service, the configs service (ServeAbilities lists the skills config outside its
// start set, so the skills counter loads it), and the doubles of the feature gate and the
// daily challenges in the locator.
class NotificationsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::RegisterTypes(&Geartide::Notifications::RegisterNotificationTypes);
        host.BootEmpty();
        Geartide::Tools::Services::RegisterService(data);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Result();
        Geartide::Tools::Services::RegisterService(features);
        Geartide::Tools::Services::RegisterService(challenges);
    }

    void SetTokens(int32_t tokens) { data.Player()->SetExperienceTokens(tokens); }
    // Starts the configs service with the skills config at the prices of the moment, outside its
    // start set: it loads on its first request.
    void ServeAbilities() {
        if (configs.IsStarted()) return;
        configs.Serve(kAbilitiesConfig, "Core.Configs.Abilities.AbilitiesConfig", AbilitiesJson(prices), false);
        configs.Start();
    }

    std::vector<int> prices{10, 20};
    // Started by the test: with the skills config by ServeAbilities, or without it.
    struct Configs : TestSupport::ScriptedConfigsService {
        void Start() {
            started = true;
            ScriptedConfigsService::Start();
        }
        bool IsStarted() const { return started; }
        bool started = false;
    } configs;
    Geartide::DataService data;
    TestSupport::FeatureGateDouble features;
    ChallengesDouble challenges;
};

}  // namespace NotificationsTests
