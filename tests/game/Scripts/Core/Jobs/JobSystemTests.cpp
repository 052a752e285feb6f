#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Scripts/Core/Jobs/JobTestSupport.h"

namespace JobTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class JobSystemTest : public ::testing::Test, protected JobWorld {};

TEST_F(JobSystemTest, APlaceAdvancesByItsFastestUnitAlone) {
    struct Case {
        std::vector<float> speeds;
        float step;
    };
    const Case cases[] = {{{1}, 0.1f}, {{1, 1.5f}, 0.15f}, {{1.5f, 1}, 0.15f}, {{0}, 0}, {{0, -2}, 0}};
    int n = 0;
    for (const Case& c : cases) {
        Place* place = AddPlace("Place" + std::to_string(n));
        for (float speed : c.speeds) Enter(place, AddUnit("Unit" + std::to_string(n++), speed));
        Frame(0.1f);
        EXPECT_TRUE(place->IsWorking());
        EXPECT_NEAR(place->Progress(), c.step, 1e-6f) << c.speeds.size() << " units, first " << c.speeds[0];
    }
}

TEST_F(JobSystemTest, AStepPastOneFinishesInThatFrameAndEndsAtZero) {
    for (bool clearOnStop : {false, true}) {
        Place* place = AddPlace(clearOnStop ? "Cleared" : "Kept");
        place->SetClearOnStop(clearOnStop);
        std::vector<float> seen;
        Engine::ScopedSubscription watching = place->ProgressChanged.Subscribe([&](float p) { seen.push_back(p); });
        Unit* unit = AddUnit(clearOnStop ? "B" : "A");
        Enter(place, unit);
        Frame(0.98f);
        Frame(0.05f);
        EXPECT_EQ(place->finished, 1) << clearOnStop;
        EXPECT_EQ(place->Progress(), 0) << clearOnStop;
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_NEAR(seen[1], 1.03f, 1e-6f) << "the step is not clamped on the way up";
        EXPECT_TRUE(place->IsStopped);
        // The next frame finishes the unit and clears the place; it has to be detected again.
        Frame(0.05f);
        EXPECT_FALSE(place->IsStopped);
        EXPECT_EQ(unit->ActiveJob, nullptr);
        EXPECT_FALSE(Volume(place)->IsActivated());
        EXPECT_THAT(*jobs->UnitsOf(place), IsEmpty());
        // Found again, the unit starts the place over.
        Enter(place, unit);
        Frame(0.1f);
        EXPECT_TRUE(place->IsActive) << clearOnStop;
        EXPECT_NEAR(place->Progress(), 0.1f, 1e-6f) << clearOnStop;
        Exit(place, unit);
        Frame(0.1f);
    }
}

// A desk clears its own pad the moment it fills; whoever is met on it next fills it again.
TEST_F(JobSystemTest, APlaceClearedAsItFinishesStartsOverForTheNextUnitFound) {
    Place* place = AddPlace("Pad");
    place->clearOnFinish = true;
    Unit* unit = AddUnit("A");
    Enter(place, unit);
    Frame(0.6f);
    Frame(0.6f);
    ASSERT_EQ(place->finished, 1);
    EXPECT_FALSE(place->IsStopped) << "cleared by the place itself";
    Enter(place, unit);
    Frame(0.1f);
    EXPECT_TRUE(place->IsWorking());
    EXPECT_TRUE(place->IsActive);
    EXPECT_NEAR(place->Progress(), 0.1f, 1e-6f);
}

TEST_F(JobSystemTest, UnitsStartOnArrivalAndFinishOnLeavingOrWhenThePlaceStops) {
    Place* place = AddPlace("Desk");
    Unit* a = AddUnit("A");
    Unit* b = AddUnit("B");
    Enter(place, a);
    Enter(place, b);
    Frame(0.1f);
    Exit(place, a);
    Frame(0.1f);
    EXPECT_EQ(a->ActiveJob, nullptr);
    EXPECT_EQ(b->ActiveJob, place);
    // No longer ready while still inside: the place stops and, next frame, lets everybody go.
    b->ready = false;
    Frame(0.1f);
    EXPECT_FALSE(place->IsWorking());
    EXPECT_TRUE(place->IsStopped);
    const float kept = place->Progress();
    Frame(0.1f);
    EXPECT_EQ(place->Progress(), kept) << "a stopped place does no work";
    EXPECT_THAT(Journal(), ElementsAre("A starts at Desk", "B starts at Desk", "A finishes at Desk",
                                       "B finishes at Desk"));
    // B stands there still, but counts again only after a new enter.
    b->ready = true;
    Frame(0.1f);
    EXPECT_EQ(b->ActiveJob, nullptr);
    Enter(place, b);
    Frame(0.1f);
    EXPECT_EQ(b->ActiveJob, place);
}

