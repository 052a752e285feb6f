/*
 * Runs the service locator's start-up against small services configs written to a temporary
 * folder, and checks what starts, in which frame and with what progress. The test services write
 * to a shared journal, stamped with the frame number, while a recording bar keeps the progress
 * values. A test first starts a host with a config, which makes the config's services available,
 * and then runs Init, which registers and starts them. The journal and the locator are shared
 * state: the fixture empties the journal before each test, and starting another host gives the
 * locator a fresh run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommonTools/IDisposable.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Services/ServicesConfig.h"
#include "support/Journal.h"
#include "support/TempFolder.h"

using Brannock::IProgress;
using Brannock::Progresses;
using Geartide::DataService;
using Geartide::Tools::IReinitializableService;
using Geartide::Tools::Service;
using Geartide::Tools::Services;
using Geartide::Tools::ServicesConfig;

namespace {

using TestSupport::Journal;

// An entry looks like "start First @12", so comparing whole lines checks order and timing
// together. Tests that do not care about the frame compare the beginning of the line.
void Note(const std::string& what) { Journal().push_back(what + " @" + std::to_string(Engine::Time::FrameCount())); }

// Name has to be an array with static storage, since a string literal cannot be a template
// argument. That is why the names below are separate constants.
template <const char* Name>
class NamedService : public Service {
public:
    // The task is already complete when it is returned, so this start step uses up no frame of its
    // own.
    Engine::Task<void> OnRegistered(Progresses&) override {
        Note(std::string("start ") + Name);
        return Engine::Task<void>::CompletedTask();
    }
    void OnUnregistered() override { Note(std::string("unregistered ") + Name); }
};

constexpr char FirstName[] = "First";
constexpr char SecondName[] = "Second";
constexpr char ThirdName[] = "Third";
class FirstTestService : public NamedService<FirstName> {};
class SecondTestService : public NamedService<SecondName> {};
class ThirdTestService : public NamedService<ThirdName> {};
// It inherits the journal name too, so its lines read "First". It exists to show that a lookup by
// the base type does not find it.
class DerivedTestService : public FirstTestService {};

// Its start step takes two frames.
class SlowTestService : public Service {
public:
    // The first note is written in the frame the step starts in and the second two frames later,
    // so a start in frame 1 is ready in frame 3.
    Engine::Task<void> OnRegistered(Progresses&) override {
        Note("start Slow");
        co_await Engine::Tasks::DelayFrame(2);
        Note("ready Slow");
    }
};

class ThrowingTestService : public Service {
public:
    // The wait comes before the throw, so the failure arrives while Init is already waiting for
    // this step and not during the call that starts it.
    Engine::Task<void> OnRegistered(Progresses&) override {
        Note("start Throwing");
        co_await Engine::Tasks::NextFrame();
        throw std::runtime_error("the throwing service could not start");
    }
};

// Having both interfaces lets the journal show the order in which a second Init calls Dispose and
// Reinitialize.
class ReinitializableTestService : public Service, public IReinitializableService, public Vantor::Common::IDisposable {
public:
    Engine::Task<void> OnRegistered(Progresses&) override {
        Note("start Reinitializable");
        return Engine::Task<void>::CompletedTask();
    }
    Engine::Task<void> Reinitialize(Progresses&) override {
        Note("reinitialize");
        return Engine::Task<void>::CompletedTask();
    }
    void Dispose() override { Note("dispose"); }
};

// Keeps the setting its entry gives.
class ConfiguredTestService : public Service {
public:
    std::string endpoint = "unset";
    Engine::Task<void> OnRegistered(Progresses&) override { return Engine::Task<void>::CompletedTask(); }
    // The current value is passed as the default, so an entry without "endpoint" keeps "unset".
    void ReadFields(const nlohmann::json& fields) override { endpoint = fields.value("endpoint", endpoint); }
};

// These strings are what the "type" of a config entry is matched against. A service missing here
// is reported as an unknown type, so a new test service needs its line too.
void RegisterTestServices() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<Service, FirstTestService>("FirstTestService");
    TypeRegistry::Register<Service, SecondTestService>("SecondTestService");
    TypeRegistry::Register<Service, ThirdTestService>("ThirdTestService");
    TypeRegistry::Register<Service, DerivedTestService>("DerivedTestService");
    TypeRegistry::Register<Service, SlowTestService>("SlowTestService");
    TypeRegistry::Register<Service, ThrowingTestService>("ThrowingTestService");
    TypeRegistry::Register<Service, ReinitializableTestService>("ReinitializableTestService");
    TypeRegistry::Register<Service, ConfiguredTestService>("ConfiguredTestService");
}

// Keeps the values in the order they arrive, so a test can see skipped or repeated steps and not
// just the final value.
struct Bar : IProgress<float> {
    std::vector<float> reports;
    void Report(float value) override { reports.push_back(value); }
};

// A host whose built-in resources hold the given services config.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestServices();
        Journal().clear();
    }

    // Can be called more than once in a test. An empty text writes nothing, so a config written
    // earlier in the same test would stay in the folder.
    void StartHost(const std::string& configJson) {
        // Without this, the assignment below would build the new host while the old one was still
        // alive, because the old one is destroyed after the new one exists.
        host.reset();  // one run ends before the next starts
        if (!configJson.empty()) _content.WriteResource("Services/ServicesConfig", configJson);
        host = std::make_unique<Engine::TestHost>(_content.ContentOptions());
        host->BootEmpty();
    }

    // For the types A and B this gives { "_services": [ { "type": "A" }, { "type": "B" } ] }, and
    // for no types an empty array. Names are inserted without escaping, so they must not contain
    // quotes or backslashes.
    static std::string ConfigOf(const std::vector<std::string>& types) {
        std::string json = R"({ "_services": [)";
        for (std::size_t i = 0; i < types.size(); ++i)
            json += (i ? ", " : " ") + std::string(R"({ "type": ")") + types[i] + R"(" })";
        return json + " ] }";
    }

    // Runs Init on a bar sized like the loading page's, until it ends.
    Engine::Task<void> RunInit() {
        // The count comes from the loaded config, so StartHost has to run first. It sets the step
        // size: three entries make steps of one third.
        progresses = std::make_unique<Progresses>("Loading Page", &bar, ServicesConfig::Count());
        // This is an ordinary function, not a coroutine: it drives the host's frames itself and
        // hands back the task, failed or not, for the caller to judge through Result.
        auto task = Services::Init(*progresses);
        host->RunUntil([&] { return task.IsCompleted(); }, 50);
        return task;
    }

private:
    // Declared before the host so that it outlives it, as members are destroyed in reverse order.
    TestSupport::TempFolder _content{"services-tests"};

protected:
    std::unique_ptr<Engine::TestHost> host;
    Bar bar;
    // Holds a pointer to bar, and being declared after it is destroyed first.
    std::unique_ptr<Progresses> progresses;
};

// First starts in the frame Init is called in. Slow starts one frame later, at 1, and is ready at
// 3; the one-frame gap then puts Third at 4. The bar reports once for each finished service.
TEST_F(ServicesTest, ServicesStartOneAfterAnotherOneFrameApartAndTheBarAdvancesInEqualSteps) {
    StartHost(ConfigOf({"FirstTestService", "SlowTestService", "ThirdTestService"}));
    int frame = Engine::Time::FrameCount();
    auto at = [&](int n) { return " @" + std::to_string(frame + n); };
    EXPECT_FALSE(Services::Initialized());

    auto task = RunInit();
    task.Result();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start First" + at(0), "start Slow" + at(1), "ready Slow" + at(3),
                                                   "start Third" + at(4)}));
    EXPECT_EQ(bar.reports, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f}));
    EXPECT_TRUE(Services::Initialized());
    EXPECT_TRUE(progresses->Contains("SlowTestService"));
}

TEST_F(ServicesTest, AFailingStartStepEndsInitAndLeavesTheRestUnstarted) {
    struct FailCase {
        std::vector<std::string> services;
        std::vector<float> reports;
    };
    // The step size follows the whole list, not the services that manage to start: two finished
    // services out of three give 1/3 and 2/3, out of four 0.25 and 0.5. The failing service
    // reports nothing.
    std::vector<FailCase> cases = {
        {{"FirstTestService", "SecondTestService", "ThrowingTestService"}, {1.0f / 3, 2.0f / 3}},
        {{"FirstTestService", "SecondTestService", "ThrowingTestService", "ThirdTestService"}, {0.25f, 0.5f}},
    };
    for (const auto& c : cases) {
        // SetUp runs once per test, not once per case, so what the previous case recorded is
        // cleared by hand.
        Journal().clear();
        bar.reports.clear();
        StartHost(ConfigOf(c.services));
        auto task = RunInit();
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), std::runtime_error);
        EXPECT_EQ(bar.reports, c.reports);
        EXPECT_FALSE(Services::Initialized());
        for (const auto& line : Journal()) EXPECT_EQ(line.find("start Third"), std::string::npos) << line;
        // With four entries Third is registered although its start step did not run, so
        // registration of the list comes before the failing start. With three entries it is not in
        // the config at all.
        EXPECT_TRUE(Services::IsServiceRegistered<ThirdTestService>() == (c.services.size() == 4));
    }
}

TEST_F(ServicesTest, ADuplicateServiceIsRegisteredAndStartedOnceWithOneWarning) {
    StartHost(ConfigOf({"FirstTestService", "FirstTestService", "SecondTestService"}));
    // The config counts entries, so the duplicate is included. The locator then starts two
    // services, and the bar ends at 2/3.
    EXPECT_EQ(ServicesConfig::Count(), 3);
    RunInit().Result();
    EXPECT_EQ(host->CountLog("[Services] Attempt to Register already existing service of type FirstTestService."), 1);
    EXPECT_EQ(std::count_if(Journal().begin(), Journal().end(),
                            [](const std::string& s) { return s.rfind("start First", 0) == 0; }),
              1);
    EXPECT_EQ(bar.reports, (std::vector<float>{1.0f / 3, 2.0f / 3}));  // the bar stays short of full
    EXPECT_TRUE(Services::Initialized());
}

TEST_F(ServicesTest, AnUnknownServiceTypeIsALoggedErrorNamingIt) {
    StartHost(ConfigOf({"FirstTestService", "NoSuchService"}));
    // The unknown entry is dropped when the config is read, before Init. It is not part of the
    // total, so the one remaining service fills the bar.
    EXPECT_EQ(ServicesConfig::Count(), 1);
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "unknown service type 'NoSuchService'"));
    RunInit().Result();
    EXPECT_EQ(bar.reports, std::vector<float>{1.0f});
}

TEST_F(ServicesTest, AMissingOrMalformedConfigGivesAnEmptyOneWithAnError) {
    StartHost("");
    EXPECT_EQ(ServicesConfig::Count(), 0);
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "Created new name"));
    // With no services Init still completes and marks the locator as initialized.
    RunInit().Result();
    EXPECT_TRUE(Services::Initialized());

    // The key lacks its leading underscore, so this is valid JSON of the wrong shape.
    StartHost(R"({ "services": [] })");
    EXPECT_EQ(ServicesConfig::Count(), 0);
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "must be an object with a \"_services\" array"));
}

TEST_F(ServicesTest, EntriesCarryTheirSettingsAndTheConfigAnswersBeforeInit) {
    StartHost(
        R"({ "_services": [ { "type": "ConfiguredTestService", "fields": { "endpoint": "http://127.0.0.1/" } } ] })");
    auto* configured = ServicesConfig::GetService<ConfiguredTestService>();
    ASSERT_NE(configured, nullptr);
    EXPECT_EQ(configured->endpoint, "http://127.0.0.1/");
    EXPECT_EQ(ServicesConfig::GetService<FirstTestService>(), nullptr);
    EXPECT_EQ(Services::Get<ConfiguredTestService>(), nullptr);  // not registered before Init
    RunInit().Result();
    // It is the same object, not a copy: Init registers the instance the config made, so settings
    // read from the entry are still on it.
    EXPECT_EQ(Services::Get<ConfiguredTestService>(), configured);
}

TEST_F(ServicesTest, LookupsMatchTheExactTypeAndRegistrationRaisesItsEvents) {
    StartHost(ConfigOf({}));
    std::vector<Service*> registered, unregistered;
    Engine::ScopedSubscription a = Services::ServiceRegistered.Subscribe([&](Service& s) { registered.push_back(&s); });
    Engine::ScopedSubscription b =
        Services::ServiceUnregistered.Subscribe([&](Service& s) { unregistered.push_back(&s); });

    // A local object whose address the locator is given, so the test unregisters it before it goes
    // out of scope.
    DerivedTestService derived;
    Services::RegisterService(derived);
    EXPECT_EQ(registered, std::vector<Service*>{&derived});
    EXPECT_EQ(Services::Get<DerivedTestService>(), &derived);
    EXPECT_EQ(Services::Get<FirstTestService>(), nullptr);  // a base class finds nothing
    EXPECT_FALSE(Services::IsServiceRegistered<FirstTestService>());

    // Derived is still registered at this point. Unregistering by its base type logs a warning,
    // raises no event and leaves it in place.
    Services::UnregisterService<FirstTestService>();
    EXPECT_TRUE(host->HasLog(Engine::LogType::Warning,
                             "[Services] Attempt to Unregister non-existing service of type FirstTestService."));
    EXPECT_TRUE(unregistered.empty());

    Services::UnregisterService<DerivedTestService>();
    EXPECT_EQ(unregistered, std::vector<Service*>{&derived});
    // This one line is the whole journal, so RegisterService did not run the start step. It says
    // First because the derived class inherits that name.
    EXPECT_EQ(Journal(), std::vector<std::string>{"unregistered First @" + std::to_string(Engine::Time::FrameCount())});
    EXPECT_EQ(Services::Get<DerivedTestService>(), nullptr);
}

TEST_F(ServicesTest, ASecondInitStartsNothingAndReinitializesOnlyThoseThatCan) {
    StartHost(ConfigOf({"FirstTestService", "ReinitializableTestService"}));
    RunInit().Result();
    EXPECT_EQ(ServicesConfig::ReinitializableCount(), 1);
    Journal().clear();
    bar.reports.clear();

    auto again = Services::Init(*progresses);
    host->RunUntil([&] { return again.IsCompleted(); }, 10);
    again.Result();
    // Dispose comes first, then Reinitialize. FirstTestService has neither interface and adds no
    // line, and the bar is not moved again.
    EXPECT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0].rfind("dispose", 0), 0u);
    EXPECT_EQ(Journal()[1].rfind("reinitialize", 0), 0u);
    EXPECT_TRUE(bar.reports.empty());
}

TEST_F(ServicesTest, TheLocatorAndTheConfigBelongToOneRun) {
    StartHost(ConfigOf({"FirstTestService"}));
    RunInit().Result();
    EXPECT_TRUE(Services::IsServiceRegistered<FirstTestService>());

    // The same process goes on with a new host, so anything the locator or the config kept from
    // the first run would show in the checks below.
    StartHost(ConfigOf({"SecondTestService"}));
    EXPECT_FALSE(Services::Initialized());
    EXPECT_FALSE(Services::IsServiceRegistered<FirstTestService>());
    EXPECT_EQ(ServicesConfig::GetService<FirstTestService>(), nullptr);
    EXPECT_NE(ServicesConfig::GetService<SecondTestService>(), nullptr);
}
}  // namespace
