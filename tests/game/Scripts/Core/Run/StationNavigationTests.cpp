// The authored station run whole: the navigation system behind the in-game page's navigation
// button, over the location's purchase pads.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Engine/Core/Random.h"
#include "Scripts/Core/Markers/Navigation/NavigationSystem.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActorWithEffect.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/UI/Elements/ChangeIconColor.h"
#include "UIFramework/Element/Image.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Core::Systems::CameraSystem::CameraWorkSystem;

// Runs the shipped station and presses its navigation button by calling TryShowMarkers directly,
// then judges the result by the camera work queue. SetUp starts the services and the core, takes
// the navigation and camera systems from it, and waits for the opening shots to end so that the
// queue is idle. The tests then show a few pads, place them around the player, press, and read the
// target of the newest shot. A test that presses again for a new shot first has to wait for the
// current one to finish.
class StationNavigation : public TestSupport::StationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServices());
        RunCore();
        navigation = core->GetSystem<NavigationSystem>();
        shots = core->GetSystem<CameraWorkSystem>();
        ASSERT_NE(navigation, nullptr);
        ASSERT_NE(shots, nullptr);
        // Shots of the start (a pad shown with the camera) over.
        ASSERT_TRUE(Wait([&] { return !shots->IsWorking(); }, 1200));
    }
    void TearDown() override { ReportLoggedProblems(); }

    // The location's purchase pads in the world, each shown.
    std::vector<PurchasableMarkerActor*> ShowPads(std::size_t count) {
        // May return fewer than count when the location has too few world pads, so callers assert
        // the size. Pads that were already shown stay shown and need not be in the result.
        std::vector<PurchasableMarkerActor*> pads;
        for (auto* pad : core->Location()->GetSceneObject()->GetComponentsInChildren<PurchasableMarkerActor>(true)) {
            if (!pad->World || pads.size() == count) continue;
            pad->ShowAnimated().Forget();
            pads.push_back(pad);
        }
        // The show animations are started without being awaited; these frames let them progress
        // before a caller looks at the pads.
        host.RunFrames(30);
        return pads;
    }
    // The newest shot is at the back of the queue. An empty queue gives null, which matches no
    // pad's transform.
    Engine::Transform* LastShotTarget() const {
        return shots->CameraWorkers().empty() ? nullptr : shots->CameraWorkers().back()->Target();
    }
    bool WaitForTheShot() {
        // Both must be over: the navigation's own flag, which blocks a further press, and whatever
        // shots the camera system still plays.
        return Wait([&] { return !navigation->IsCameraInProcess() && !shots->IsWorking(); }, 1200);
    }

    NavigationSystem* navigation = nullptr;
    CameraWorkSystem* shots = nullptr;
};

// The button's icon follows the pads: the enable colour while one is shown, the disable colour
// when none is, keeping its alpha.
TEST_F(StationNavigation, TheIconIsTintedByWhetherAPadIsShown) {
    ChangeIconColor* tint = page->NavigationIcon();
    ASSERT_NE(tint, nullptr);
    ASSERT_NE(tint->Icon(), nullptr);
    std::vector<PurchasableMarkerActor*> pads = ShowPads(2);
    ASSERT_EQ(pads.size(), 2u);
    auto rgb = [&] { return Engine::ToColor(tint->Icon()->Color()); };
    EXPECT_NEAR(rgb().r, tint->EnableColor().r, 0.01f);
    // Hides every visible marker, not just the two from ShowPads, since a single one left would
    // keep the enable colour.
    for (PurchasableMarkerActor* pad : navigation->GetVisibleMarkers()) pad->HideAnimated().Forget();
    host.RunFrames(60);
    ASSERT_TRUE(navigation->GetVisibleMarkers().empty());
    EXPECT_NEAR(rgb().r, tint->DisableColor().r, 0.01f);
    EXPECT_NEAR(rgb().g, tint->DisableColor().g, 0.01f);
    EXPECT_NEAR(rgb().a, 1, 0.01f);

    const std::size_t queued = shots->CameraWorkers().size();
    navigation->TryShowMarkers();
    EXPECT_EQ(shots->CameraWorkers().size(), queued) << "nothing shown, nothing to fly to";
    EXPECT_FALSE(navigation->IsCameraInProcess());
}

