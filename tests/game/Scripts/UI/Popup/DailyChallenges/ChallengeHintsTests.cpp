// The challenges' go hints on the authored station run whole: a shot on the place where the task
// can be done, or none when the station has no such place; every hint closes the popup.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesNavigationController.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Core::Systems::CameraSystem::CameraWorkSystem;
using Geartide::DailyChallenges::TaskType;

class ChallengeHints : public TestSupport::StationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServices());
        Engine::Random::InitState(7);
        ASSERT_NO_FATAL_FAILURE(RunCore());
        shots = core->GetSystem<CameraWorkSystem>();
        ASSERT_NE(shots, nullptr);
        closings = hints.ClosePopup.Subscribe([this] { ++closed; });
    }
    void TearDown() override { ReportLoggedProblems(); }

    // The targets of the shots queued since the last call.
    std::vector<Engine::Transform*> NewShots() {
        std::vector<Engine::Transform*> targets;
        for (auto* shot : shots->CameraWorkers())
            if (shot && !seen.count(shot)) {
                seen.insert(shot);
                targets.push_back(shot->Target());
            }
        return targets;
    }

    CameraWorkSystem* shots = nullptr;
    UI::DailyChallenges::DailyChallengesNavigationController hints;
    Engine::ScopedSubscription closings;
    int closed = 0;
    std::set<const void*> seen;
};

TEST_F(ChallengeHints, EachHintClosesThePopupAndShowsThePlaceTheStationHas) {
    auto* markers = core->GetSystem<MarkerSystem>();
    ASSERT_NE(markers, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return markers->GetAnyActiveMarker<MarkerActor>() != nullptr; }, 1200))
        << "a fresh station shows a pad to buy";
    MarkerActor* anyPad = markers->GetAnyActiveMarker<MarkerActor>();
    NewShots();
    struct Case {
        TaskType type;
        Engine::Transform* target;  // null: no shot
    };
    const Case cases[] = {
        {TaskType::CollectBucks, reception->CashContainerTransform()},
        {TaskType::SpendBucks, anyPad->GetTransform()},
        // No rest room and no storage room are bought on a fresh station, and nobody is hired.
        {TaskType::VendingRefill, nullptr},
        {TaskType::BroughtEngine, nullptr},
        {TaskType::MechanicUpgradeLevel, nullptr},
        {TaskType::DailyRewardClaimed, nullptr},
        {TaskType::AbilityUpgrades, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const int before = closed;
        hints.TryShowTaskGoal(c.type);
        EXPECT_EQ(closed, before + 1);
        host.RunFrames(2);
        const std::vector<Engine::Transform*> targets = NewShots();
        if (c.target) {
            ASSERT_EQ(targets.size(), 1u);
            EXPECT_EQ(targets[0], c.target);
        } else {
            EXPECT_TRUE(targets.empty());
        }
    }
}

}  // namespace
