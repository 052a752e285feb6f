/*
 * Checks coroutine routines run by a RoutineBehaviour: when each kind of wait resumes, what stops
 * a run, and when its coroutine frame is freed. The small routines at the top write to a journal,
 * adding the frame number to most entries, and the fixture adds markers for the update and late
 * update phases. Comparing the whole journal thus proves both the frame and the place within the
 * frame at which a routine went on. StartRoutine runs the body up to its first wait before it
 * returns, so entries can appear before a frame has run.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Async/Routine.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/RoutineBehaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"

namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// RoutineBehaviour brings the routine methods; this only gives the tests a component type they can
// add to an object.
class RoutineHost : public Engine::RoutineBehaviour {
    ENGINE_COMPONENT(RoutineHost)
};

// The count is 0 until the first frame runs, so "begin 0" means that a routine began before frame
// 1.
std::string Frame(const std::string& what) { return what + " " + std::to_string(Engine::Time::FrameCount()); }

// Sets a flag when the routine's frame is freed, so a test can see a stopped routine's locals go.
struct FreedFlag {
    // May be null, and then nothing is reported. It is shared so that the test can still read it
    // when the routine is gone.
    std::shared_ptr<bool> freed;
    ~FreedFlag() {
        if (freed) *freed = true;
    }
};

Engine::Routine Seconds(Journal* journal, float seconds, std::shared_ptr<bool> freed = nullptr) {
    // As a local it lives in the coroutine frame, so its destructor runs when the routine ends or
    // when a stopped routine is freed while waiting.
    FreedFlag flag{std::move(freed)};
    journal->push_back(Frame("begin"));
    co_await Engine::WaitForSeconds{seconds};
    journal->push_back(Frame("after seconds"));
}

Engine::Routine Realtime(Journal* journal, float seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    journal->push_back(Frame("after realtime"));
}

Engine::Routine NextThenEnd(Journal* journal) {
    journal->push_back(Frame("begin"));
    co_await Engine::WaitForNextFrame{};
    journal->push_back(Frame("next frame"));
    co_await Engine::WaitForEndOfFrame{};
    journal->push_back(Frame("end of frame"));
    co_await Engine::WaitForEndOfFrame{};
    journal->push_back(Frame("end of frame"));
}

// Has no end of its own and runs until something stops it. The name is taken by value because it
// must survive the waits, long after the caller's temporary is gone.
Engine::Routine Forever(Journal* journal, std::string name) {
    for (;;) {
        co_await Engine::WaitForNextFrame{};
        journal->push_back(Frame(name));
    }
}

// self points to the test's variable because the handle exists only once StartRoutine has
// returned. The first wait puts off reading it until then.
Engine::Routine StopsItself(Journal* journal, RoutineHost* host, Engine::RoutineHandle* self) {
    co_await Engine::WaitForNextFrame{};
    host->StopRoutine(*self);
    journal->push_back("ran on after its stop");
    co_await Engine::WaitForNextFrame{};
    journal->push_back("resumed after its stop");
}

Engine::Routine Joins(Journal* journal, Engine::RoutineHandle other) {
    co_await other;
    journal->push_back(Frame("joined"));
}

// Waiting first makes the exception leave the routine during a frame and not inside StartRoutine.
Engine::Routine Throws() {
    co_await Engine::WaitForNextFrame{};
    throw std::runtime_error("routine failed");
}

// Frame markers: routine waits resume between the "update" and "late" markers (the Tasks phase)
// and end-of-frame waits after "late".
class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        host.BootEmpty();
        host.AddRunner(Engine::FramePhase::Update, [this] { journal.push_back(Frame("update")); });
        host.AddRunner(Engine::FramePhase::LateUpdate, [this] { journal.push_back(Frame("late")); });
        object = Engine::SceneObject::Create("Host");
        runner = object->AddComponent<RoutineHost>();
    }

    Engine::TestHost host;
    Journal journal;
    Engine::SceneObject* object = nullptr;
    RoutineHost* runner = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesInTheTasksPhaseOfALaterFrame) {
    auto run = runner->StartRoutine(Seconds(&journal, 0.5f));
    EXPECT_THAT(journal, ElementsAre("begin 0"));
    EXPECT_TRUE(run.IsRunning());
    // Frame 1 brings the wait to 0.25 s and frame 2 to the full 0.5 s, so it resumes in frame 2.
    host.RunFrames(2, 0.25f);
    EXPECT_THAT(journal, ElementsAre("begin 0", "update 1", "late 1", "update 2", "after seconds 2", "late 2"));
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(runner->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    Engine::Time::SetTimeScale(0);
    runner->StartRoutine(Seconds(&journal, 0.5f));
    runner->StartRoutine(Realtime(&journal, 0.5f));
    // Drops the "begin 0" of the scaled routine.
    journal.clear();
    host.RunFrames(2, 0.5f);
    // The realtime wait is over after one frame of 0.5 s, while the scaled one has seen no time
    // pass in two.
    EXPECT_THAT(journal, ElementsAre("update 1", "after realtime 1", "late 1", "update 2", "late 2"));
    Engine::Time::SetTimeScale(2);
    // 0.25 s at a time scale of 2 gives 0.5 scaled seconds, just enough for the wait.
    host.RunFrame(0.25f);
    EXPECT_EQ(journal.back(), "late 3");
    // Next to last, as the "late" marker still follows the Tasks phase.
    EXPECT_EQ(journal[journal.size() - 2], "after seconds 3");
}

TEST_F(RoutineTest, AZeroWaitStillEndsInTheNextFrame) {
    host.RunFrame(0.1f);
    journal.clear();
    // Started from inside a frame, before its Tasks phase.
    host.AddRunner(Engine::FramePhase::Update, [this] {
        // Frame 1 has already run, so this fires in the first of the two frames below. The
        // fixture's marker was added earlier and runs first, which puts "update 2" before "begin
        // 2".
        if (Engine::Time::FrameCount() == 2) runner->StartRoutine(Seconds(&journal, 0));
    });
    host.RunFrames(2, 0.1f);
    EXPECT_THAT(journal, ElementsAre("update 2", "begin 2", "late 2", "update 3", "after seconds 3", "late 3"));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameWaits) {
    host.RunFrame(0.1f);
    journal.clear();
    runner->StartRoutine(NextThenEnd(&journal));
    host.RunFrames(2, 0.1f);
    // The second end-of-frame wait begins at the end of frame 2, so it ends at the end of frame 3.
    EXPECT_THAT(journal, ElementsAre("begin 1", "update 2", "next frame 2", "late 2", "end of frame 2", "update 3",
                                     "late 3", "end of frame 3"));
}

TEST_F(RoutineTest, AStoppedRunNeverResumesAndFreesItsFrameAtOnce) {
    auto freed = std::make_shared<bool>(false);
    auto run = runner->StartRoutine(Seconds(&journal, 0.5f, freed));
    runner->StopRoutine(run);
    // No frame has run since StopRoutine, so the locals were destroyed inside that call.
    EXPECT_TRUE(*freed);
    EXPECT_FALSE(run.IsRunning());
    host.RunFrames(3, 0.5f);
    // With frames of 0.5 s the wait would have ended in frame 1, hence the entry looked for.
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("after seconds 1")));
    // Stopping again, or with an empty handle, changes nothing.
    runner->StopRoutine(run);
    runner->StopRoutine(Engine::RoutineHandle());
}

// The routine is running when it stops itself, so the code up to its next co_await still executes.
// After that wait begins it is never resumed.
TEST_F(RoutineTest, ARunStoppedFromItselfEndsAtItsNextWait) {
    Engine::RoutineHandle self;
    self = runner->StartRoutine(StopsItself(&journal, runner, &self));
    journal.clear();
    host.RunFrames(3, 0.1f);
    EXPECT_THAT(journal, ElementsAre("update 1", "ran on after its stop", "late 1", "update 2", "late 2", "update 3",
                                     "late 3"));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(runner->RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopByRoutineObjectAndStopAll) {
    Engine::Routine a = Forever(&journal, "a");
    // Passed as a named object, so that a can later be used to stop its run. The run of b has no
    // name here and ends with StopAllRoutines.
    runner->StartRoutine(a);
    runner->StartRoutine(Forever(&journal, "b"));
    host.RunFrame(0.1f);
    runner->StopRoutine(a);
    host.RunFrame(0.1f);
    runner->StopAllRoutines();
    host.RunFrame(0.1f);
    EXPECT_THAT(journal, ElementsAre("update 1", "a 1", "b 1", "late 1", "update 2", "b 2", "late 2", "update 3",
                                     "late 3"));
}

// StopRoutine acts on runs of its own behaviour; the handle of another behaviour's run changes
// nothing.
TEST_F(RoutineTest, AnotherBehavioursRunIsNotStopped) {
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<RoutineHost>();
    auto run = other->StartRoutine(Forever(&journal, "other"));
    runner->StopRoutine(run);
    EXPECT_TRUE(run.IsRunning());
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRunsButDisablingTheComponentDoesNot) {
    // Filters out the fixture's markers. rfind with position 0 returns 0 just when the entry
    // starts with that prefix.
    auto routinesOnly = [this] {
        Journal out;
        for (auto& e : journal)
            if (e.rfind("update", 0) != 0 && e.rfind("late", 0) != 0) out.push_back(e);
        return out;
    };
    auto disabled = runner->StartRoutine(Forever(&journal, "disabled"));
    runner->SetEnabled(false);
    host.RunFrame(0.1f);
    EXPECT_TRUE(disabled.IsRunning());
    // A disabled component hears nothing of the deactivation: its run ends before it would resume.
    object->SetActive(false);
    host.RunFrame(0.1f);
    EXPECT_FALSE(disabled.IsRunning());

    object->SetActive(true);
    runner->SetEnabled(true);
    auto enabled = runner->StartRoutine(Forever(&journal, "enabled"));
    object->SetActive(false);
    // With the component enabled the run ends inside SetActive, without waiting for a frame.
    EXPECT_FALSE(enabled.IsRunning());

    object->SetActive(true);
    auto destroyed = runner->StartRoutine(Forever(&journal, "destroyed"));
    // Destruction is not immediate: the run still resumes once in frame 3, which gives "destroyed
    // 3", and is gone after frame 4.
    Engine::Object::Destroy(object);
    host.RunFrames(2, 0.1f);
    EXPECT_FALSE(destroyed.IsRunning());
    EXPECT_THAT(routinesOnly(), ElementsAre("disabled 1", "destroyed 3"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    object->SetActive(false);
    auto parameter = std::make_shared<bool>(false);
    auto run = runner->StartRoutine(Seconds(&journal, 0, parameter));
    EXPECT_FALSE(run.IsValid());
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "The routine can't be started: the object 'Host' is not active."));
    // Not even "begin" was written, so a refused routine's body never starts.
    EXPECT_TRUE(journal.empty());
    // The routine's frame, which held a copy, is gone.
    EXPECT_EQ(parameter.use_count(), 1);
}

// An empty routine is reported as a bad argument, a second start of the same one as a logic error.
TEST_F(RoutineTest, EmptyAndAlreadyStartedRoutinesAreErrors) {
    EXPECT_THROW(runner->StartRoutine(Engine::Routine()), std::invalid_argument);
    Engine::Routine routine = Forever(&journal, "r");
    runner->StartRoutine(routine);
    EXPECT_THROW(runner->StartRoutine(routine), std::logic_error);
}

TEST_F(RoutineTest, AwaitingARunEndsWhenItFinishesOrIsStopped) {
    auto finishing = runner->StartRoutine(Seconds(&journal, 0.2f));
    auto stopped = runner->StartRoutine(Forever(&journal, "forever"));
    runner->StartRoutine(Joins(&journal, finishing));
    runner->StartRoutine(Joins(&journal, stopped));
    // A run that has already ended is joined at once.
    runner->StartRoutine(Joins(&journal, Engine::RoutineHandle()));
    EXPECT_EQ(journal.back(), "joined 0");
    journal.clear();
    host.RunFrame(0.2f);
    // The first join resumes as soon as its run finishes, before "forever" has its turn in the
    // same pass.
    EXPECT_THAT(journal, ElementsAre("update 1", "after seconds 1", "joined 1", "forever 1", "late 1"));
    journal.clear();
    runner->StopRoutine(stopped);
    // Stopping a run resumes the one that waits for it inside StopRoutine, with no frame in
    // between.
    EXPECT_THAT(journal, ElementsAre("joined 1"));
}

TEST_F(RoutineTest, AFailureEndsTheRunAndIsLogged) {
    auto run = runner->StartRoutine(Throws());
    host.RunFrame(0.1f);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "routine failed"));
}

// Uses no fixture, because the host has to be destroyed before the checks. The journal is declared
// outside the block and so outlives the routines that point to it.
TEST(Routine, RunsLeftWaitingWhenTheHostStopsAreFreed) {
    auto freed = std::make_shared<bool>(false);
    Journal journal;
    {
        Engine::TestHost host;
        host.BootEmpty();
        auto* runner = Engine::SceneObject::Create("Host")->AddComponent<RoutineHost>();
        runner->StartRoutine(Seconds(&journal, 100, freed));
        auto* other = Engine::SceneObject::Create("Other")->AddComponent<RoutineHost>();
        // This run waits on a run of another behaviour. Teardown ends that one too, but must not
        // resume the join, so "joined" may not appear.
        other->StartRoutine(Joins(&journal, runner->StartRoutine(Forever(&journal, "f"))));
        host.RunFrame(0.1f);
    }
    EXPECT_TRUE(*freed);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("joined"))));
}

}  // namespace
