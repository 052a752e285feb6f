/*
 * Checks BoxLevelsConfig's lookups on a small table read from JSON: breakage limits, prices,
 * rewards and the random draws of breakages and extra parts. Each test builds its own config
 * through Config(), whose gap at level 3 exposes the defaults. The draws depend on the engine's
 * global random state, so the looping tests seed it at the start of each round and check
 * properties that must hold for whichever result comes out.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Random.h"
#include "Scripts/Core/Boxes/BoxLevelsConfig.h"
#include "Scripts/GameTypes.h"
#include "support/TypeRegistration.h"

namespace BoxTests {
namespace {

using Geartide::BreakagePlacement;
using Geartide::BreakageType;
using Geartide::CarriableType;
using Geartide::Core::Boxes::BoxLevelsConfig;

// Wraps the pairs as an object whose "_dictionary" array holds one Key/Value object per pair, in
// the order given.
nlohmann::json Pairs(std::initializer_list<std::pair<nlohmann::json, nlohmann::json>> pairs) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : pairs) list.push_back({{"Key", key}, {"Value", value}});
    return {{"_dictionary", list}};
}

// Level 1: one breakage, no parts; level 2: two breakages, two parts; level 4: five of each.
BoxLevelsConfig Config() {
    TestSupport::RegisterTypes(&Geartide::RegisterTypes);
    BoxLevelsConfig config;
    // Level 4 asks for five breakages and five parts while three places and three kinds are
    // configured, so it exercises the caps.
    config.FromJson(
        {{"_levels",
          {{{"_level", 1}, {"_maxBreakdowns", 1}, {"_extraBreakdowns", 0}},
           {{"_level", 2},
            {"_maxBreakdowns", 2},
            {"_extraBreakdowns", 2},
            {"_premiumPrice", {{"_currency", "Gems"}, {"_amount", 30}}},
            {"_rewards", {{{"_currency", "Bucks"}, {"_amount", 50}}}}},
           {{"_level", 4}, {"_maxBreakdowns", 5}, {"_extraBreakdowns", 5}}}},
         {"_breakdowns", Pairs({{"FrontTire", {"FlatTire", "OverheatTire"}},
                                {"Hood", {"EngineSmoke"}},
                                {"Lights", {"CrazyLights"}}})},
         {"_extraBreakdowns",
          Pairs({{"Absorber", "FrontTire"}, {"Piston", "Hood"}, {"Snack", "OilPan"}})}});
    return config;
}

TEST(BoxLevelsConfigTest, ALevelWithoutEntryGivesThreeBreakagesAndNothingElse) {
    const BoxLevelsConfig config = Config();
    // Level 3 lies between entries giving 2 and 5, so a 3 can only be the default and not a
    // neighbour's value.
    EXPECT_EQ(config.GetMaxBreakdowns(3), 3);
    EXPECT_EQ(config.GetMaxBreakdowns(2), 2);
    EXPECT_TRUE(config.GetExtraBreakdowns(3).empty());
    // Hood has a configured breakage, so the empty result comes from the missing level entry and
    // not from the place.
    EXPECT_TRUE(config.GetBreakdowns(3, {BreakagePlacement::Hood}).empty());
    EXPECT_TRUE(config.GetRewards(3).empty());
    EXPECT_EQ(config.GetPremiumPrice(3).Currency(), Geartide::Currency::Unknown);
    EXPECT_EQ(config.GetPremiumPrice(2).Amount(), 30);
    ASSERT_EQ(config.GetRewards(2).size(), 1u);
    EXPECT_EQ(config.GetRewards(2)[0].Amount(), 50);
}

TEST(BoxLevelsConfigTest, ExtraPartsAreDistinctKindsEachWithItsPlace) {
    const BoxLevelsConfig config = Config();
    const std::map<CarriableType, BreakagePlacement> places{{CarriableType::Absorber, BreakagePlacement::FrontTire},
                                                            {CarriableType::Piston, BreakagePlacement::Hood},
                                                            {CarriableType::Snack, BreakagePlacement::OilPan}};
    struct Case {
        int level;
        std::size_t count;
    };
    // Level 2 draws two of the three kinds; level 4 asks for five but kinds do not repeat, so it
    // gets three.
    for (const Case c : {Case{1, 0}, Case{2, 2}, Case{4, 3}}) {
        // Collected over all 20 seeds: one draw at level 2 holds two kinds, so reaching three
        // proves that the draw varies.
        std::set<CarriableType> seen;
        for (int seed = 0; seed < 20; ++seed) {
            Engine::Random::InitState(seed);
            const auto parts = config.GetExtraBreakdowns(c.level);
            EXPECT_EQ(parts.size(), c.count) << "level " << c.level;
            for (const auto& [kind, place] : parts) {
                EXPECT_EQ(place, places.at(kind));
                seen.insert(kind);
            }
        }
        if (c.count > 0) {
            EXPECT_EQ(seen.size(), 3u) << "every kind can be drawn at level " << c.level;
        }
    }
}

TEST(BoxLevelsConfigTest, BreakagesComeOnlyFromAvailablePlacesWithTheirKinds) {
    const BoxLevelsConfig config = Config();
    // Hood is configured but not available, and Wipers is available but not configured, which
    // leaves two usable places.
    const std::vector<BreakagePlacement> available{BreakagePlacement::FrontTire, BreakagePlacement::Lights,
                                                   BreakagePlacement::Wipers};
    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::InitState(seed);
        const auto two = config.GetBreakdowns(2, available);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_EQ(two.count(BreakagePlacement::Hood), 0u) << "not offered by the car";
        if (two.count(BreakagePlacement::Lights)) {
            EXPECT_EQ(two.at(BreakagePlacement::Lights), BreakageType::CrazyLights);
        }
        if (two.count(BreakagePlacement::FrontTire)) {
            // The front tire has two configured kinds and either may be drawn, so the check only
            // rules out the hood's kind.
            EXPECT_NE(two.at(BreakagePlacement::FrontTire), BreakageType::EngineSmoke);
        }
        // Level 4 allows five, but of the three configured places the car has two.
        EXPECT_EQ(config.GetBreakdowns(4, available).size(), 2u) << "capped by the configured places the car has";
    }
}

}  // namespace
}  // namespace BoxTests
