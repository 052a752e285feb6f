#pragma once

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AssetManager/Progresses.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Data/Storage.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinTypes.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace FeatureGateTests {

constexpr const char* kTriggersConfig = "7a000000000000000000000000000001";
constexpr const char* kSkinsConfig = "7a000000000000000000000000000002";

inline nlohmann::json Condition(const std::string& type, const std::string& param1 = "", const std::string& param2 = "") {
    return {{"EventType", type}, {"Param1", param1}, {"Param2", param2}, {"Param3", ""}};
}
inline nlohmann::json Level(int level) { return Condition("PlayerLevel", ">=", std::to_string(level)); }
inline nlohmann::json Session(const std::string& type) { return Condition("SessionTrigger", "", type); }

// A trigger config entry; the extra fields (such as "_needPreview") go beside the params.
inline nlohmann::json Entry(const std::string& unlockType, std::vector<nlohmann::json> conditions,
                            nlohmann::json extra = nlohmann::json::object(),
                            std::vector<std::string> requiredContent = {}) {
    nlohmann::json entry = std::move(extra);
    entry["_triggerParams"] = {{"_unlockType", unlockType},
                               {"_eventParams", conditions},
                               {"_requiredContent", requiredContent}};
    return entry;
}

inline nlohmann::json Table(const std::vector<std::pair<std::string, nlohmann::json>>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : entries) list.push_back({{"Key", key}, {"Value", value}});
    return {{"_dictionary", list}};
}

// A time zone of the machine for one test, as the TZ variable gives it; the old one comes back.
class MachineZone {
public:
    explicit MachineZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~MachineZone() {
        if (_old)
            ::setenv("TZ", _old->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> _old;
};

// One start of the game after another on the same save folder: each start has its host with the
// clock frozen at a local time, a configs service with the triggers config, the data service and
// the triggers service, and writes down the features announced.
class GateStarts : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::RegisterTypes(+[] {
            Geartide::RegisterSkinTypes();
            Geartide::Triggers::RegisterTriggersServiceTypes();
        });
    }
    void TearDown() override { Stop(); }

    void UseConfig(nlohmann::json features, nlohmann::json rateUs = Table({}), nlohmann::json views = Table({})) {
        triggersConfig = {{"_featureTriggers", std::move(features)},
                          {"_rateusTriggers", std::move(rateUs)},
                          {"_viewTriggers", std::move(views)}};
    }

    // The local wall time of a start: with a fixed offset, or in the machine's zone (TZ) when
    // offsetHours is not given.
    struct LocalTime {
        int day, hour, minute, second = 0;
    };

    void Start(LocalTime at) {
        Stop();
        host = std::make_unique<Engine::TestHost>(folder.DataOptions());
        host->BootEmpty();
        SetClock(at);
        configs = std::make_unique<TestSupport::ScriptedConfigsService>();
        configs->Serve(kTriggersConfig, "TriggersConfig", triggersConfig, true);
        configs->Serve(kSkinsConfig, "SkinsConfig", {{"_defaultSkin", "main"}}, true);
        configs->Start();
        Brannock::Progresses progresses;
        data = std::make_unique<Geartide::DataService>();
        Geartide::Tools::Services::RegisterService(*data);
        data->OnRegistered(progresses).Result();
        service = std::make_unique<Geartide::Triggers::TriggersService>();
        Geartide::Tools::Services::RegisterService(*service);
        service->FeatureUnlocked().Subscribe([this](const std::string& name) { announced.push_back(name); });
        service->FeatureReceived().Subscribe([this](const std::string& name) { received.push_back(name); });
        service->OnRegistered(progresses).Result();
    }

    void SetClock(LocalTime at) {
        using Engine::Clock;
        using Engine::DateTime;
        if (useMachineZone) {
            Clock::UseMachineZone();
        } else {
            Clock::SetLocalOffset(Engine::TimeSpan::FromHours(offsetHours));
        }
        // The local wall time as an instant; the zone's offset is read at that instant.
        const DateTime local(2026, 3, at.day, at.hour, at.minute, at.second, 0, Engine::DateTimeKind::Local);
        Clock::SetUtcNow(DateTime(local.Ticks(), Engine::DateTimeKind::Utc));
        Clock::SetUtcNow(Clock::ToUtc(local));
    }

    void Stop() {
        using Geartide::Tools::Services;
        if (service) Services::UnregisterService<Geartide::Triggers::TriggersService>();
        if (data) Services::UnregisterService<Geartide::DataService>();
        if (configs && Services::Get<Geartide::ConfigsService>()) Services::UnregisterService<Geartide::ConfigsService>();
        service.reset();
        data.reset();
        configs.reset();
        host.reset();
        announced.clear();
        received.clear();
    }

    Geartide::Triggers::FeaturesUnlockDataManager& Features() { return service->Features(); }

    TestSupport::TempFolder folder{"feature-gate"};
    nlohmann::json triggersConfig;
    bool useMachineZone = false;
    double offsetHours = 0;
    std::unique_ptr<Engine::TestHost> host;
    std::unique_ptr<TestSupport::ScriptedConfigsService> configs;
    std::unique_ptr<Geartide::DataService> data;
    std::unique_ptr<Geartide::Triggers::TriggersService> service;
    std::vector<std::string> announced;
    std::vector<std::string> received;
};

}  // namespace FeatureGateTests
