/*
 * Tests the helper that runs actions on the main thread for any caller and passes application
 * events on to subscribers. Run only queues an action; the next frame drains the queue and then
 * raises ApplicationUpdate. One fixture installs the start-up hooks, while the other leaves them
 * out so that first use has to make the helper. Tests write what happened, often with the frame
 * number, into a journal and compare the order. Once the helper or the engine host is gone, late
 * calls are dropped until a new host starts.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Async/Routine.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Time/Time.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "World/EngineEventsListener.h"

namespace Brannock {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// A booted host with the start-up hooks of the lifecycle helper and the engine-events listener.
// The listener's hook is registered first, so only the helper's execution order puts it ahead.
class MainThreadHelperTest : public ::testing::Test {
protected:
    // The hooks are installed before the boot that is to run them. The extra frame uses up number
    // 1, so the first frame run by a test appears in the journal as 2.
    MainThreadHelperTest() {
        EngineEventsListener::Install(host);
        MainThreadHelper::Install(host);
        host.BootEmpty();
        host.RunFrame(0);
    }

    Engine::TestHost host;
    // Callbacks hold this by reference. The scoped subscriptions are locals of the test body, so
    // they end before the fixture's members do.
    Journal journal;
};

TEST_F(MainThreadHelperTest, StartupCachesTheApplicationValuesAndTheMainThread) {
    MainThreadHelper* helper = MainThreadHelper::Instance();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetSceneObject()->Name(), "MainThreadHelper");
    // The helper lives in the persistent scene and not in the scene that was booted.
    EXPECT_EQ(&helper->GetSceneObject()->Scene(), &host.Scenes().PersistentScene());
    EXPECT_EQ(MainThreadHelper::GetPersistentDataPath(), host.DataPath().string());
    EXPECT_EQ(MainThreadHelper::GetVersion(), Engine::Application::Version());
    EXPECT_EQ(MainThreadHelper::ProductName(), Engine::Application::ProductName());
    EXPECT_TRUE(MainThreadHelper::IsMainThread());
    // Starts as true so that the check fails if the worker never sets it.
    bool onWorker = true;
    std::string workerPath;
    // The thread is joined before the captured variables are read, which makes the unlocked reads
    // valid.
    std::thread([&] {
        onWorker = MainThreadHelper::IsMainThread();
        workerPath = MainThreadHelper::GetPersistentDataPath();
    }).join();
    EXPECT_FALSE(onWorker);
    EXPECT_EQ(workerPath, host.DataPath().string());
}

TEST_F(MainThreadHelperTest, AnActionFromAWorkerRunsOnTheMainThreadBeforeTheFramesUpdateSubscribers) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id ranOn;
    Engine::ScopedSubscription helperUpdate = MainThreadHelper::ApplicationUpdate.Subscribe([&] {
        journal.push_back("helper update " + std::to_string(Engine::Time::FrameCount()));
    });
    Engine::ScopedSubscription listenerUpdate = EngineEventsListener::ApplicationUpdate.Subscribe([&] {
        journal.push_back("listener update " + std::to_string(Engine::Time::FrameCount()));
    });
    std::thread([&] {
        MainThreadHelper::Run([&] {
            ranOn = std::this_thread::get_id();
            journal.push_back("action " + std::to_string(Engine::Time::FrameCount()));
        });
    }).join();
    // The worker has finished, yet nothing ran: Run queues the action and does not call it on the
    // calling thread.
    EXPECT_TRUE(journal.empty());
    host.RunFrame(0.1f);
    EXPECT_EQ(ranOn, main);
    // The order is part of the contract: the queued action first, then the helper's own
    // subscribers, then the listener's. Subscribers thus see the effects of the frame's actions.
    EXPECT_THAT(journal, ElementsAre("action 2", "helper update 2", "listener update 2"));
}

TEST_F(MainThreadHelperTest, AnActionQueuedByAQueuedActionRunsInTheSameDrain) {
    MainThreadHelper::Run([&] {
        journal.push_back("first");
        // Queued while the queue is being drained. It goes to the back, behind "second", and still
        // runs in this frame because the drain goes on until the queue is empty.
        MainThreadHelper::Run([&] { journal.push_back("queued by first"); });
    });
    // An empty action is accepted and skipped; it must not stop "second" from running.
    MainThreadHelper::Run(nullptr);
    MainThreadHelper::Run([&] { journal.push_back("second"); });
    host.RunFrame(0.1f);
    EXPECT_THAT(journal, ElementsAre("first", "second", "queued by first"));
}

TEST_F(MainThreadHelperTest, AFailingActionIsLoggedAndDroppedAndTheRestWaitsForTheNextFrame) {
    int updates = 0;
    Engine::ScopedSubscription s = MainThreadHelper::ApplicationUpdate.Subscribe([&] { ++updates; });
    MainThreadHelper::Run([] { throw std::runtime_error("queued action failed"); });
    // The failure ends this frame's drain, so this action stays queued and runs in frame 3, not 2.
    MainThreadHelper::Run([&] { journal.push_back("after the failure " + std::to_string(Engine::Time::FrameCount())); });
    host.RunFrame(0.1f);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "queued action failed"));
    EXPECT_TRUE(journal.empty());
    // A failing action does not cost the subscribers their update for that frame.
    EXPECT_EQ(updates, 1);
    // Two frames are run so that a failed action put back in the queue would fail, and be logged,
    // again. The count of one shows that it was dropped.
    host.RunFrames(2, 0.1f);
    EXPECT_THAT(journal, ElementsAre("after the failure 3"));
    EXPECT_EQ(host.CountLog("queued action failed"), 1);
}

TEST_F(MainThreadHelperTest, ASecondHelperEnabledWhileTheHostLivesDestroysItsObject) {
    MainThreadHelper* host1 = MainThreadHelper::Instance();
    auto* object = Engine::SceneObject::Create("Another");
    object->AddComponent<MainThreadHelper>();
    // The reference turns false once its object is destroyed, whereas the plain pointer could not
    // be tested after that.
    Engine::Ref<Engine::SceneObject> second(object);
    host.RunFrame(0);
    EXPECT_FALSE(second);
    EXPECT_EQ(MainThreadHelper::Instance(), host1);
}

TEST_F(MainThreadHelperTest, FocusAndPauseReachTheSubscribersThroughTheHost) {
    Engine::ScopedSubscription focus = MainThreadHelper::ApplicationFocusChanged.Subscribe(
        [&](bool f) { journal.push_back(f ? "focus" : "no focus"); });
    Engine::ScopedSubscription pause = MainThreadHelper::ApplicationPauseStatusChanged.Subscribe(
        [&](bool p) { journal.push_back(p ? "paused" : "resumed"); });
    Engine::ScopedSubscription gui = MainThreadHelper::ApplicationOnGui.Subscribe([&] { journal.push_back("gui"); });
    // No frame runs between these calls and the check, so the events must reach the subscribers
    // during the call itself.
    Engine::Application::SetFocus(false);
    Engine::Application::SetPause(true);
    Engine::Application::SetPause(false);
    Engine::Application::SetFocus(true);
    Engine::Application::gui.Raise();
    EXPECT_THAT(journal, ElementsAre("no focus", "paused", "resumed", "focus", "gui"));
}

TEST_F(MainThreadHelperTest, RoutinesForPlainObjects) {
    // The journal is passed as a parameter because parameters are copied into the coroutine's
    // frame. A capture would live in the lambda object and be valid only as long as that object.
    auto routine = [](Journal* j) -> Engine::Routine {
        // Never ends by itself, so only a stop can silence it.
        for (;;) {
            co_await Engine::WaitForNextFrame{};
            j->push_back("tick " + std::to_string(Engine::Time::FrameCount()));
        }
    };
    // Kept in a variable because a routine can be stopped in two ways: through the handle that
    // starting it returned, or through the routine itself.
    Engine::Routine second = routine(&journal);
    auto run = MainThreadHelper::StartRoutineFromMainThread(routine(&journal));
    MainThreadHelper::StartRoutineFromMainThread(second);
    host.RunFrame(0.1f);
    MainThreadHelper::StopRoutineFromMainThread(run);
    host.RunFrame(0.1f);
    MainThreadHelper::StopRoutineFromMainThread(second);
    host.RunFrame(0.1f);
    // Both tick in frame 2. After the first stop only one ticks in frame 3, and after the second
    // stop frame 4 adds nothing.
    EXPECT_THAT(journal, ElementsAre("tick 2", "tick 2", "tick 3"));
}

TEST_F(MainThreadHelperTest, DestroyingTheHostRaisesQuitAndClosesTheQueue) {
    int quits = 0;
    Engine::ScopedSubscription s = MainThreadHelper::ApplicationQuit.Subscribe([&] { ++quits; });
    // Still waiting when the helper is destroyed, so it is discarded and not run as a last drain.
    MainThreadHelper::Run([&] { journal.push_back("queued before the end"); });
    // Destroyed on the spot, so the quit event can be checked on the next line without running a
    // frame.
    Engine::Object::DestroyImmediate(MainThreadHelper::Instance()->GetSceneObject());
    EXPECT_EQ(quits, 1);
    // Asking for the instance does not make a new helper here, unlike a first use before the end.
    EXPECT_EQ(MainThreadHelper::Instance(), nullptr);
    MainThreadHelper::Run([&] { journal.push_back("queued after the end"); });
    // The same holds for a worker: its action is dropped quietly, and no later frame runs it.
    std::thread([&] { MainThreadHelper::Run([&] { journal.push_back("queued by a worker"); }); }).join();
    EXPECT_FALSE(MainThreadHelper::StartRoutineFromMainThread(Engine::Routine()).IsValid());
    EXPECT_EQ(MainThreadHelper::GetVersion(), "");
    host.RunFrames(2, 0.1f);
    EXPECT_TRUE(journal.empty());
}

TEST(MainThreadHelper, TheEndOfTheEngineHostClosesItAndANewHostIsANewApplication) {
    // The second round shows that the closed state left by the first host is lifted when a new one
    // boots.
    for (int session = 0; session < 2; ++session) {
        {
            // The inner block ends the host's life before the checks that follow it.
            Engine::TestHost host;
            MainThreadHelper::Install(host);
            host.BootEmpty();
            EXPECT_NE(MainThreadHelper::Instance(), nullptr) << "session " << session;
        }
        // Between hosts the application stays closed: late actions are dropped, not run or refused.
        bool ran = false;
        EXPECT_NO_THROW(std::thread([&] { MainThreadHelper::Run([&] { ran = true; }); }).join());
        EXPECT_FALSE(ran);
        EXPECT_EQ(MainThreadHelper::Instance(), nullptr);
    }
}

// Without the start-up hook: the first use makes the host.
class LazyHelperTest : public ::testing::Test {
protected:
    LazyHelperTest() {
        host.BootEmpty();
        host.RunFrame(0);
    }
    Engine::TestHost host;
    Journal journal;
};

TEST_F(LazyHelperTest, RunBeforeThereIsAHostMakesOne) {
    // On the main thread the helper is made during the call, before any frame; only the action
    // waits for the drain.
    MainThreadHelper::Run([&] { journal.push_back("ran"); });
    ASSERT_NE(MainThreadHelper::Instance(), nullptr);
    EXPECT_EQ(MainThreadHelper::Instance()->GetSceneObject()->Name(), "MainThreadHelper");
    host.RunFrame(0.1f);
    EXPECT_THAT(journal, ElementsAre("ran"));
}

TEST_F(LazyHelperTest, AWorkerThatFindsNoHostHasTheMainLoopMakeIt) {
    std::thread::id ranOn;
    // The action has to be kept while no helper exists, since the worker leaves making one to the
    // main thread. That is why two frames are needed before it has run.
    std::thread([&] { MainThreadHelper::Run([&] { ranOn = std::this_thread::get_id(); }); }).join();
    // The engine's queue makes the host in this frame's Tasks phase; its drain comes next frame.
    host.RunFrame(0.1f);
    EXPECT_NE(MainThreadHelper::Instance(), nullptr);
    host.RunFrame(0.1f);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// With two candidates neither is preferred: the lookup logs an error, marks both for destruction
// and makes a third.
TEST_F(LazyHelperTest, SeveralHelpersInTheScenesAreAllDestroyedAndAFreshOneMade) {
    auto* a = Engine::SceneObject::Create("A");
    a->AddComponent<MainThreadHelper>();
    auto* b = Engine::SceneObject::Create("B");
    b->AddComponent<MainThreadHelper>();
    // Taken before the lookup, so that the destruction can be observed through them afterwards.
    Engine::Ref<Engine::SceneObject> refA(a), refB(b);
    MainThreadHelper* fresh = MainThreadHelper::Instance();
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error,
                            "You have more than one MainThreadHelper in the scene. Sry, i'll kill them...'"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetSceneObject(), a);
    EXPECT_NE(fresh->GetSceneObject(), b);
    host.RunFrame(0);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    // The old helpers die in the frame after the new one was chosen. Their destruction must not
    // clear the instance or close the queue.
    EXPECT_EQ(MainThreadHelper::Instance(), fresh);
}

TEST_F(LazyHelperTest, ASingleHelperInTheSceneBecomesTheHost) {
    auto* object = Engine::SceneObject::Create("Placed");
    auto* placed = object->AddComponent<MainThreadHelper>();
    // The placed helper is adopted instead of a new one being made, and its object is renamed and
    // moved to the persistent scene.
    EXPECT_EQ(MainThreadHelper::Instance(), placed);
    EXPECT_EQ(object->Name(), "MainThreadHelper");
    EXPECT_EQ(&object->Scene(), &host.Scenes().PersistentScene());
}

}  // namespace
}  // namespace Brannock