// A press flies to the nearest shown pad with the marker effect; a second press while that shot
// plays is ignored, the tutorial's tour is not.
TEST_F(StationNavigation, APressFliesToTheNearestPadAndASecondPressDuringTheShotDoesNothing) {
    std::vector<PurchasableMarkerActor*> pads = ShowPads(3);
    ASSERT_EQ(pads.size(), 3u);
    const glm::vec3 from = player->Transform()->Position();
    // The distances are 6, 3 and 9, so the middle entry is the nearest, and picking simply the
    // first or last pad would fail.
    pads[0]->Transform()->SetPosition(from + glm::vec3(6, 0, 0));
    pads[1]->Transform()->SetPosition(from + glm::vec3(0, 0, 3));
    pads[2]->Transform()->SetPosition(from + glm::vec3(-9, 0, 0));

    navigation->TryShowMarkers();
    ASSERT_TRUE(navigation->IsCameraInProcess());
    ASSERT_FALSE(shots->CameraWorkers().empty());
    EXPECT_EQ(LastShotTarget(), pads[1]->Transform());
    auto* effect = dynamic_cast<CameraWorkActorWithEffect*>(shots->CameraWorkers().back());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->EffectName(), "CurrentMarkerVfx");

    const std::size_t queued = shots->CameraWorkers().size();
    navigation->TryShowMarkers();
    EXPECT_EQ(shots->CameraWorkers().size(), queued) << "the second press is ignored";
    // Counted from the system, as more pads than the three may be visible. With 1 shot queued and
    // 3 pads shown, the tour must leave 4.
    const int shown = static_cast<int>(navigation->GetVisibleMarkers().size());
    EXPECT_EQ(navigation->ShowAllVisibleMarkers(), shown);
    EXPECT_EQ(shots->CameraWorkers().size(), queued + static_cast<std::size_t>(shown)) << "the tour does not wait";

    ASSERT_TRUE(WaitForTheShot());
    navigation->TryShowMarkers();
    EXPECT_TRUE(navigation->IsCameraInProcess()) << "after the shot a press flies again";
    EXPECT_EQ(LastShotTarget(), pads[1]->Transform());
}

// Two pads at exactly the same distance, a third farther: each press picks one of the two, drawn
// from the run's random numbers.
TEST_F(StationNavigation, PadsAtExactlyTheSameDistanceArePickedAtRandom) {
    std::vector<PurchasableMarkerActor*> pads = ShowPads(3);
    ASSERT_EQ(pads.size(), 3u);
    const glm::vec3 from = player->Transform()->Position();
    pads[0]->Transform()->SetPosition(from + glm::vec3(3, 0, 0));
    pads[1]->Transform()->SetPosition(from + glm::vec3(-3, 0, 0));
    pads[2]->Transform()->SetPosition(from + glm::vec3(0, 0, 3.5f));
    // Any other visible pad goes 30 away, so that none can be nearer than the tied pair at 3.
    for (PurchasableMarkerActor* other : navigation->GetVisibleMarkers())
        if (other != pads[0] && other != pads[1] && other != pads[2])
            other->Transform()->SetPosition(from + glm::vec3(0, 0, 30));

    std::set<Engine::Transform*> picked;
    std::vector<Engine::Transform*> bySeed;
    for (int seed = 0; seed < 8; ++seed) {
        // No frame runs between seeding and the press, so no other frame code can draw from the
        // random numbers first.
        Engine::Random::InitState(seed);
        navigation->TryShowMarkers();
        Engine::Transform* target = LastShotTarget();
        EXPECT_TRUE(target == pads[0]->Transform() || target == pads[1]->Transform()) << "seed " << seed;
        picked.insert(target);
        bySeed.push_back(target);
        // Without this wait the next press would be ignored and LastShotTarget would repeat the
        // previous seed's pick.
        ASSERT_TRUE(WaitForTheShot());
    }
    EXPECT_EQ(picked.size(), 2u) << "either of the two nearest";
    Engine::Random::InitState(3);
    navigation->TryShowMarkers();
    // Seeds start at 0 and each adds one entry, so the index is the seed.
    EXPECT_EQ(LastShotTarget(), bySeed[3]) << "the same seed, the same pick";
}

}  // namespace
