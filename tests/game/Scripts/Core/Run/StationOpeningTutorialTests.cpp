// The opening tutorial on the shipped station of a new player: one client, then one car, let in
// while the camera shows them and arrows show where to walk, the steps in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Tutorials/TutorialService.h"
#include "Scripts/Tutorials/TutorialStep.h"
#include "Scripts/Tutorials/Views/TutorialArrowView.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Geartide::Tutorials::TutorialArrowView;
using Geartide::Tutorials::TutorialStep;

class StationOpeningTutorial : public TestSupport::StationTest {
protected:
    void SetUp() override {
        steps = TutorialStep::Started.Subscribe([this](TutorialStep* step) { started.push_back(step->Name()); });
        ASSERT_TRUE(StartServices(false));
    }
    // The tutorial's own two lines are all it logs.
    void TearDown() override { ReportLoggedProblems(); }

    bool StepStarted(const std::string& name) const {
        return std::find(started.begin(), started.end(), name) != started.end();
    }
    // The joystick moves nobody while a camera shot plays.
    bool WaitForTheCamera() {
        auto* shots = core->GetSystem<Core::Systems::CameraSystem::CameraWorkSystem>();
        return Wait([&] { return !shots || !shots->IsWorking(); }, 900);
    }
    std::vector<TutorialArrowView*> Arrows() const {
        std::vector<TutorialArrowView*> arrows;
        for (auto* root : Engine::SceneManager::Current().GetActiveScene()->GetRootSceneObjects())
            if (auto* arrow = root->GetComponent<TutorialArrowView>(); arrow && root->ActiveInHierarchy())
                arrows.push_back(arrow);
        return arrows;
    }

    std::vector<std::string> started;
    Engine::ScopedSubscription steps;
};

TEST_F(StationOpeningTutorial, OneClientThenOneCarComeInUnderTheTutorialAndItsStepsCompleteInOrder) {
    ASSERT_NO_FATAL_FAILURE(RunCore());
    auto* tutorials = Tools::Services::Get<Tutorials::TutorialService>();
    ASSERT_TRUE(tutorials && tutorials->IsRunning());
    // The first client may be in already; any other comes only with the watch-client step.
    int laterClients = 0;
    Engine::ScopedSubscription spawns = clients->ClientSpawned.Subscribe([&](ClientActor* client) {
        if (client == clients->GetAnyClient() && !StepStarted("LootAtRegistrationStep")) return;
        ++laterClients;
        EXPECT_TRUE(StepStarted("DoWatchClientStep")) << "another client before the watch-client step";
    });

    // The first client walks in, faster by the shipped factor, and stands at the desk.
    ASSERT_TRUE(Wait([&] { return StepStarted("DoMoveStep"); }, 1800)) << "the client walks in";
    ClientActor* client = clients->GetAnyClient();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->IsIgnoring);
    EXPECT_EQ(Arrows().size(), 1u) << "an arrow over the desk";

    // The player registers him; the arrow goes.
    ASSERT_TRUE(WaitForTheCamera());
    ASSERT_TRUE(WalkTo(RouteToDesk())) << "to the desk pad";
    ASSERT_TRUE(Wait([&] { return StepStarted("FixCarStep"); }, 3600)) << "registered, and at his waiting point";
    ASSERT_TRUE(Wait([&] { return Arrows().empty(); }, 120));

    // One car, an arrow over each of its pads; each goes when its pad is filled.
    ASSERT_TRUE(Wait([&] { return bay->Car() != nullptr; }, 1800)) << "the car comes";
    auto* car = dynamic_cast<CarActor*>(bay->Car());
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(Wait([&] { return !car->Markers().empty(); }, 1800)) << "the car's pads";
    host.RunFrames(2);
    EXPECT_EQ(Arrows().size(), car->Markers().size());
    ASSERT_TRUE(WaitForTheCamera());
    bool first = true;
    while (!car->IsAllBreakagesFixed() && !car->Markers().empty()) {
        const std::size_t arrowsBefore = Arrows().size();
        RepairMarkerActor* pad = car->Markers().front();
        const glm::vec3 at = pad->GetTransform()->Position();
        ASSERT_TRUE(WalkTo(first ? RouteToBay(at) : std::vector<glm::vec3>{at})) << "to a repair pad";
        first = false;
        ASSERT_TRUE(Wait([&] { return car->Markers().empty() || car->Markers().front() != pad || car->IsAllBreakagesFixed(); }, 1800));
        ASSERT_TRUE(Wait([&] { return Arrows().size() < arrowsBefore; }, 120)) << "the pad's arrow goes";
    }

    // The camera follows the client to his car and shows the desk; the tutorial is done.
    // The box purchase tutorial starts as this one completes.
    ASSERT_TRUE(Wait([&] { return tutorials->IsStepCompleted(Tutorials::TutorialId::Part1); }, 3600)) << "the tutorial completes";
    ASSERT_GE(started.size(), 7u);
    started.resize(7);
    EXPECT_EQ(started, (std::vector<std::string>{"PrepareStep", "FirstClientStep", "LootAtRegistrationStep", "DoMoveStep",
                                                 "FixCarStep", "DoWatchClientStep", "DoWatchReception"}));
    EXPECT_FALSE(client->IsIgnoring) << "the client goes back to the behaviour system";
    EXPECT_TRUE(Wait([&] { return laterClients > 0; }, 1800)) << "clients come normally again";
}

}  // namespace
