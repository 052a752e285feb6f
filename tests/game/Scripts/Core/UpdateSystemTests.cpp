/*
 * Runs actors and listeners through real host frames and checks which ticks the update system
 * passes on, in what order and with what delta. Test actors and listeners write a line into one
 * shared journal on each call, and the tests compare that journal with lines built by Entry. A
 * frame goes from the host through the world to the system, which walks its fixed, update and late
 * lists, actors before listeners. Other cases change the lists during or between walks, by
 * dispose, removal, duplicates, a throwing actor or a full Dispose. Actors have to be added before
 * the frame that should call them.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "World/Actor.h"
#include "World/EngineEventsListener.h"
#include "World/World.h"

namespace Geartide {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// An actor that can ask for any of the three ticks and run an action in its frame tick.
template <class... Ticks>
class Ticked : public Brannock::Actor, public Ticks... {
public:
    // The journal is held by reference, so it has to outlive the actor.
    Ticked(std::string name, Journal& journal) : name(std::move(name)), _journal(journal) {}

    void ManualUpdate(float dt) {
        // The line is written before the action runs, so a tick that throws or disposes its own
        // actor still shows in the journal.
        _journal.push_back(name + " update " + std::to_string(dt));
        if (onUpdate) onUpdate();
    }
    void ManualFixedUpdate(float dt) { _journal.push_back(name + " fixed " + std::to_string(dt)); }
    void ManualLateUpdate(float dt) { _journal.push_back(name + " late " + std::to_string(dt)); }

    std::string name;
    std::function<void()> onUpdate;

private:
    Journal& _journal;
};

using Frame = Ticked<IUpdate>;
using Fixed = Ticked<IFixedUpdate>;
using Late = Ticked<ILateUpdate>;
using All = Ticked<IUpdate, IFixedUpdate, ILateUpdate>;

std::string Entry(const std::string& who, const char* tick, float dt) {
    return who + " " + tick + " " + std::to_string(dt);
}

// A world ticked by real frames with the update system in it. A frame of 0.02 s runs one fixed step.
class UpdateSystemTest : public ::testing::Test {
protected:
    UpdateSystemTest() {
        Brannock::EngineEventsListener::Install(host);
        host.BootEmpty();
        host.RunFrame(0);  // lets the listener start before the fixed steps of the first test frame
        system = world.AddSystem<UpdateSystem>();
    }

    void Add(Brannock::IActor* actor) { world.AddActor(actor).Result(); }
    void AddListeners() {
        system->UpdateListeners.push_back([this](float dt) { journal.push_back(Entry("listener", "update", dt)); });
        system->FixedUpdateListeners.push_back([this](float dt) { journal.push_back(Entry("listener", "fixed", dt)); });
        system->LateUpdateListeners.push_back([this](float dt) { journal.push_back(Entry("listener", "late", dt)); });
    }

    // Members are destroyed in reverse order, so the world goes before the journal its listeners
    // write to and before the host that runs it.
    Engine::TestHost host;
    Journal journal;
    Brannock::World world;
    UpdateSystem* system = nullptr;
};

TEST_F(UpdateSystemTest, ActorsAndThenListenersGetEachTickWithItsWorldDelta) {
    Frame frame("frame", journal);
    Fixed fixed("fixed", journal);
    Late late("late", journal);
    All all("all", journal);
    for (Brannock::IActor* a : std::initializer_list<Brannock::IActor*>{&frame, &fixed, &late, &all}) Add(a);
    AddListeners();
    // Factor 2 turns the 0.02 s frame, and the single 0.02 s fixed step in it, into a delta of
    // 0.04 for all three ticks.
    world.ChangeUpdateFactor(2, false, 0);

    host.RunFrame(0.02f);

    // Within a tick, actors come in the order they were added, then the listener. The ticks
    // themselves run fixed, update, late.
    EXPECT_THAT(journal, ElementsAre(Entry("fixed", "fixed", 0.04f), Entry("all", "fixed", 0.04f),
                                     Entry("listener", "fixed", 0.04f),  //
                                     Entry("frame", "update", 0.04f), Entry("all", "update", 0.04f),
                                     Entry("listener", "update", 0.04f),  //
                                     Entry("late", "late", 0.04f), Entry("all", "late", 0.04f),
                                     Entry("listener", "late", 0.04f)));
}

TEST_F(UpdateSystemTest, LeavingTheWorldTakesAnActorOutOfEveryList) {
    All all("all", journal);
    Frame other("other", journal);
    Add(&all);
    Add(&other);

    all.Dispose();

    // The disposed actor sat in all three lists. The other one asked only for the frame tick, so
    // the remaining two lists end up empty.
    EXPECT_THAT(system->UpdateActors(), ElementsAre(&other));
    EXPECT_THAT(system->FixedUpdateActors(), IsEmpty());
    EXPECT_THAT(system->LateUpdateActors(), IsEmpty());
    host.RunFrame(0.02f);
    EXPECT_THAT(journal, ElementsAre(Entry("other", "update", 0.02f)));
}

TEST_F(UpdateSystemTest, AnActorLeavingInsideTheFrameWalkDoesNotDisturbIt) {
    Frame first("first", journal);
    Frame timer("timer", journal);
    Frame last("last", journal);
    Frame newcomer("newcomer", journal);
    Add(&first);
    Add(&timer);
    Add(&last);
    // A timer that runs out leaves the world, takes the last actor with it and brings a newcomer.
    timer.onUpdate = [&] {
        timer.Dispose();
        last.Dispose();
        Add(&newcomer);
    };

    host.RunFrame(0.01f);
    // The walk acts as if over the list as it stood when the tick began: "last" is still called
    // although "timer" has already disposed it, and the newcomer waits.
    EXPECT_THAT(journal, ElementsAre(Entry("first", "update", 0.01f), Entry("timer", "update", 0.01f),
                                     Entry("last", "update", 0.01f)));

    journal.clear();
    host.RunFrame(0.01f);
    // Now the changes show. The timer is gone, so its action cannot run again and the newcomer is
    // present just once.
    EXPECT_THAT(journal, ElementsAre(Entry("first", "update", 0.01f), Entry("newcomer", "update", 0.01f)));
}

// The list keeps duplicates, and each RemoveActor takes out one entry: two calls a frame, then
// one, then none.
TEST_F(UpdateSystemTest, AnActorOfferedTwiceIsCalledTwiceUntilRemovedTwice) {
    Frame twice("twice", journal);
    Add(&twice);
    Add(&twice);
    const std::string call = Entry("twice", "update", 0.01f);

    host.RunFrame(0.01f);
    EXPECT_THAT(journal, ElementsAre(call, call));

    journal.clear();
    world.RemoveActor(&twice);
    host.RunFrame(0.01f);
    EXPECT_THAT(journal, ElementsAre(call));

    journal.clear();
    world.RemoveActor(&twice);
    host.RunFrame(0.01f);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(UpdateSystemTest, APausedWorldCallsNoActorAndNoListener) {
    All all("all", journal);
    Add(&all);
    AddListeners();
    world.ChangeUpdateFactor(0, false, 0);

    // An empty journal means the calls are skipped altogether, not made with a delta of zero. The
    // frames add up to 0.12 s, enough for several fixed steps in a running world.
    host.RunFrames(3, 0.04f);

    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(UpdateSystemTest, AFailureStopsTheRestOfThatWalkForThatTick) {
    Frame broken("broken", journal);
    Frame after("after", journal);
    Add(&broken);
    Add(&after);
    AddListeners();
    // Captured by reference, so the test can switch the failure off between the two frames.
    bool fail = true;
    broken.onUpdate = [&fail] {
        if (fail) throw std::runtime_error("timer broke");
    };

    host.RunFrame(0.02f);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "timer broke"));
    // The throw skips "after" and the update listener, but the late tick still runs. The exception
    // ends up in the host's log and does not leave RunFrame.
    EXPECT_THAT(journal, ElementsAre(Entry("listener", "fixed", 0.02f), Entry("broken", "update", 0.02f),
                                     Entry("listener", "late", 0.02f)));

    fail = false;
    journal.clear();
    host.RunFrame(0.02f);
    // The failure did not take the actor out of its list: with the flag off, the same walk runs to
    // its end.
    EXPECT_THAT(journal, ElementsAre(Entry("listener", "fixed", 0.02f), Entry("broken", "update", 0.02f),
                                     Entry("after", "update", 0.02f),
                                     Entry("listener", "update", 0.02f), Entry("listener", "late", 0.02f)));
}

TEST_F(UpdateSystemTest, DisposeEmptiesEveryList) {
    All all("all", journal);
    Add(&all);
    AddListeners();

    world.Dispose();
    host.RunFrame(0.02f);
    EXPECT_THAT(journal, IsEmpty());

    // Driven by hand after its Dispose, a system has nothing left to call.
    UpdateSystem standalone;
    // One call enters the actor in all three lists, since it implements all three tick interfaces.
    standalone.AddActor(&all);
    standalone.UpdateListeners.push_back([this](float) { journal.push_back("listener"); });
    standalone.Dispose();
    // The ticks are called directly because no world drives this system.
    standalone.ManualUpdate(0.1f);
    standalone.ManualFixedUpdate(0.1f);
    standalone.ManualLateUpdate(0.1f);

    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(standalone.UpdateActors(), IsEmpty());
    EXPECT_THAT(standalone.FixedUpdateActors(), IsEmpty());
    EXPECT_THAT(standalone.LateUpdateActors(), IsEmpty());
    EXPECT_TRUE(standalone.UpdateListeners.empty());
    EXPECT_TRUE(standalone.FixedUpdateListeners.empty());
    EXPECT_TRUE(standalone.LateUpdateListeners.empty());
}

}  // namespace
}  // namespace Geartide
