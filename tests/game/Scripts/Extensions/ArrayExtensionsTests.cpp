/*
 * Checks the random picks, shuffles, look-ups and weighted draws over containers, and a set that
 * keeps insertion order. The array tests share one global random generator, which the fixture
 * seeds before each of them, so their draws do not depend on which tests ran earlier. Exact
 * results are expected where only one outcome is possible; elsewhere many draws are compared with
 * the expected share within a tolerance. The set test draws nothing and needs no fixture.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Scripts/Extensions/ArrayExtensions.h"
#include "Scripts/Extensions/SerializableHashSet.h"

namespace {

using Geartide::ArrayExtensions;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// For a share of one half, 2000 draws have a standard deviation of about 0.011, so the tolerance
// of 0.05 leaves more than four deviations.
constexpr int Draws = 2000;

class ArrayExtensionsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from this seed.
    ArrayExtensionsTest() { Engine::Random::InitState(1234); }
};

TEST_F(ArrayExtensionsTest, RandomPicksEveryElementAndDefaultsWhenEmpty) {
    const std::vector<int> list{10, 20, 30};
    const std::list<std::string> walked{"a", "b", "c"};
    std::set<int> seenList;
    std::set<std::string> seenWalked;
    // 300 draws from three elements make missing one of them practically impossible. The sets sort
    // what was seen, so the order of the draws does not matter.
    for (int i = 0; i < 300; ++i) {
        seenList.insert(ArrayExtensions::Random(list));
        seenWalked.insert(ArrayExtensions::Random(walked));
    }
    EXPECT_THAT(seenList, ElementsAre(10, 20, 30));
    EXPECT_THAT(seenWalked, ElementsAre("a", "b", "c"));

    const auto before = Engine::Random::State();
    // An empty sequence gives the element type's default value, 0 or a null pointer.
    EXPECT_EQ(ArrayExtensions::Random(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayExtensions::Random(std::vector<const char*>{}), nullptr);
    EXPECT_EQ(Engine::Random::State(), before);  // nothing drawn for an empty sequence
}

TEST_F(ArrayExtensionsTest, SeededRunsRepeat) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    auto run = [&] {
        // Seeded inside the lambda so that both runs start from the same state; each draw moves
        // that state on for the calls after it.
        Engine::Random::InitState(77);
        std::vector<int> out = ArrayExtensions::Shuffle(list);
        out.push_back(ArrayExtensions::Random(list));
        for (int v : ArrayExtensions::RandomRange(list, 3, true)) out.push_back(v);
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(ArrayExtensionsTest, RandomRangeUniqueAndRepeating) {
    const std::vector<char> five{'a', 'b', 'c', 'd', 'e'};
    // Asking for as many unique elements as there are, or more, gives the whole list in its own
    // order and not a shuffled one.
    EXPECT_THAT(ArrayExtensions::RandomRange(five, 5, true), ElementsAre('a', 'b', 'c', 'd', 'e'));
    EXPECT_THAT(ArrayExtensions::RandomRange(five, 9, true), ElementsAre('a', 'b', 'c', 'd', 'e'));
    for (int i = 0; i < 50; ++i) {
        auto three = ArrayExtensions::RandomRange(five, 3, true);
        ASSERT_EQ(three.size(), 3u);
        // The five source elements differ, so three distinct values mean that no position was
        // picked twice.
        EXPECT_EQ(std::set<char>(three.begin(), three.end()).size(), 3u);
    }
    // With repeats allowed the count may exceed the list's size.
    EXPECT_EQ(ArrayExtensions::RandomRange(five, 7, false).size(), 7u);
    EXPECT_TRUE(ArrayExtensions::RandomRange(five, 0, false).empty());
    EXPECT_TRUE(ArrayExtensions::RandomRange(five, -2, false).empty());
}

TEST_F(ArrayExtensionsTest, ShuffleReturnsANewListOfTheSameElements) {
    const std::vector<int> original{1, 2, 3, 4, 5, 6};
    bool moved = false;
    // A shuffle can rightly return the original order, one time in 720 for six elements, so up to
    // 20 tries are made before the test fails.
    for (int i = 0; i < 20 && !moved; ++i) {
        const auto shuffled = ArrayExtensions::Shuffle(original);
        EXPECT_THAT(shuffled, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
        moved = shuffled != original;
    }
    EXPECT_TRUE(moved);
    EXPECT_THAT(original, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(ArrayExtensions::Shuffle(std::vector<int>{}).empty());
}

TEST_F(ArrayExtensionsTest, AtIndexAndIndexOf) {
    const std::array<int, 3> array{4, 5, 4};
    EXPECT_EQ(ArrayExtensions::AtIndex(array, 1), 5);
    // An index outside the array gives the default value 0 and no error.
    EXPECT_EQ(ArrayExtensions::AtIndex(array, -1), 0);
    EXPECT_EQ(ArrayExtensions::AtIndex(array, 3), 0);
    // 4 stands at positions 0 and 2, and the first one counts.
    EXPECT_EQ(ArrayExtensions::IndexOf(array, 4), 0);
    EXPECT_EQ(ArrayExtensions::IndexOf(array, 7), -1);
}

TEST_F(ArrayExtensionsTest, WeightedIndexNeverPicksZeroWeights) {
    struct Case {
        std::vector<int> weights;
        int only;
    };
    // Without a positive weight the result is the number of weights, one past the last index: 2
    // for {0, 0} and 0 for an empty list. A caller has to compare it with the size before using it
    // as an index.
    const Case cases[] = {{{0, 5, 0}, 1}, {{0, 0}, 2}, {{}, 0}, {{7}, 0}};
    for (const auto& c : cases) {
        for (int i = 0; i < 100; ++i) ASSERT_EQ(ArrayExtensions::WeightBasedRandomIndex(c.weights), c.only);
    }
    EXPECT_EQ(ArrayExtensions::WeightBasedRandomIndex(std::vector<float>{0, 0, 0}), 3);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(ArrayExtensions::WeightBasedRandomIndex(std::vector<float>{0, 2.5f}), 1);
}

TEST_F(ArrayExtensionsTest, WeightedIndexFollowsTheWeights) {
    std::array<int, 3> counts{};
    for (int i = 0; i < Draws; ++i) ++counts[ArrayExtensions::WeightBasedRandomIndex(std::vector<int>{1, 3, 0})];
    EXPECT_EQ(counts[2], 0);
    // Weight 3 out of a total of 1 + 3 + 0 gives 0.75.
    EXPECT_NEAR(counts[1] / static_cast<double>(Draws), 0.75, 0.05);

    std::map<std::string, int> keys{{"A", 1}, {"B", 1}};
    int a = 0;
    for (int i = 0; i < Draws; ++i) a += ArrayExtensions::WeightBasedRandomIndex(keys) == "A";
    EXPECT_NEAR(a / static_cast<double>(Draws), 0.5, 0.05);
    // The keyed forms return a key and not an index, so with nothing to pick they give the key
    // type's default.
    EXPECT_EQ(ArrayExtensions::WeightBasedRandomIndex(std::map<std::string, int>{{"A", 0}}), "");
    EXPECT_EQ(ArrayExtensions::WeightBasedRandomIndex(std::vector<std::pair<int, int>>{}), 0);
}

TEST_F(ArrayExtensionsTest, AnOverflowingWeightSumFails) {
    EXPECT_THROW(ArrayExtensions::WeightBasedRandomIndex(std::vector<int>{INT_MAX, 1}), std::overflow_error);
    EXPECT_THROW(ArrayExtensions::WeightBasedRandomIndex(std::map<int, int>{{1, INT_MAX}, {2, 1}}),
                 std::overflow_error);
}

TEST_F(ArrayExtensionsTest, TryGetWeightedIndexTrustsTheCallersTotal) {
    int failures = 0;
    for (int i = 0; i < Draws; ++i) {
        // Starts at a value no draw can give, so the -1 below shows that a failed draw overwrites
        // it.
        int index = 7;
        // The weights add up to 2 but the total passed is 4, so about half of the draws land past
        // the last weight and fail.
        const bool found = ArrayExtensions::TryGetWeightBasedRandomIndex(std::vector<int>{1, 1}, 4, index);
        if (found) {
            EXPECT_TRUE(index == 0 || index == 1);
        } else {
            EXPECT_EQ(index, -1);
            ++failures;
        }
    }
    EXPECT_NEAR(failures / static_cast<double>(Draws), 0.5, 0.05);
}

TEST(SerializableHashSet, SetSemanticsInInsertionOrder) {
    // The second "b" is dropped, which leaves b, a.
    Geartide::SerializableHashSet<std::string> set(std::vector<std::string>{"b", "a", "b"});
    EXPECT_EQ(set.Count(), 2);
    EXPECT_FALSE(set.Add("a"));
    EXPECT_TRUE(set.Add("c"));
    EXPECT_TRUE(set.Remove("b"));
    EXPECT_FALSE(set.Contains("b"));
    // "b" was removed first, so adding it again puts it at the end and not back in its old place.
    set.insert("b");
    EXPECT_THAT(std::vector<std::string>(set.begin(), set.end()), ElementsAre("a", "c", "b"));
    // The copy has its own elements, so clearing the original leaves its three in place.
    const auto copy = set;
    set.Clear();
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_TRUE(copy.Contains("c"));
}

}  // namespace
