/*
 * Exercises a dictionary that keeps two views in step: the stored list of pairs, which is what
 * goes to and from JSON, and the live keys, each tied to a position in that list. Loading rebuilds
 * the live view from the list, while writes and removals change both. Several tests therefore
 * start from LoadedWithRepeat, whose list holds one key twice, change it, and compare Stored with
 * Live. A position that was not kept up to date shows up as a value written to the wrong stored
 * pair. The last two tests cover keys that can be empty and enumeration keys, which rely on names
 * held in EnumRegistry.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Dictionary = Brannock::SerializedDictionary<std::string, int>;

// The gap in the values matters: Pear is 3, not its ordinal 1, so mixing up value and position
// would show.
enum class Fruit { Apple = 0, Pear = 3 };

// Lists the stored pairs in order, repeats included, as std::pair so that the Pair matcher can
// compare them.
std::vector<std::pair<std::string, int>> Stored(const Dictionary& d) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& p : d.StoredPairs()) out.emplace_back(p.Key, p.Value);
    return out;
}

// Goes through the dictionary's own iterators, so a repeated stored key appears once, with its
// live value.
std::vector<std::pair<std::string, int>> Live(const Dictionary& d) { return {d.begin(), d.end()}; }

// The stored list a -> 1, b -> 2, a -> 3, as the loader hands it over.
Dictionary LoadedWithRepeat() {
    // The JSON says there is no collision although "a" occurs twice. A true flag after loading
    // must therefore come from the rebuild and not from the stored field.
    Dictionary d;
    nlohmann::json::parse(R"({"_dictionary": [{"Key": "a", "Value": 1}, {"Key": "b", "Value": 2},
                                              {"Key": "a", "Value": 3}], "_keyCollision": false})")
        .get_to(d);
    return d;
}

TEST(SerializedDictionary, ARepeatedStoredKeyKeepsTheFirstPairAndReportsTheCollision) {
    Dictionary d = LoadedWithRepeat();
    // Three pairs are stored but only two keys are live: the second "a" is shadowed by the first.
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Item("a"), 1);
    EXPECT_TRUE(d.KeyCollision());
    EXPECT_THAT(Stored(d), ElementsAre(Pair("a", 1), Pair("b", 2), Pair("a", 3)));

    // The repeat is stored again with the flag.
    const nlohmann::json stored = d;
    EXPECT_EQ(stored["_dictionary"].size(), 3u);
    EXPECT_EQ(stored["_keyCollision"], true);
    EXPECT_EQ(stored["_dictionary"][2], nlohmann::json({{"Key", "a"}, {"Value", 3}}));
}

TEST(SerializedDictionary, WritesRewriteTheLivePairInPlaceAndAppendNewKeys) {
    Dictionary d = LoadedWithRepeat();
    // The live "a" sits at position 0, so 5 goes there; the shadowed repeat at position 2 keeps
    // its 3.
    d.SetItem("a", 5);
    EXPECT_THAT(Stored(d), ElementsAre(Pair("a", 5), Pair("b", 2), Pair("a", 3)));
    d.SetItem("c", 7);
    EXPECT_THAT(Stored(d), ElementsAre(Pair("a", 5), Pair("b", 2), Pair("a", 3), Pair("c", 7)));
    EXPECT_THAT(Live(d), ElementsAre(Pair("a", 5), Pair("b", 2), Pair("c", 7)));
}

TEST(SerializedDictionary, RemovingFromTheMiddleKeepsLaterKeysOnTheirOwnPairs) {
    Dictionary d;
    d.Add("x", 1);
    d.Add("y", 2);
    d.Add("z", 3);
    // Removing "x" moves "y" from position 1 to 0 and "z" from 2 to 1. With stale positions the
    // write to "z" would land past the end of the two remaining pairs, and the write to "y" would
    // overwrite "z".
    EXPECT_TRUE(d.Remove("x"));
    d.SetItem("z", 30);
    d.SetItem("y", 20);
    EXPECT_THAT(Stored(d), ElementsAre(Pair("y", 20), Pair("z", 30)));
    EXPECT_FALSE(d.Remove("x"));
}

TEST(SerializedDictionary, ARemovedKeysRepeatStaysStoredUntilTheNextRebuild) {
    Dictionary d = LoadedWithRepeat();
    // Only the live pair at position 0 goes. The repeat a -> 3 stays in the list but does not take
    // over as the live value, so the key counts as absent.
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_FALSE(d.ContainsKey("a"));
    EXPECT_THAT(Stored(d), ElementsAre(Pair("b", 2), Pair("a", 3)));
    d.SetItem("b", 4);  // its recorded position moved down with the removal
    EXPECT_THAT(Stored(d), ElementsAre(Pair("b", 4), Pair("a", 3)));
    // The rebuild now reads b -> 4, a -> 3. No key repeats any more, so "a" becomes live with 3
    // and the collision flag is cleared.
    d.OnAfterDeserialize();
    EXPECT_EQ(d.Item("a"), 3);
    EXPECT_FALSE(d.KeyCollision());
}

TEST(SerializedDictionary, ReadsAndTheirFailures) {
    Dictionary d;
    d.Add("a", 1);
    int value = -1;
    EXPECT_TRUE(d.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    // A failed read overwrites the output as well: it held 1 from the read before and must come
    // back as 0.
    EXPECT_FALSE(d.TryGetValue("b", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(d.GetValueOrDefault("b"), 0);
    EXPECT_EQ(d.GetValueOrDefault("b", 9), 9);
    EXPECT_EQ(d.GetValueOrDefault("a", 9), 1);
    EXPECT_TRUE(d.Contains({"a", 1}));
    EXPECT_FALSE(d.Contains({"a", 2}));
    try {
        (void)d.Item("b");
        // Reached only if Item returns instead of throwing.
        FAIL() << "a missing key must fail";
    } catch (const Brannock::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key 'b' was not present in the dictionary.");
    }
}

TEST(SerializedDictionary, AddingALiveKeyFailsBeforeAnythingChanges) {
    Dictionary d;
    d.Add("a", 1);
    // The key check has to come before the append. Otherwise the failed call would leave a second
    // "a" in the stored list, which the comparison of stored pairs below would show.
    EXPECT_THROW(d.Add("a", 2), std::invalid_argument);
    EXPECT_THROW(d.Add({"a", 3}), std::invalid_argument);
    EXPECT_FALSE(d.TryAdd("a", 4));
    EXPECT_TRUE(d.TryAdd("b", 5));
    EXPECT_THAT(Stored(d), ElementsAre(Pair("a", 1), Pair("b", 5)));
    // The flag is only reported.
    d.SetIsReadOnly(true);
    d.Add("c", 6);
    EXPECT_EQ(d.Count(), 3);
}

TEST(SerializedDictionary, RemovePairNeedsTheSameValue) {
    Dictionary d;
    d.Add("a", 1);
    // Naming the pair type picks the overload that compares the value too; the key alone would
    // have matched.
    EXPECT_FALSE(d.Remove(Dictionary::KeyValuePair("a", 2)));
    EXPECT_TRUE(d.ContainsKey("a"));
    EXPECT_TRUE(d.Remove(Dictionary::KeyValuePair("a", 1)));
    EXPECT_EQ(d.Count(), 0);
}

TEST(SerializedDictionary, KeysValuesAndEnumerationFollowTheStoredOrder) {
    Dictionary d;
    d.SetItem("m", 1);
    d.SetItem("b", 2);
    d.SetItem("x", 3);
    // A key that was removed and set again is appended: "b" moves from the middle to the end,
    // giving m, x, b. The order is neither sorted nor that of the first insertion.
    d.Remove("b");
    d.SetItem("b", 4);
    EXPECT_THAT(d.Keys(), ElementsAre("m", "x", "b"));
    EXPECT_THAT(d.Values(), ElementsAre(1, 3, 4));
    EXPECT_THAT(Stored(d), ElementsAre(Pair("m", 1), Pair("x", 3), Pair("b", 4)));
}

TEST(SerializedDictionary, ClearEmptiesTheStoredList) {
    Dictionary d = LoadedWithRepeat();
    // Unlike Remove, which leaves a shadowed repeat behind, Clear takes the whole stored list.
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_TRUE(d.StoredPairs().empty());
}

TEST(SerializedDictionary, ACopyIsIndependentOfItsOriginal) {
    Dictionary original = LoadedWithRepeat();
    // The positions must be the copy's own. In the original, "b" moves from 1 to 0 once "a" is
    // removed, while in the copy it stays at 1.
    Dictionary copy = original;
    original.Remove("a");
    original.SetItem("b", 9);
    copy.SetItem("c", 4);
    EXPECT_THAT(Live(copy), ElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 4)));
    EXPECT_THAT(Stored(copy), ElementsAre(Pair("a", 1), Pair("b", 2), Pair("a", 3), Pair("c", 4)));
    EXPECT_THAT(Live(original), ElementsAre(Pair("b", 9)));
}

TEST(SerializedDictionary, CopyToChecksItsArguments) {
    Dictionary d;
    d.Add("a", 1);
    d.Add("b", 2);
    std::vector<std::pair<std::string, int>> array(3);
    // Three places with a start of 1 leave exactly two for the two pairs, the tightest fit that is
    // accepted; element 0 is not touched.
    d.CopyTo(&array, 1);
    EXPECT_THAT(array, ElementsAre(Pair("", 0), Pair("a", 1), Pair("b", 2)));
    EXPECT_THROW(d.CopyTo(nullptr, 0), std::invalid_argument);
    EXPECT_THROW(d.CopyTo(&array, -1), std::out_of_range);
    try {
        // Starting at 2 leaves one place for two pairs. This is reported as a bad argument,
        // whereas a negative start is out of range.
        d.CopyTo(&array, 2);
        FAIL() << "too few places must fail";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The destination array has fewer elements than the collection.");
    }
}

TEST(SerializedDictionary, EmptyKeysAreNeverLive) {
    Brannock::SerializedDictionary<std::optional<int>, std::string> d;
    // The null key reads as an empty optional. Its pair stays in the stored list, giving size 2,
    // but it never becomes live and it raises the collision flag just as a repeat would.
    nlohmann::json::parse(R"({"_dictionary": [{"Key": null, "Value": "none"}, {"Key": 4, "Value": "four"}]})").get_to(d);
    EXPECT_EQ(d.Count(), 1);
    EXPECT_TRUE(d.KeyCollision());
    EXPECT_EQ(d.Item(4), "four");
    EXPECT_EQ(d.StoredPairs().size(), 2u);
    EXPECT_THROW(d.SetItem(std::nullopt, "x"), std::invalid_argument);
}

TEST(SerializedDictionary, EnumerationKeysAreStoredByName) {
    Engine::EnumRegistry::Register<Fruit>("Tests.Fruit", {{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}});
    Brannock::SerializedDictionary<Fruit, float> d;
    // A key may be stored by name or by number: "Pear" gives 3 and 0 gives Apple. Writing turns
    // both into names, so the numeric key comes back as "Apple".
    nlohmann::json::parse(R"({"_dictionary": [{"Key": "Pear", "Value": 1.5}, {"Key": 0, "Value": 2}]})").get_to(d);
    EXPECT_EQ(d.Item(Fruit::Pear), 1.5f);
    EXPECT_EQ(d.Item(Fruit::Apple), 2.0f);
    const nlohmann::json stored = d;
    EXPECT_EQ(stored["_dictionary"][1]["Key"], "Apple");
    EXPECT_THROW(nlohmann::json::parse(R"({"_dictionary": [{"Key": "Plum", "Value": 1}]})").get_to(d),
                 std::invalid_argument);
    // No name is registered for 7, so the message falls back to the number.
    try {
        (void)d.Item(static_cast<Fruit>(7));
        FAIL();
    } catch (const Brannock::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key '7' was not present in the dictionary.");
    }
}

}  // namespace
