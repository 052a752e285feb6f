/*
 * Drives a World one engine frame at a time through the test host and checks which system handlers
 * run, in what order and with which deltas. Recording systems write a line such as "a update" into
 * the fixture's journal and keep the deltas they were given, so a test clears the journal after
 * its setup and compares what the next frames add. The update factor scales those deltas, pauses
 * the ticks at zero, and can change at once or ease over engine time. Later tests cover failing
 * systems, refused changes and what is left after Dispose.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Time/Time.h"
#include "WorldTestSupport.h"

namespace WorldTest {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using ::testing::Pointwise;

using WorldTicks = WorldFixture;

// The names are added out of alphabetical order, so a world that sorted its systems would fail
// here. Each handler also walks the whole list before the next handler starts.
TEST_F(WorldTicks, SystemsTickInTheOrderAddedInAllThreeHandlers) {
    AddRecording("b");
    AddRecording("a");
    AddRecording("c");
    journal.clear();

    host.RunFrame(0.02f);  // one fixed step

    EXPECT_THAT(journal, ElementsAre("b fixed", "a fixed", "c fixed",  //
                                     "b update", "a update", "c update",  //
                                     "b late", "a late", "c late"));
}

// The factor scales the size of a step, not the number of steps. With factor 2 a 0.04 s frame
// still makes two fixed steps, each 0.02 * 2 = 0.04, and one update of 0.04 * 2 = 0.08.
TEST_F(WorldTicks, DeltasAreTheEngineDeltasTimesTheFactor) {
    struct Case {
        float factor;
        float fixedDelta;  // per fixed step of a 0.04 s frame (two steps)
        float frameDelta;
    };
    const Case cases[] = {{1.0f, 0.02f, 0.04f}, {2.0f, 0.04f, 0.08f}, {0.5f, 0.01f, 0.02f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        // A new world for each case, so the system's delta lists hold the values of one frame
        // only.
        Brannock::World scaled;
        RecordingSystem* s = scaled.AddSystem(std::make_unique<RecordingSystem>("s", journal));
        scaled.ChangeUpdateFactor(c.factor, false, 0);

        host.RunFrame(0.04f);

        EXPECT_THAT(s->fixedDeltas, ElementsAre(FloatEq(c.fixedDelta), FloatEq(c.fixedDelta)));
        EXPECT_THAT(s->deltas, ElementsAre(FloatEq(c.frameDelta)));
        EXPECT_THAT(s->lateDeltas, ElementsAre(FloatEq(c.frameDelta)));
        EXPECT_FLOAT_EQ(Brannock::World::DeltaTime(), c.frameDelta);
        EXPECT_FLOAT_EQ(Brannock::World::FixedDeltaTime(), c.fixedDelta);
    }
}

TEST_F(WorldTicks, FactorZeroCallsNoSystemAndKeepsTheLastDeltas) {
    RecordingSystem* s = AddRecording("s");
    host.RunFrame(0.04f);
    ASSERT_FLOAT_EQ(Brannock::World::DeltaTime(), 0.04f);
    journal.clear();

    // The frame before the pause left 0.04 and 0.02 as the deltas. Three paused frames of 0.1 s
    // must neither call a system nor overwrite those values with zero.
    world.ChangeUpdateFactor(0, false, 0);
    host.RunFrames(3, 0.1f);

    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FLOAT_EQ(Brannock::World::DeltaTime(), 0.04f);
    EXPECT_FLOAT_EQ(Brannock::World::FixedDeltaTime(), 0.02f);

    world.ChangeUpdateFactor(1, false, 0);
    // The 0.3 s spent paused is not caught up: this frame makes one fixed step and one update of
    // 0.02 s.
    host.RunFrame(0.02f);
    EXPECT_THAT(journal, ElementsAre("s fixed", "s update", "s late"));
    EXPECT_FLOAT_EQ(s->deltas.back(), 0.02f);
}

// The multiple of denorm_min is subnormal but not zero, and still pauses. 1e-37 lies just above
// the smallest normal float, about 1.18e-38, and does not, so a comparison with a wider tolerance
// would fail. A negative factor counts as running.
TEST(WorldPauseTest, OnlyZeroAndDenormalFactorsPause) {
    struct Case {
        float factor;
        bool paused;
    };
    const Case cases[] = {
        {0.0f, true},
        {-0.0f, true},
        {std::numeric_limits<float>::denorm_min() * 4, true},
        {1e-37f, false},
        {1e-30f, false},
        {0.000001f, false},
        {-0.5f, false},
        {1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Brannock::World::IsPausedFactor(c.factor), c.paused) << c.factor;
    }
}

TEST_F(WorldTicks, LateTickUsesTheDeltaOfTheSameFrame) {
    RecordingSystem* s = AddRecording("s");
    // Changing the factor during the frame tick must not change the late tick's delta.
    s->onUpdate = [this] { world.ChangeUpdateFactor(3, false, 0); };

    // If the late tick worked out its delta again with the new factor, it would get 0.06 * 3 =
    // 0.18 instead of 0.06.
    host.RunFrame(0.06f);  // three fixed steps, then the frame

    EXPECT_THAT(s->fixedDeltas, ElementsAre(FloatEq(0.02f), FloatEq(0.02f), FloatEq(0.02f)));
    EXPECT_THAT(s->deltas, ElementsAre(FloatEq(0.06f)));
    EXPECT_THAT(s->lateDeltas, ElementsAre(FloatEq(0.06f)));
}

TEST_F(WorldTicks, ASystemAddedLaterTicksFromTheNextTickOn) {
    AddRecording("a");
    host.RunFrame(0.02f);
    AddRecording("b");
    journal.clear();
    host.RunFrame(0.02f);

    EXPECT_THAT(journal, ElementsAre("a fixed", "b fixed", "a update", "b update", "a late", "b late"));
}

TEST_F(WorldTicks, ChangingTheSystemListInsideATickIsRefusedAndLogged) {
    RecordingSystem* a = AddRecording("a");
    AddRecording("b");
    // The add runs while the update walk is on the list. Its exception leaves a's callback and
    // ends that walk, after "a update" has already been written.
    a->onUpdate = [this] { AddRecording("intruder"); };
    journal.clear();

    host.RunFrame(0.02f);

    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "AddSystem is not supported while the world walks its systems"));
    EXPECT_EQ(world.SystemCount(), 2u);
    // The refused add failed a's update, so b missed this frame tick; the late tick goes on.
    EXPECT_THAT(journal, ElementsAre("a fixed", "b fixed", "a update", "a late", "b late"));
}

// An exception costs the rest of the handler pass in which it was thrown, here c's update, but not
// the passes after it.
TEST_F(WorldTicks, ASystemThatFailsMidTickIsLoggedAndTheWorldGoesOn) {
    AddRecording("a");
    RecordingSystem* b = AddRecording("b");
    AddRecording("c");
    // Captured by reference, so the test can mend b later without replacing its callback.
    bool fail = true;
    b->onUpdate = [&fail] {
        if (fail) throw std::runtime_error("b broke");
    };
    journal.clear();

    host.RunFrame(0.02f);

    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "b broke"));
    EXPECT_THAT(journal, ElementsAre("a fixed", "b fixed", "c fixed", "a update", "b update",  //
                                     "a late", "b late", "c late"));

    // The second frame shows that b was kept in the list after its failure and that c gets its
    // update again.
    fail = false;
    journal.clear();
    host.RunFrame(0.02f);
    EXPECT_THAT(journal, ElementsAre("a fixed", "b fixed", "c fixed", "a update", "b update", "c update",  //
                                     "a late", "b late", "c late"));
}

// Each frame moves t on by 0.25. The first step covers 1 - 0.75^2 = 0.4375 of the way from 1 to 0,
// which leaves 0.5625. Five frames give only four deltas, because the fifth starts with factor 0
// and calls no system.
TEST_F(WorldTicks, AnimatedFactorEasesOnEngineTimeAndStops) {
    RecordingSystem* s = AddRecording("s");
    world.ChangeUpdateFactor(0, true, 1.0f);

    std::vector<float> factors;
    for (int i = 0; i < 5; ++i) {
        host.RunFrame(0.25f);
        factors.push_back(world.UpdateFactor());
    }
    // The tween library's default ease, out-quad: 1 - (1 - t)^2 of the way.
    EXPECT_THAT(factors, Pointwise(FloatEq(), std::vector<float>{0.5625f, 0.25f, 0.0625f, 0.0f, 0.0f}));
    // The frame tick runs before the engine's tasks, so each frame ticks with the factor that the
    // previous frame's step of the move left.
    EXPECT_THAT(s->deltas, ElementsAre(FloatEq(0.25f), FloatEq(0.5625f * 0.25f), FloatEq(0.25f * 0.25f),
                                       FloatEq(0.0625f * 0.25f)));

    // The move has ended: a later change sticks.
    world.ChangeUpdateFactor(1, false, 0);
    // A move still running would overwrite the factor in these frames.
    host.RunFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(world.UpdateFactor(), 1.0f);
}

TEST_F(WorldTicks, AnimatedFactorFollowsTheEngineTimeScaleAndANewChangeReplacesIt) {
    Engine::Time::SetTimeScale(0.5f);
    world.ChangeUpdateFactor(2, true, 1.0f);
    host.RunFrame(0.2f);  // 0.1 s of scaled time: out-quad 0.19 of the way
    // 1 - (1 - 0.1)^2 = 0.19 of the way from 1 to 2 gives 1.19.
    EXPECT_FLOAT_EQ(world.UpdateFactor(), 1.19f);

    world.ChangeUpdateFactor(0.5f, false, 0);
    // 12 frames of 0.2 s are 1.2 s of scaled time, more than the replaced move's 1 s, so a move
    // left alive would have shown by now.
    host.RunFrames(12, 0.2f);
    EXPECT_FLOAT_EQ(world.UpdateFactor(), 0.5f);
}

// The first two calls have a bad factor, the last two a good factor with a bad duration. A refused
// call must leave the factor at 1.
TEST_F(WorldTicks, BadFactorChangesAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(world.ChangeUpdateFactor(nan, false, 0), std::invalid_argument);
    EXPECT_THROW(world.ChangeUpdateFactor(inf, true, 1), std::invalid_argument);
    EXPECT_THROW(world.ChangeUpdateFactor(0, true, -1), std::invalid_argument);
    EXPECT_THROW(world.ChangeUpdateFactor(0, true, nan), std::invalid_argument);
    EXPECT_FLOAT_EQ(world.UpdateFactor(), 1.0f);
}

TEST_F(WorldTicks, DisposeDisposesSystemsInOrderAndLaterFramesCallNothing) {
    AddRecording("a");
    AddRecording("b");
    Journal actorJournal;
    TestActor actor("x", actorJournal);
    // The actor is in the world before the journal is cleared, so a removal call made by Dispose
    // would show up beside the systems' lines.
    world.AddActor(&actor).Result();
    journal.clear();

    world.Dispose();
    EXPECT_THAT(journal, ElementsAre("a dispose", "b dispose"));  // no removal calls for actors
    EXPECT_THAT(world.Actors(), IsEmpty());
    EXPECT_EQ(world.SystemCount(), 0u);

    journal.clear();
    host.RunFrames(2, 0.04f);
    EXPECT_THAT(journal, IsEmpty());
}

// The subscription is made before Dispose and the system arrives after it, so Dispose must empty
// the world without dropping the callbacks that wait for a type.
TEST_F(WorldTicks, DisposeKeepsPendingArrivalCallbacks) {
    int calls = 0;
    world.Subscribe<RecordingSystem>([&calls](RecordingSystem*) { ++calls; });
    world.Dispose();

    AddRecording("late");
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace WorldTest
