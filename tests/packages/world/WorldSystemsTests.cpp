/*
 * Covers how a world holds its systems: adding, finding, removing and waiting for one to arrive.
 * The world takes ownership on AddSystem and calls Setup, and the raw pointer it returns serves
 * for later lookups and removal. GetSystem and RemoveSystem accept any system that can be seen as
 * the requested type, while Subscribe waits for exactly that type. Journal entries and pointer
 * comparisons show which system was picked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "World/PhysicsSystem.h"
#include "WorldTestSupport.h"

namespace WorldTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Has no tie to any system class, so finding a system through it depends on the object's real
// type.
class IMarked {
public:
    virtual ~IMarked() = default;
};

class MarkedSystem : public RecordingSystem, public IMarked {
public:
    using RecordingSystem::RecordingSystem;
};

class DerivedMarkedSystem : public MarkedSystem {
public:
    using MarkedSystem::MarkedSystem;
};

using WorldSystems = WorldFixture;

TEST_F(WorldSystems, AddSystemSetsUpAndReturnsTheSameSystem) {
    auto owned = std::make_unique<RecordingSystem>("a", journal);
    // Taken before the move, which leaves the owning pointer empty.
    RecordingSystem* raw = owned.get();

    EXPECT_EQ(world.AddSystem(std::move(owned)), raw);
    EXPECT_EQ(raw->World(), &world);
    EXPECT_THAT(journal, ElementsAre("a setup"));

    auto* built = world.AddSystem<MarkedSystem>("m", journal);
    EXPECT_EQ(world.GetSystem<MarkedSystem>(), built);
    // An empty owning pointer is refused with an exception, unlike a null passed to RemoveSystem,
    // which is ignored.
    EXPECT_THROW(world.AddSystem(std::unique_ptr<RecordingSystem>()), std::invalid_argument);
}

TEST_F(WorldSystems, GetSystemFindsTheFirstThatIsOfTheType) {
    EXPECT_EQ(world.GetSystem<MarkedSystem>(), nullptr);

    RecordingSystem* plain = AddRecording("plain");
    auto* derived = world.AddSystem<DerivedMarkedSystem>("derived", journal);
    world.AddSystem<MarkedSystem>("marked", journal);

    EXPECT_EQ(world.GetSystem<RecordingSystem>(), plain);
    EXPECT_EQ(world.GetSystem<MarkedSystem>(), derived);  // a base class matches
    // The interface is a second base, so its address can differ from that of the object; the cast
    // makes both sides the same kind of pointer.
    EXPECT_EQ(world.GetSystem<IMarked>(), static_cast<IMarked*>(derived));  // so does an interface
    EXPECT_EQ(world.GetSystem<Brannock::PhysicsSystem>(), nullptr);
}

TEST_F(WorldSystems, RemoveSystemByTypeDisposesTheFirstMatch) {
    AddRecording("plain");
    world.AddSystem<MarkedSystem>("m1", journal);
    auto* second = world.AddSystem<MarkedSystem>("m2", journal);
    journal.clear();

    world.RemoveSystem<IMarked>();
    // The plain system comes first but is not IMarked, so m1 is the first match. Only one system
    // goes per call, and m2 stays.
    EXPECT_THAT(journal, ElementsAre("m1 dispose"));
    EXPECT_EQ(world.GetSystem<MarkedSystem>(), second);

    journal.clear();
    host.RunFrame(0.02f);
    EXPECT_THAT(journal, ElementsAre("plain fixed", "m2 fixed", "plain update", "m2 update", "plain late", "m2 late"));

    journal.clear();
    world.RemoveSystem<DerivedMarkedSystem>();  // none: nothing
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(world.SystemCount(), 2u);
}

TEST_F(WorldSystems, RemoveSystemByInstanceDisposesOnlyAHeldSystem) {
    AddRecording("a");
    RecordingSystem* b = AddRecording("b");
    // Owned by the test and never given to the world, so the world must not dispose it.
    RecordingSystem stranger("stranger", journal);
    journal.clear();

    world.RemoveSystem(&stranger);
    world.RemoveSystem(nullptr);
    EXPECT_THAT(journal, IsEmpty());

    world.RemoveSystem(b);
    EXPECT_THAT(journal, ElementsAre("b dispose"));
    EXPECT_EQ(world.SystemCount(), 1u);
}

TEST_F(WorldSystems, SubscribeFiresOnceForTheNextSystemOfExactlyThatType) {
    world.AddSystem<MarkedSystem>("existing", journal);
    std::vector<MarkedSystem*> seen;
    world.Subscribe<MarkedSystem>([&seen](MarkedSystem* s) { seen.push_back(s); });

    world.AddSystem<DerivedMarkedSystem>("derived", journal);  // not exactly the type
    AddRecording("other");
    // The system already present did not fire the callback, nor did the derived one, although
    // GetSystem<MarkedSystem> would accept either.
    EXPECT_THAT(seen, IsEmpty());

    auto* arrived = world.AddSystem<MarkedSystem>("arrived", journal);
    EXPECT_THAT(seen, ElementsAre(arrived));
    world.AddSystem<MarkedSystem>("again", journal);
    // The subscription was used up by the first arrival, so the next system of the type goes
    // unnoticed.
    EXPECT_THAT(seen, ElementsAre(arrived));
}

TEST_F(WorldSystems, ASecondSubscribeReplacesTheFirst) {
    int first = 0;
    int second = 0;
    world.Subscribe<MarkedSystem>([&first](MarkedSystem*) { ++first; });
    world.Subscribe<MarkedSystem>([&](MarkedSystem* s) {
        ++second;
        // The system is listed before the callback runs, so a callback may look it up through the
        // world.
        EXPECT_EQ(world.GetSystem<MarkedSystem>(), s);  // already listed
    });

    world.AddSystem<MarkedSystem>("m", journal);

    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(WorldSystems, TheArrivalCallbackMaySubscribeAgain) {
    int calls = 0;
    // Held in a named std::function so that the body can refer to itself and subscribe again.
    std::function<void(MarkedSystem*)> callback = [&](MarkedSystem* s) {
        ++calls;
        EXPECT_EQ(s->name, "m" + std::to_string(calls));
        // The new subscription must survive the end of the current call, so the used one has to be
        // cleared before the callback runs and not after it. The first call, for m1, subscribes
        // again; the second, for m2, does not, and m3 finds nobody waiting.
        if (calls == 1) world.Subscribe<MarkedSystem>(callback);
    };
    world.Subscribe<MarkedSystem>(callback);

    world.AddSystem<MarkedSystem>("m1", journal);
    world.AddSystem<MarkedSystem>("m2", journal);
    world.AddSystem<MarkedSystem>("m3", journal);

    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace WorldTest