TEST_F(JobSystemTest, AUnitBusyElsewhereIsNotStartedButItsSpeedCounts) {
    // The second place comes first in the pass, so nothing starts the unit there after it leaves.
    Place* second = AddPlace("Second");
    Place* first = AddPlace("First");
    Unit* unit = AddUnit("U", 2);
    Enter(first, unit);
    Frame(0.1f);
    Enter(second, unit);
    Frame(0.1f);
    EXPECT_EQ(unit->ActiveJob, first);
    EXPECT_NEAR(second->Progress(), 0.2f, 1e-6f);
    Exit(first, unit);
    Frame(0.1f);
    EXPECT_EQ(unit->ActiveJob, nullptr) << "leaving the first frees it though it stands in the second";
    EXPECT_NEAR(second->Progress(), 0.4f, 1e-6f);
}

TEST_F(JobSystemTest, OnlyTheFirstActivatedDetectorAndUnitsOfItsOwnClassCount) {
    Place* place = AddPlace("Bay", 2);
    Unit* inSecond = AddUnit("Second");
    Enter(place, inSecond, 1);
    Frame(0.1f);
    EXPECT_EQ(inSecond->ActiveJob, place) << "the second detector is the first activated one";
    Unit* inFirst = AddUnit("First");
    Enter(place, inFirst, 0);
    // A repair detector on the unit is another class than the place's plain one.
    auto* other = Engine::SceneObject::Create("Other");
    other->AddComponent<Engine::SphereCollider>();
    auto* stranger = other->AddComponent<Unit>();
    other->AddComponent<Geartide::RepairTriggerDetector>();
    other->AddComponent<Geartide::TriggerUnit>()->SetUnit(stranger);
    world.AddActor(stranger).Result();
    Volume(place, 0)->OnTriggerEnter(*other->GetComponent<Engine::Collider>());
    Frame(0.1f);
    EXPECT_EQ(inFirst->ActiveJob, place);
    EXPECT_EQ(inSecond->ActiveJob, nullptr);
    EXPECT_EQ(stranger->ActiveJob, nullptr);
}

TEST_F(JobSystemTest, LockingZeroesAndHoldsTheProgressAndCloseWritesRaiseNothing) {
    Place* place = AddPlace("Pad");
    int changes = 0;
    place->ProgressChanged.Subscribe([&](float) { ++changes; });
    place->SetProgress(0.5f);
    place->SetProgress(0.5f + 1e-7f);
    EXPECT_EQ(changes, 1);
    Enter(place, AddUnit("U"));
    place->Lock(true);
    Frame(0.1f);
    EXPECT_EQ(place->Progress(), 0);
    place->Lock(false);
    Frame(0.1f);
    EXPECT_NEAR(place->Progress(), 0.1f, 1e-6f);
}

TEST_F(JobSystemTest, APlaceLeavingTheWorldFinishesItsUnits) {
    Place* place = AddPlace("Gone");
    Unit* unit = AddUnit("U");
    Enter(place, unit);
    Frame(0.1f);
    place->Dispose();
    EXPECT_EQ(unit->ActiveJob, nullptr);
    EXPECT_EQ(jobs->UnitsOf(place), nullptr);
    // A place added after it (a car's places come and go) starts with none of its units.
    Place* next = AddPlace("Next");
    ASSERT_NE(jobs->UnitsOf(next), nullptr);
    EXPECT_TRUE(jobs->UnitsOf(next)->empty());
    Frame(0.1f);
    EXPECT_FALSE(next->IsWorking());
    EXPECT_THAT(Journal(), ElementsAre("U starts at Gone", "U finishes at Gone"));
}

}  // namespace
}  // namespace JobTests
