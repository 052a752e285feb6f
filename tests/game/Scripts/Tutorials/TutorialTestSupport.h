/*
 * Runs the real tutorial service on a test host with a scripted config, and supplies runners and
 * steps that a test drives by hand. A test builds a TutorialRun from a folder and some Entry
 * values, fetches a runner by its id and hands it steps through Begin. From there the runner's
 * queue prepares the steps, which end in their own Prepare or when the test calls OnCompleted. Two
 * runs on the same folder, one after the other, act as two launches of the game.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Testing/TestHost.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "Scripts/Tutorials/TutorialRunner.h"
#include "Scripts/Tutorials/TutorialRunnerWithDependency.h"
#include "Scripts/Tutorials/TutorialService.h"
#include "Scripts/Tutorials/TutorialTypes.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace TutorialTests {

using Geartide::Tutorials::TutorialId;

inline void RegisterTutorialTestTypes() {
    Geartide::Tools::RegisterServiceTypes();
    Geartide::Tutorials::RegisterTutorialTypes();
}

constexpr const char* kTutorialsConfig = "7e000000000000000000000000000001";

// A step that completes when the test says so, or inside its own Prepare when asked.
class ManualStep : public Geartide::Tutorials::TutorialStep {
public:
    ManualStep(std::string name, std::vector<std::string>& log, bool completeAtOnce = false)
        : _name(std::move(name)), _log(log), _completeAtOnce(completeAtOnce) {}
    const char* Name() const override { return _name.c_str(); }
    void Prepare() override {
        _log.push_back("prepare " + _name);
        OnStarted();
        // Completing here prepares the next step inside this call, so the line below is logged
        // after whatever followed: with First at once and Second not, "prepared Second" comes
        // before "prepared First".
        if (_completeAtOnce) OnCompleted();
        _log.push_back("prepared " + _name);
    }

private:
    std::string _name;
    std::vector<std::string>& _log;
    bool _completeAtOnce;
};

// A runner of the test's id whose start the test triggers (Begin) after it was armed; a waiting
// one derives from TutorialRunnerWithDependency.
template <class Base>
class TestRunnerOf : public Base {
public:
    TestRunnerOf(TutorialId id, const Geartide::Tutorials::TutorialRunnerConfig& config,
                 Geartide::Tutorials::TutorialDataManager* data, Geartide::Tutorials::ITutorialAnalytics* analytics)
        : Base(config, data, analytics), _id(id) {}
    TutorialId Id() const override { return _id; }
    Geartide::Tutorials::TutorialQueue& Queue() override { return _queue; }
    void Prepare() override {
        // A plain runner is armed right away. A waiting one leaves it to its base, which calls
        // Subscribe once the tutorial it depends on is completed.
        if constexpr (std::is_same_v<Base, Geartide::Tutorials::TutorialRunner>) {
            Subscribe();
        } else {
            Base::Prepare();
        }
    }
    // Arming is just recorded; the tutorial starts when the test calls Begin.
    void Subscribe() override { armed = true; }
    // Fills the queue with the steps and starts.
    void Begin(std::vector<std::unique_ptr<Geartide::Tutorials::TutorialStep>> steps) {
        for (auto& step : steps) _queue.Add(std::move(step));
        // The base is a template parameter, so Start is found only through this.
        this->Start();
    }
    void OnStarted() override { started = true; }

    // Neither flag is set back here; a test that looks for a second arming clears it first.
    bool armed = false;
    bool started = false;

private:
    TutorialId _id;
    Geartide::Tutorials::TutorialQueue _queue;
};
using TestRunner = TestRunnerOf<Geartide::Tutorials::TutorialRunner>;
using WaitingTestRunner = TestRunnerOf<Geartide::Tutorials::TutorialRunnerWithDependency>;

inline nlohmann::json Entry(const std::string& type, bool enabled,
                            const std::vector<std::pair<std::string, std::string>>& params = {}) {
    // Made an array explicitly, because a default json value would stay null when there are no
    // parameters.
    nlohmann::json dictionary = nlohmann::json::array();
    for (const auto& [key, value] : params) dictionary.push_back({{"Key", key}, {"Value", value}});
    return {{"_runnerType", type}, {"_isEnabled", enabled}, {"_params", {{"_dictionary", dictionary}}}};
}

// One run: the configs (the tutorials config in the start set), the data and the tutorial
// service started in the shipped order. Runner kinds: "A" and "B" plain, "C" and "D" waiting,
// with the ids Part1, PurchaseBox, RecreationZone and Skills; the game's own kinds when asked.
struct TutorialRun {
    explicit TutorialRun(const TestSupport::TempFolder& folder, nlohmann::json runnerConfigs, bool gameKinds = false)
        : host(folder.DataOptions()) {
        // The order counts: types before the boot, the config served before the configs start, and
        // both services registered before either is started.
        TestSupport::RegisterTypes(&RegisterTutorialTestTypes);
        host.BootEmpty();
        configs.Serve(kTutorialsConfig, "Geartide.Tutorials.TutorialsConfig",
                      {{"_runnerConfigs", std::move(runnerConfigs)}}, true);
        configs.Start();
        Geartide::Tools::Services::RegisterService(data);
        Geartide::Tools::Services::RegisterService(tutorials);
        using Factory = Geartide::Tutorials::TutorialService::RunnerFactory;
        // The factories keep the address of this run and use its members later, so a TutorialRun
        // must stay where it was built.
        auto plain = [this](TutorialId id) -> Factory {
            return [this, id](const Geartide::Tutorials::TutorialRunnerConfig& c) {
                return std::make_unique<TestRunner>(id, c, data.Tutorial(), tutorials.Analytics());
            };
        };
        auto waiting = [this](TutorialId id) -> Factory {
            return [this, id](const Geartide::Tutorials::TutorialRunnerConfig& c) {
                return std::make_unique<WaitingTestRunner>(id, c, data.Tutorial(), tutorials.Analytics());
            };
        };
        // Set before the tutorial service starts, since that start builds the runners.
        if (!gameKinds)
            tutorials.SetRunnerFactories({{"A", plain(TutorialId::Part1)},
                                          {"B", plain(TutorialId::PurchaseBox)},
                                          {"C", waiting(TutorialId::RecreationZone)},
                                          {"D", waiting(TutorialId::Skills)}});
        // The data service goes first, because the factories hand data.Tutorial() to each runner.
        Start(data);
        Start(tutorials);
    }

    void Start(Geartide::Tools::Service& service) {
        Brannock::Progresses progresses;
        auto task = service.OnRegistered(progresses);
        // The start is a task, so the host is run until it has finished and the constructor
        // returns with the service ready.
        host.RunUntil([&] { return task.IsCompleted(); }, 10);
        task.Result();
    }

    template <class R = TestRunner>
    R* Runner(TutorialId id) {
        // Gives null both when no runner has the id and when the runner is not an R, so C and D
        // have to be asked for as WaitingTestRunner.
        for (const auto& runner : tutorials.Runners())
            if (runner->Id() == id) return dynamic_cast<R*>(runner.get());
        return nullptr;
    }

    // Members are built in this order and destroyed in reverse, so the host exists before the
    // services and outlives them.
    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    Geartide::DataService data;
    Geartide::Tutorials::TutorialService tutorials;
};

}  // namespace TutorialTests
