/*
 * Checks how a typed BaseSystem sorts actors by the interfaces they implement. Small systems write
 * each hook call to a list, and actors are built from any mix of five marker interfaces. AddActor
 * and RemoveActor run the matching hooks in the order of the system's type list, while the first
 * two types also keep insertion-ordered sets. Most tests drive a system directly; the last one
 * goes through a world to show that the same routing happens there.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "World/BaseSystem.h"
#include "WorldTestSupport.h"

namespace WorldTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Actor kinds for routing; a test actor is any mix of them.
struct IA : virtual Brannock::IActor {};
// The inheritance is virtual so that an actor of several kinds holds one shared IActor; without
// that, converting it to IActor* would be ambiguous.
struct IB : virtual Brannock::IActor {};
struct IC : virtual Brannock::IActor {};
struct ID : virtual Brannock::IActor {};
struct IE : virtual Brannock::IActor {};

// Kind<IA> and Kind<IA, IB> are unrelated types, neither derived from the other, although both
// implement IA.
template <class... Kinds>
struct Kind : Brannock::Actor, Kinds... {
    explicit Kind(std::string n) : name(std::move(n)) {}
    std::string name;
};

// Each cast finds one exact mix of kinds, so a test that uses a new mix must add a line here or
// its actor is reported as "?".
std::string NameOf(Brannock::IActor* actor) {
    if (auto* a = dynamic_cast<Kind<IA>*>(actor)) return a->name;
    if (auto* a = dynamic_cast<Kind<IB>*>(actor)) return a->name;
    if (auto* a = dynamic_cast<Kind<IA, IB>*>(actor)) return a->name;
    if (auto* a = dynamic_cast<Kind<IC>*>(actor)) return a->name;
    if (auto* a = dynamic_cast<Kind<IA, IB, IC, ID, IE>*>(actor)) return a->name;
    if (auto* a = dynamic_cast<Kind<>*>(actor)) return a->name;
    return "?";
}

// Keeps the set's iteration order, so comparing the result checks order as well as content.
template <class T>
std::vector<std::string> Names(const Brannock::ActorSet<T>& set) {
    std::vector<std::string> out;
    for (T* actor : set) out.push_back(NameOf(actor));
    return out;
}

// Logs the kind together with the actor's name, so a test can tell which overload ran and for
// whom.
class TwoKinds : public Brannock::BaseSystem<IA, IB> {
public:
    void OnActorAdded(IA* a) override { hooks.push_back("added A " + NameOf(a)); }
    void OnActorRemoved(IA* a) override { hooks.push_back("removed A " + NameOf(a)); }
    void OnActorAdded(IB* a) override { hooks.push_back("added B " + NameOf(a)); }
    void OnActorRemoved(IB* a) override { hooks.push_back("removed B " + NameOf(a)); }

    const Brannock::ActorSet<IA>& A() const { return Actors1; }
    const Brannock::ActorSet<IB>& B() const { return Actors2; }
    std::vector<std::string> hooks;
};

// Overrides only the hooks of its third type, which has no set.
class ThreeKinds : public Brannock::BaseSystem<IA, IB, IC> {
public:
    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;
    // Declaring this overload would hide the inherited ones for IA and IB; the using-declarations
    // above keep them visible.
    void OnActorAdded(IC* a) override { hooks.push_back("added C " + NameOf(a)); }
    void OnActorRemoved(IC* a) override { hooks.push_back("removed C " + NameOf(a)); }

    const Brannock::ActorSet<IA>& A() const { return Actors1; }
    const Brannock::ActorSet<IB>& B() const { return Actors2; }
    std::vector<std::string> hooks;
};

// Logs the kind alone, with a minus for removal, since only the order of the hooks matters here.
class FiveKinds : public Brannock::BaseSystem<IA, IB, IC, ID, IE> {
public:
    void OnActorAdded(IA*) override { hooks.push_back("A"); }
    void OnActorAdded(IB*) override { hooks.push_back("B"); }
    void OnActorAdded(IC*) override { hooks.push_back("C"); }
    void OnActorAdded(ID*) override { hooks.push_back("D"); }
    void OnActorAdded(IE*) override { hooks.push_back("E"); }
    void OnActorRemoved(IA*) override { hooks.push_back("-A"); }
    void OnActorRemoved(IB*) override { hooks.push_back("-B"); }
    void OnActorRemoved(IC*) override { hooks.push_back("-C"); }
    void OnActorRemoved(ID*) override { hooks.push_back("-D"); }
    void OnActorRemoved(IE*) override { hooks.push_back("-E"); }
    std::vector<std::string> hooks;
};

TEST(TypedSystemTest, ActorsAreRoutedByTheirTypesInTypeOrder) {
    Kind<> none("none");
    Kind<IA> a("a");
    Kind<IB> b("b");
    Kind<IA, IB> ab("ab");
    struct Case {
        Brannock::IActor* actor;
        std::vector<std::string> hooks;
        std::vector<std::string> setA, setB;
    };
    // Each row gives the actor, the hooks expected on adding it and the names expected in the two
    // sets. An actor of neither kind touches nothing, and one of both kinds runs the A hook before
    // the B hook.
    const Case cases[] = {
        {&none, {}, {}, {}},
        {&a, {"added A a"}, {"a"}, {}},
        {&b, {"added B b"}, {}, {"b"}},
        {&ab, {"added A ab", "added B ab"}, {"ab"}, {"ab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.actor));
        // A new system for each row, so no hooks or set entries carry over.
        TwoKinds system;
        system.AddActor(c.actor);
        EXPECT_EQ(system.hooks, c.hooks);
        EXPECT_EQ(Names(system.A()), c.setA);
        EXPECT_EQ(Names(system.B()), c.setB);

        system.hooks.clear();
        system.RemoveActor(c.actor);
        std::vector<std::string> removed;
        // Dropping the five letters of "added" turns "added A ab" into "removed A ab". The
        // expected list keeps its order, so removal also runs A before B and not in reverse.
        for (auto h : c.hooks) removed.push_back("removed" + h.substr(5));
        EXPECT_EQ(system.hooks, removed);
        EXPECT_TRUE(system.A().Empty());
        EXPECT_TRUE(system.B().Empty());
    }
}

TEST(TypedSystemTest, HooksRunWhetherOrNotTheSetChanged) {
    TwoKinds system;
    Kind<IA> a("a");

    system.AddActor(&a);
    system.AddActor(&a);
    EXPECT_THAT(system.hooks, ElementsAre("added A a", "added A a"));
    // The second add runs the hook again but leaves one entry in the set, so a hook call does not
    // prove that the actor was new.
    EXPECT_EQ(system.A().Count(), 1u);

    Kind<IA> stranger("stranger");
    system.hooks.clear();
    system.RemoveActor(&stranger);
    EXPECT_THAT(system.hooks, ElementsAre("removed A stranger"));
    EXPECT_THAT(Names(system.A()), ElementsAre("a"));
}

TEST(TypedSystemTest, SetsIterateInInsertionOrder) {
    TwoKinds system;
    Kind<IA> c("c"), a("a"), b("b");
    system.AddActor(&c);
    system.AddActor(&a);
    system.AddActor(&b);
    EXPECT_THAT(Names(system.A()), ElementsAre("c", "a", "b"));

    // Removing and adding again gives up the old place: c, a, b becomes c, b and then c, b, a.
    system.RemoveActor(&a);
    system.AddActor(&a);
    EXPECT_THAT(Names(system.A()), ElementsAre("c", "b", "a"));
}

TEST(TypedSystemTest, OnlyTheFirstTwoTypesHaveSets) {
    ThreeKinds system;
    Kind<IC> c("c");
    Kind<IA, IB, IC, ID, IE> all("all");

    system.AddActor(&c);
    system.AddActor(&all);
    // The actor of all five kinds enters both sets, but only the overridden C hook writes to the
    // log. The plain C actor enters neither set.
    EXPECT_THAT(system.hooks, ElementsAre("added C c", "added C all"));
    EXPECT_THAT(Names(system.A()), ElementsAre("all"));
    EXPECT_THAT(Names(system.B()), ElementsAre("all"));

    system.hooks.clear();
    system.RemoveActor(&c);
    EXPECT_THAT(system.hooks, ElementsAre("removed C c"));
}

TEST(TypedSystemTest, FiveTypesReachEveryHookInTypeOrder) {
    FiveKinds system;
    Kind<IA, IB, IC, ID, IE> all("all");
    Kind<IC> c("c");

    system.AddActor(&all);
    system.AddActor(&c);
    system.RemoveActor(&all);

    // The sixth entry is the lone C actor; the five before it and the five after it come from the
    // actor of every kind.
    EXPECT_THAT(system.hooks, ElementsAre("A", "B", "C", "D", "E", "C", "-A", "-B", "-C", "-D", "-E"));
}

TEST(TypedSystemTest, DisposeEmptiesTheFirstSet) {
    TwoKinds system;
    Kind<IA, IB> ab("ab");
    system.AddActor(&ab);

    system.Dispose();

    EXPECT_TRUE(system.A().Empty());
    // The log still holds just the two adds, so a system that must clean up per actor cannot count
    // on OnActorRemoved during Dispose.
    EXPECT_THAT(system.hooks, ElementsAre("added A ab", "added B ab"));  // no removal hooks
}

TEST_F(WorldFixture, AWorldActorOfTwoTypesReachesEachHookOfATypedSystem) {
    auto* system = world.AddSystem<TwoKinds>();
    Kind<IA, IB> ab("ab");

    world.AddActor(&ab).Result();
    EXPECT_THAT(system->hooks, ElementsAre("added A ab", "added B ab"));
    EXPECT_TRUE(system->A().Contains(&ab));
    EXPECT_TRUE(system->B().Contains(&ab));

    // Disposing the actor goes through its world, which passes the removal on to the system.
    ab.Dispose();
    EXPECT_THAT(system->hooks, ElementsAre("added A ab", "added B ab", "removed A ab", "removed B ab"));
    EXPECT_TRUE(system->A().Empty());
}

}  // namespace
}  // namespace WorldTest
