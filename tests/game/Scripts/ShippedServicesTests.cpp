// The services config that ships in content, started with every type of the game registered, as
// the host's set-up does.
#include <gtest/gtest.h>

#include <vector>

#include "AssetManager/Progresses.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Notifications/NotificationsService.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Services/ServicesConfig.h"
#include "Scripts/Sounds/SoundService.h"
#include "support/ShippedServicesHost.h"

namespace {

using Brannock::IProgress;
using Brannock::Progresses;
using Geartide::DataService;
using Geartide::LoadService;
using Geartide::Tools::Services;
using Geartide::Tools::ServicesConfig;

struct Bar : IProgress<float> {
    std::vector<float> reports;
    void Report(float value) override { reports.push_back(value); }
};

using TestSupport::ShippedServicesHost;

TEST(ServicesStartUp, TheShippedConfigStartsTheDataServiceWithItsManagers) {
    ShippedServicesHost host;
    EXPECT_NE(ServicesConfig::GetService<DataService>(), nullptr);
    EXPECT_EQ(ServicesConfig::GetService<DataService>()->Settings(), nullptr);  // made in the start step
    Bar bar;
    Progresses progresses("Loading Page", &bar, ServicesConfig::Count());
    auto task = Services::Init(progresses);
    host.RunUntil([&] { return task.IsCompleted(); }, 60);
    task.Result();
    EXPECT_EQ(bar.reports.back(), 1.0f);
    auto* data = Services::Get<DataService>();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->Settings(), nullptr);
    EXPECT_TRUE(data->Settings()->Sound());
    ASSERT_NE(data->Player(), nullptr);
    ASSERT_NE(data->Core(), nullptr);
    EXPECT_FALSE(data->Core()->HasAnyBoxes());
    // The configs service started first and loaded the configs read with Get.
    auto* configs = Services::Get<Geartide::ConfigsService>();
    ASSERT_NE(configs, nullptr);
    ASSERT_NE(configs->Get<Geartide::Configs::ConstantsConfig>(), nullptr);
    EXPECT_GT(configs->Get<Geartide::Configs::ConstantsConfig>()->StartingBucks(), 0);
    auto levels = configs->Get<Geartide::Configs::LevelsConfig>();
    ASSERT_NE(levels, nullptr);
    ASSERT_GT(levels->LevelConfigs().size(), 1u);
    EXPECT_EQ(levels->LevelConfigs().front().RequiredExp(), 0);
    EXPECT_EQ(data->Player()->CalculateCurrentLevel(), 1);
    // The sound service starts after the data service, whose settings it follows.
    EXPECT_NE(Services::Get<Brannock::SoundService>(), nullptr);
    // A first start owns the initially unlocked vehicles, saved.
    ASSERT_NE(data->Vehicles(), nullptr);
    host.RunUntil([&] { return data->Vehicles()->Initialized().IsCompleted(); }, 60);
    EXPECT_GT(data->Vehicles()->AvailableVehiclesCount(), 0);
    EXPECT_TRUE(data->Vehicles()->HasData());
    EXPECT_NE(data->Vehicles()->GetVehicle(0), nullptr);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST(LoadServiceRegistration, TheShippedServicesConfigRegistersItAfterTheDataService) {
    ShippedServicesHost host;
    auto* service = ServicesConfig::GetService<LoadService>();
    ASSERT_NE(service, nullptr);
    Brannock::Progresses progresses("Loading Page", nullptr, ServicesConfig::Count());
    auto init = Services::Init(progresses);
    host.RunUntil([&] { return init.IsCompleted(); }, 60);
    init.Result();
    EXPECT_EQ(Services::Get<LoadService>(), service);
}

TEST(NotificationsServiceRegistration, TheShippedConfigStartsTheBadgeCountersOverTheShippedSkills) {
    ShippedServicesHost host;
    // A fresh start: no tutorial has opened a feature.
    host.StartServices(false);
    auto* notifications = Services::Get<Geartide::Notifications::NotificationsService>();
    ASSERT_NE(notifications, nullptr);
    ASSERT_NE(notifications->DailyChallenges(), nullptr);
    ASSERT_NE(notifications->Skills(), nullptr);
    host.RunUntil([&] { return notifications->Skills()->Setup().IsCompleted(); }, 60);
    ASSERT_TRUE(notifications->Skills()->Setup().IsCompletedSuccessfully()) << "the skills config loads";
    // No feature gate yet: no feature is ready, so neither badge counts.
    Services::Get<DataService>()->Player()->SetExperienceTokens(1000);
    EXPECT_EQ(notifications->Skills()->Amount(), 0);
    EXPECT_EQ(notifications->DailyChallenges()->Amount(), 0);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
