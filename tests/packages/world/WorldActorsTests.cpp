/*
 * Covers the life of actors in a world: adding, waiting for init, listing, offering to systems and
 * removal. AddActor first runs the actor's init, then lists the actor, then offers it to the
 * systems in order, and its task carries the outcome. Systems and actors write to one shared
 * journal, so a single comparison shows how their calls interleave. Tests usually clear the
 * journal after the setup, so that it holds only the calls under study. Init is held open through
 * pendingInit or made to fail through failInit, which shows what happens between the steps.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Async/Tasks.h"
#include "WorldTestSupport.h"

namespace WorldTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using WorldActors = WorldFixture;

// Result() rethrows the task's failure, and this turns it into its message so that tests can
// compare text. Something thrown that is not a std::exception passes through.
std::string FailureOf(const Engine::Task<void>& task) {
    try {
        task.Result();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST_F(WorldActors, AnAddedActorIsInitialisedThenListedThenOfferedInSystemOrder) {
    AddRecording("a");
    AddRecording("b");
    TestActor x("x", journal);
    journal.clear();

    Engine::Task<void> added = world.AddActor(&x);

    EXPECT_TRUE(added.IsCompletedSuccessfully());
    EXPECT_THAT(journal, ElementsAre("x init", "a add x", "b add x"));
    EXPECT_EQ(x.World, &world);
    EXPECT_EQ(x.initWorld, &world);
    EXPECT_THAT(world.Actors(), ElementsAre(&x));
}

TEST_F(WorldActors, ASystemAddedLaterGetsTheListedActorsInListOrderBeforeItsFirstTick) {
    TestActor y("y", journal);
    TestActor x("x", journal);
    world.AddActor(&y).Result();
    world.AddActor(&x).Result();
    journal.clear();

    AddRecording("late");
    host.RunFrame(0.02f);

    // The offers happen inside AddSystem, so both come before the single fixed step of the 0.02 s
    // frame. They follow the list order, y before x.
    EXPECT_THAT(journal, ElementsAre("late setup", "late add y", "late add x", "late fixed", "late update", "late late"));
}

TEST_F(WorldActors, ASystemAddedLaterIsOfferedTheActorsListedWhenItArrived) {
    TestActor x("x", journal);
    TestActor spawned("spawned", journal);
    world.AddActor(&x).Result();
    journal.clear();

    // Its hook spawns an actor while it receives x; the new system is not listed yet, so the
    // spawned actor reaches only the systems already in the world.
    auto late = std::make_unique<RecordingSystem>("late", journal);
    // Set before the system is handed over, because AddSystem runs the hook at once and the
    // pointer is empty after the move.
    late->onAdd = [&](Brannock::IActor* actor) {
        if (actor == &x) world.AddActor(&spawned).Result();
    };
    world.AddSystem(std::move(late));

    // There is no "late add spawned": the offers cover the actors listed when the system arrived,
    // not those that join during the loop.
    EXPECT_THAT(journal, ElementsAre("late setup", "late add x", "spawned init"));
    EXPECT_THAT(world.Actors(), ElementsAre(&x, &spawned));
}

TEST_F(WorldActors, APendingInitKeepsTheActorOutOfEveryListUntilItCompletes) {
    AddRecording("a");
    TestActor x("x", journal);
    // Makes OnInit return the unfinished task of this source, so the test decides when init ends.
    x.pendingInit.emplace();
    journal.clear();

    Engine::Task<void> added = world.AddActor(&x);
    EXPECT_FALSE(added.IsCompleted());
    EXPECT_THAT(world.Actors(), IsEmpty());

    AddRecording("meanwhile");  // does not see x now, so it is not offered x twice
    // Completing the source runs the rest of AddActor before SetResult returns; no frame is
    // needed. The systems are looked up at that point, which is how "meanwhile" receives x too.
    x.pendingInit->SetResult();

    EXPECT_TRUE(added.IsCompletedSuccessfully());
    EXPECT_THAT(journal, ElementsAre("x init", "meanwhile setup", "a add x", "meanwhile add x"));
    EXPECT_THAT(world.Actors(), ElementsAre(&x));
}

TEST_F(WorldActors, AnInitCompletedByTheFrameLoopListsTheActorThen) {
    AddRecording("a");
    // Waits on the engine's frame loop instead of a source held by the test.
    struct FrameActor : Brannock::Actor {
        Engine::Task<void> OnInit(Brannock::IWorld&) override { co_await Engine::Tasks::NextFrame(); }
    } actor;
    journal.clear();

    Engine::Task<void> added = world.AddActor(&actor);
    EXPECT_FALSE(added.IsCompleted());
    host.RunFrame(0.01f);

    EXPECT_TRUE(added.IsCompletedSuccessfully());
    EXPECT_THAT(world.Actors(), ElementsAre(&actor));
    // The waiting init resumes between update and late, so the system meets the actor in the
    // middle of a frame. It shows as "?" because it is not a TestActor.
    EXPECT_THAT(journal, ElementsAre("a update", "a add ?", "a late"));
}

TEST_F(WorldActors, RemovingAnActorWhoseInitIsPendingDoesNotCancelTheAdd) {
    AddRecording("a");
    TestActor x("x", journal);
    x.pendingInit.emplace();
    Engine::Task<void> added = world.AddActor(&x);
    journal.clear();

    // The systems hear of the removal although x is not listed yet. The pending add knows nothing
    // of it and lists x once init completes.
    world.RemoveActor(&x);
    EXPECT_THAT(journal, ElementsAre("a remove x"));
    EXPECT_THAT(world.Actors(), IsEmpty());

    x.pendingInit->SetResult();
    EXPECT_TRUE(added.IsCompletedSuccessfully());
    EXPECT_THAT(journal, ElementsAre("a remove x", "a add x"));
    EXPECT_THAT(world.Actors(), ElementsAre(&x));
}

TEST_F(WorldActors, AFailedInitReachesTheAwaiterAndLeavesTheActorUnlisted) {
    AddRecording("a");
    TestActor thrower("thrower", journal);
    // OnInit throws straight from the call here, while the other actor fails through its task.
    // AddActor reports both through the task it returns and does not throw at the caller.
    thrower.failInit = true;
    TestActor later("later", journal);
    later.pendingInit.emplace();
    journal.clear();

    Engine::Task<void> thrown = world.AddActor(&thrower);
    Engine::Task<void> failedLater = world.AddActor(&later);
    later.pendingInit->TrySetException(std::make_exception_ptr(std::runtime_error("later cannot start")));

    EXPECT_EQ(FailureOf(thrown), "thrower cannot start");
    EXPECT_EQ(FailureOf(failedLater), "later cannot start");
    EXPECT_THAT(journal, ElementsAre("thrower init", "later init"));  // no system was offered either
    EXPECT_THAT(world.Actors(), IsEmpty());

    // An awaiting coroutine receives the failure as an exception.
    TestActor again("again", journal);
    again.failInit = true;
    std::string caught;
    // The coroutine reaches its captures through this closure, so the closure is kept in a named
    // variable that outlives the run.
    auto awaiting = [&]() -> Engine::Task<void> {
        try {
            co_await world.AddActor(&again);
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    awaiting().Result();
    EXPECT_EQ(caught, "again cannot start");
}

TEST_F(WorldActors, ASystemFailingOnAnOfferedActorStopsTheLaterSystems) {
    AddRecording("a");
    RecordingSystem* b = AddRecording("b");
    AddRecording("c");
    // Throws after "b add x" is written, so b appears in the journal and c does not.
    b->onAdd = [](Brannock::IActor*) { throw std::runtime_error("b refuses"); };
    TestActor x("x", journal);
    journal.clear();

    Engine::Task<void> added = world.AddActor(&x);

    EXPECT_EQ(FailureOf(added), "b refuses");
    EXPECT_THAT(journal, ElementsAre("x init", "a add x", "b add x"));
    // Listing comes before the offers, so a failing offer does not undo it. The caller gets a
    // failed task for an actor that is in the world and known to a.
    EXPECT_THAT(world.Actors(), ElementsAre(&x));  // it stays listed
}

TEST_F(WorldActors, ASystemFailingOnARemovedActorKeepsItListed) {
    AddRecording("a");
    RecordingSystem* b = AddRecording("b");
    AddRecording("c");
    TestActor x("x", journal);
    world.AddActor(&x).Result();
    b->onRemove = [](Brannock::IActor*) { throw std::runtime_error("b holds on"); };
    journal.clear();

    EXPECT_THROW(world.RemoveActor(&x), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("a remove x", "b remove x"));
    // Systems are told before the actor is taken off the list, so an exception from b skips both c
    // and the unlisting.
    EXPECT_THAT(world.Actors(), ElementsAre(&x));
}

TEST_F(WorldActors, TheSameActorAddedTwiceIsListedAndOfferedTwice) {
    AddRecording("a");
    TestActor x("x", journal);
    TestActor y("y", journal);
    world.AddActor(&x).Result();
    world.AddActor(&y).Result();
    world.AddActor(&x).Result();
    // The list does not filter duplicates, unlike the sets of a typed system. Each add needs its
    // own removal.
    EXPECT_THAT(world.Actors(), ElementsAre(&x, &y, &x));
    journal.clear();

    world.RemoveActor(&x);  // the first occurrence only
    EXPECT_THAT(world.Actors(), ElementsAre(&y, &x));
    EXPECT_THAT(journal, ElementsAre("a remove x"));
}

TEST_F(WorldActors, RemovingAnActorNeverAddedStillReachesEverySystem) {
    AddRecording("a");
    AddRecording("b");
    TestActor listed("listed", journal);
    world.AddActor(&listed).Result();
    TestActor stranger("stranger", journal);
    journal.clear();

    world.RemoveActor(&stranger);

    // RemoveActor does not check the list first, so a system must cope with the removal of an
    // actor it never received.
    EXPECT_THAT(journal, ElementsAre("a remove stranger", "b remove stranger"));
    EXPECT_THAT(world.Actors(), ElementsAre(&listed));
}

TEST_F(WorldActors, ActorsAddedAndRemovedInsideATickLeaveTheTickUndisturbed) {
    RecordingSystem* a = AddRecording("a");
    AddRecording("b");
    AddRecording("c");
    TestActor leaving("leaving", journal);
    TestActor arriving("arriving", journal);
    world.AddActor(&leaving).Result();
    // Runs on each update of a, so the test runs one frame only; a second would add the arriving
    // actor again.
    a->onUpdate = [&] {
        world.RemoveActor(&leaving);
        world.AddActor(&arriving).Result();
    };
    journal.clear();

    host.RunFrame(0.02f);

    // Both changes take effect at once, inside a's update. Every system has handled them before b
    // gets its own update, and each system still ticks once per phase.
    EXPECT_THAT(journal, ElementsAre("a fixed", "b fixed", "c fixed",  //
                                     "a update",                       //
                                     "a remove leaving", "b remove leaving", "c remove leaving",  //
                                     "arriving init", "a add arriving", "b add arriving", "c add arriving",  //
                                     "b update", "c update",  //
                                     "a late", "b late", "c late"));
    EXPECT_THAT(world.Actors(), ElementsAre(&arriving));
}

TEST_F(WorldActors, ActorDisposeLeavesItsWorld) {
    AddRecording("a");
    TestActor x("x", journal);
    journal.clear();
    x.Dispose();  // never initialised: nothing
    EXPECT_THAT(journal, IsEmpty());

    world.AddActor(&x).Result();
    journal.clear();
    x.Dispose();

    EXPECT_THAT(journal, ElementsAre("a remove x"));
    EXPECT_THAT(world.Actors(), IsEmpty());
    // A World pointer that is set therefore does not prove that the actor is still listed.
    EXPECT_EQ(x.World, &world);  // kept after leaving
}

// The two calls refuse differently: AddActor gives back a failed task, while RemoveActor throws
// directly.
TEST_F(WorldActors, NullActorsAreRefused) {
    EXPECT_THAT(FailureOf(world.AddActor(nullptr)), ::testing::HasSubstr("actor is null"));
    EXPECT_THROW(world.RemoveActor(nullptr), std::invalid_argument);
}

TEST_F(WorldActors, AnInitThatOutlivesItsWorldFailsInsteadOfTouchingIt) {
    TestActor x("x", journal);
    x.pendingInit.emplace();
    // Declared outside the inner scope, so the task can still be read once the world is gone.
    Engine::Task<void> added;
    {
        Brannock::World shortLived;
        added = shortLived.AddActor(&x);
    }
    // Resumes the add after its world has been destroyed. It has to notice this before it lists
    // the actor or offers it to systems.
    x.pendingInit->SetResult();

    EXPECT_THAT(FailureOf(added), ::testing::HasSubstr("world was destroyed"));
}

}  // namespace
}  // namespace WorldTest
