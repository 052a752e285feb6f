/*
 * Runs delayed calls on a test host whose frames are stepped by hand, and compares a journal of
 * "what frame" entries to prove both the frame of a call and its place within that frame. Marked
 * actions and the late-frame runner write to the same journal, so the order of its entries is the
 * order of execution. Calls are started either between frames or, through a one-shot Update
 * runner, inside a frame; a frame-count delay depends on this. Frame 1 is used up by the fixture,
 * so the first frame a test runs is 2.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DelayedCalls/DelayedCall.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"

namespace Brannock {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

std::string Frame(const std::string& what) { return what + " " + std::to_string(Engine::Time::FrameCount()); }

// The late-frame runner marks the point after which a call belongs to the end of the frame.
class DelayedCallTest : public ::testing::Test {
protected:
    // The late runner is added only after frame 1 has run, so the journal begins with "late 2" in
    // tests that run a frame without clearing it.
    DelayedCallTest() {
        EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
        host.AddRunner(Engine::FramePhase::LateUpdate, [this] { journal.push_back(Frame("late")); });
    }

    // Runs fn inside the Update phase of the next frame.
    void DuringNextFrame(std::function<void()> fn) {
        // The runner stays registered for the rest of the test. Comparing the frame number is what
        // limits fn to one run.
        int frame = Engine::Time::FrameCount() + 1;
        host.AddRunner(Engine::FramePhase::Update, [frame, fn] {
            if (Engine::Time::FrameCount() == frame) fn();
        });
    }

    std::function<void()> Mark(const std::string& what) {
        return [this, what] { journal.push_back(Frame(what)); };
    }

    Engine::TestHost host;
    Journal journal;
};

TEST_F(DelayedCallTest, SecondsCountEngineTimeWhileTheWorldIsPaused) {
    World world;
    // An update factor of 0 pauses the world, while the frames below still pass engine time to the
    // delayed call.
    world.ChangeUpdateFactor(0, false, 0);
    ASSERT_TRUE(world.IsPaused());
    DelayedCall::Run(1.5f, Mark("called"));
    // Five frames of 0.25 s give 1.25 s, short of 1.5 s. The sixth reaches exactly 1.5 s and is
    // frame 7, as the first one here is frame 2. Quarters are exact in binary floating point, so
    // no rounding can move the call by a frame.
    host.RunFrames(5, 0.25f);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("called"))));
    host.RunFrame(0.25f);
    EXPECT_THAT(journal, ::testing::Contains("called 7"));
}

TEST_F(DelayedCallTest, FrameCountsEndAtTheEndOfTheFrameThatManyFramesLater) {
    struct Case {
        int frames;
        int calledInFrame;  // started during frame 2
    };
    // Zero and negative counts both end in the frame that started them.
    for (Case c : {Case{0, 2}, Case{-3, 2}, Case{1, 3}, Case{3, 5}}) {
        journal.clear();
        int started = Engine::Time::FrameCount() + 1;
        DuringNextFrame([this, c] { DelayedCall::Run(c.frames, Mark("called")); });
        // The table assumes a start in frame 2, but the frame counter runs on from case to case,
        // hence the shift by started - 2. The third case starts in frame 8, so its 3 becomes 8 + 3
        // - 2 = 9.
        host.RunFrames(c.calledInFrame + 1, 0.1f);
        std::string called = "called " + std::to_string(started + c.calledInFrame - 2);
        std::string late = "late " + std::to_string(started + c.calledInFrame - 2);
        auto at = std::find(journal.begin(), journal.end(), called);
        ASSERT_NE(at, journal.end()) << "frames " << c.frames;
        // After that frame's late callbacks: at its end.
        EXPECT_EQ(*(at - 1), late) << "frames " << c.frames;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), called), 1);
    }
}

TEST_F(DelayedCallTest, NextFrameRunsInTheNextFramesTasksPhase) {
    DuringNextFrame([this] {
        DelayedCall::RunNextFrame(Mark("next"));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        // The deprecated spelling has to behave like RunNextFrame, so it is called on purpose with
        // the warning silenced.
        DelayedCall::OnNextFrameRun(Mark("obsolete next"));
#pragma GCC diagnostic pop
    });
    host.RunFrames(2, 0.1f);
    // Both calls start in frame 2 and come before "late 3", whereas a frame-count run would come
    // after it.
    EXPECT_THAT(journal, ElementsAre("late 2", "next 3", "obsolete next 3", "late 3"));
}

TEST_F(DelayedCallTest, StopPreventsTheCallAndIgnoresEmptyOrEndedRuns) {
    auto stopped = DelayedCall::Run(0.1f, Mark("stopped"));
    DelayedCall::Stop(stopped);
    DelayedCall::Stop(Engine::RoutineHandle());
    // The integer 0 selects the frame-count form, unlike 0.1f above, so this run ends after the
    // late callbacks of frame 2. Stopping it later finds a run that has already ended.
    auto done = DelayedCall::Run(0, Mark("done"));
    host.RunFrames(2, 0.1f);
    DelayedCall::Stop(done);
    DelayedCall::Stop(stopped);
    EXPECT_THAT(journal, ElementsAre("late 2", "done 2", "late 3"));
}

TEST_F(DelayedCallTest, StopAllStopsEveryRunWhoeverStartedIt) {
    DelayedCall::Run(0.1f, Mark("mine"));
    DuringNextFrame([this] { DelayedCall::Run(1, Mark("someone else's")); });
    // After this frame the first run has 0.05 s left and the second, started in frame 2, is due at
    // the end of frame 3. Both are still pending when StopAll is called.
    host.RunFrame(0.05f);
    DelayedCall::StopAll();
    host.RunFrames(3, 0.1f);
    EXPECT_THAT(journal, ElementsAre("late 2", "late 3", "late 4", "late 5"));
}

TEST_F(DelayedCallTest, AnEmptyActionCompletesTheRun) {
    // With no action to call, the run still has to wait out its time and finish instead of
    // failing.
    auto run = DelayedCall::Run(0.1f, nullptr);
    host.RunFrame(0.1f);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(DelayedCallTest, TheHostIsAPersistentObjectRemadeWhenDestroyed) {
    DelayedCall* first = DelayedCall::Instance();
    EXPECT_EQ(first->GetSceneObject()->Name(), "DelayedCall");
    EXPECT_EQ(&first->GetSceneObject()->Scene(), &host.Scenes().PersistentScene());
    EXPECT_EQ(DelayedCall::Instance(), first);

    // It survives a single scene load, and so do its runs.
    DelayedCall::Run(0.2f, Mark("after the load"));
    host.Scenes().CreateScene("Other");
    host.Scenes().LoadSceneImmediate("Other", false);
    host.RunFrames(2, 0.1f);
    EXPECT_THAT(journal, ::testing::Contains("after the load 3"));

    // Destroying the scene object takes the component with it, so the next Instance call has to
    // build a new host instead of returning the old pointer.
    Engine::Object::DestroyImmediate(first->GetSceneObject());
    DelayedCall* second = DelayedCall::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetSceneObject()->Name(), "DelayedCall");
}

}  // namespace
}  // namespace Brannock
