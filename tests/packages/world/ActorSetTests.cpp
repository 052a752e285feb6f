/*
 * Pins down how an ordered set of actors behaves when it is changed while being walked. Actors
 * come in the order they were added, a removal neither skips nor repeats those still ahead, and an
 * actor added during a walk is reached at its end. The set keeps plain pointers, so the tests own
 * the actors and keep them alive for as long as the set is used.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "World/Actor.h"
#include "World/ActorSet.h"

namespace WorldTest {
namespace {

using ::testing::ElementsAre;

struct Named : Brannock::Actor {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
};

using Set = Brannock::ActorSet<Named>;

std::vector<std::string> Names(const Set& set) {
    std::vector<std::string> out;
    for (Named* actor : set) out.push_back(actor->name);
    return out;
}

// Five actors a..e; the set starts with a, b, c, d.
struct Cast {
    // Declared before the set, so they are destroyed after it and its pointers stay valid to the
    // end.
    Named a{"a"}, b{"b"}, c{"c"}, d{"d"}, e{"e"};
    Set set;
    Cast() {
        for (Named* n : {&a, &b, &c, &d}) set.Add(n);
    }
};

TEST(ActorSetTest, AWalkThatChangesTheSetReachesWhatIsStillAheadOfIt) {
    struct Case {
        const char* what;
        // Runs inside the loop after b has been noted, so b is in the walked list even when the
        // change removes it.
        std::function<void(Cast&)> atB;  // done when the walk reaches b
        std::vector<std::string> walked, after;
    };
    const Case cases[] = {
        {"remove the current", [](Cast& c) { c.set.Remove(&c.b); }, {"a", "b", "c", "d"}, {"a", "c", "d"}},
        {"remove an earlier", [](Cast& c) { c.set.Remove(&c.a); }, {"a", "b", "c", "d"}, {"b", "c", "d"}},
        {"remove a later", [](Cast& c) { c.set.Remove(&c.c); }, {"a", "b", "d"}, {"a", "b", "d"}},
        {"add one", [](Cast& c) { c.set.Add(&c.e); }, {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
        {"remove a later and add it again",
         [](Cast& c) {
             // Adding again does not restore the old place: c goes behind d, so the walk meets d
             // first and c last.
             c.set.Remove(&c.c);
             c.set.Add(&c.c);
         },
         {"a", "b", "d", "c"},
         {"a", "b", "d", "c"}},
        // The walk's place moves back past the start of the set.
        {"remove all but d",
         [](Cast& c) {
             // The walk stands at place 1; once a, b and c are gone, d has moved to place 0 and
             // must still be reached.
             for (Named* n : {&c.a, &c.b, &c.c}) c.set.Remove(n);
         },
         {"a", "b", "d"},
         {"d"}},
        {"remove inside a nested walk",
         [](Cast& c) {
             // The inner walk removes the actor it stands on, again and again, while the outer one
             // waits at b; both have to keep their place, and the outer one still goes on to d.
             for (Named* n : c.set)
                 if (n != &c.d) c.set.Remove(n);
         },
         {"a", "b", "d"},
         {"d"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new cast for each case, since the change leaves the set altered.
        Cast cast;
        std::vector<std::string> walked;
        for (Named* n : cast.set) {
            walked.push_back(n->name);
            if (n == &cast.b) k.atB(cast);
        }
        EXPECT_EQ(walked, k.walked);
        EXPECT_EQ(Names(cast.set), k.after);
        EXPECT_EQ(cast.set.Count(), k.after.size());
    }
}

TEST(ActorSetTest, ManyRemovalsKeepTheOrderAndTheMembership) {
    // The actors are held by pointer, so their addresses stay the same while this vector grows;
    // the set finds them by address.
    std::vector<std::unique_ptr<Named>> actors;
    Set set;
    for (int i = 0; i < 10; ++i) {
        actors.push_back(std::make_unique<Named>(std::to_string(i)));
        set.Add(actors.back().get());
    }
    // Removes from the front, middle and end in mixed order, leaving 3, 5 and 7.
    for (int i : {0, 2, 4, 6, 8, 9, 1}) EXPECT_TRUE(set.Remove(actors[static_cast<std::size_t>(i)].get()));

    EXPECT_THAT(Names(set), ElementsAre("3", "5", "7"));
    EXPECT_EQ(set.Count(), 3u);
    EXPECT_FALSE(set.Contains(actors[1].get()));
    EXPECT_FALSE(set.Remove(actors[1].get()));

    // The moved actors are still found by identity, and an actor added again goes last.
    EXPECT_TRUE(set.Remove(actors[5].get()));
    EXPECT_TRUE(set.Add(actors[0].get()));
    // Adding a member again returns false and leaves it in its place, so 3 stays first.
    EXPECT_FALSE(set.Add(actors[3].get()));
    EXPECT_THAT(Names(set), ElementsAre("3", "7", "0"));
}

TEST(ActorSetTest, ClearingDuringAWalkEndsIt) {
    Cast cast;
    std::vector<std::string> walked;
    for (Named* n : cast.set) {
        walked.push_back(n->name);
        // The walk stands on a when the set is emptied, so b, c and d are not visited.
        cast.set.Clear();
    }
    EXPECT_THAT(walked, ElementsAre("a"));
    EXPECT_TRUE(cast.set.Empty());
    // The set can be used again after being cleared in the middle of a walk.
    cast.set.Add(&cast.e);
    EXPECT_THAT(Names(cast.set), ElementsAre("e"));
}

}  // namespace
}  // namespace WorldTest
