/*
 * Checks the modifiers that StatsSystem puts on a player's income factor and speed from two
 * sources, the bought ability levels and the current skin. The fixture serves a four-level config,
 * and Start adds the system with a callback that gives the bought count, then runs frames until
 * the config has loaded. Tests read IncomeFactor directly but go through Speed(), which updates
 * the player first. The expected values are worked out from the fixture's numbers, so changing a
 * level changes them too.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Scripts/Core/Stats/System/StatsSystem.h"
#include "support/PlayerTestSupport.h"

namespace CharacterTests {
namespace {

using Geartide::BonusStatConfig;
using Geartide::StatsSystem;

constexpr const char* kAbilitiesConfig = "c0000000000000000000000000000006";

BonusStatConfig Bonus(const char* stat, const char* modifier, float value) {
    BonusStatConfig config;
    config.FromJson({{"_statType", stat}, {"_statModifierType", modifier}, {"_value", value}});
    return config;
}

nlohmann::json Level(const char* stat, const char* modifier, float value) {
    return {{"_stats", {{"_statType", stat}, {"_statModifierType", modifier}, {"_value", value}}}};
}

// The player (income factor 1.1 from the main skin, whose bonus is +2 speed) and skill levels:
// +10 % income of the initial value twice, a level without a stat, then +50 % speed.
class StatsSystemTest : public PlayerTest {
protected:
    void ServeConfigs() override {
        PlayerTest::ServeConfigs();
        ServeConfig(kAbilitiesConfig, "AbilitiesConfig",
                      {{"_abilitiesLevels",
                        {Level("CTO_Income", "MpyInitial", 10), Level("CTO_Income", "MpyInitial", 10),
                         Level("None", "Add", 5), Level("Movement_Speed", "MpyTotal", 50)}}},
                      false);
    }
    void SetUp() override {
        PlayerTest::SetUp();
        player->Init(Engine::SceneObject::Create("Stick")->AddComponent<Geartide::Stick>());
    }
    StatsSystem* Start(int bought) {
        auto* stats = world.AddSystem<StatsSystem>([bought] { return bought; });
        // The abilities config loads over a few frames.
        host->RunFrames(5);
        EXPECT_FALSE(host->HasLog(Engine::LogType::Error, ""));
        return stats;
    }
    // Runs one update before reading, so the result follows the latest change of modifiers.
    float Speed() {
        player->ManualUpdate(0.02f);
        return player->Speed();
    }
};

TEST_F(StatsSystemTest, TheStartAppliesEveryBoughtLevelAndTheCurrentSkin) {
    // Read before the system exists, so it lacks the skin's +2.
    const float walking = Speed();
    StatsSystem* stats = Start(3);
    // Both percentages are taken from the initial 1.1: 1.1 + 0.11 + 0.11 = 1.32, where compounding
    // would give 1.331. The third bought level has no stat and changes nothing.
    EXPECT_NEAR(player->IncomeFactor.Value(), 1.1f * 1.2f, 1e-5f) << "each bought level adds its own bonus";
    ASSERT_NE(stats->CurrentSkinStat(), nullptr);
    EXPECT_NEAR(Speed(), walking + 2, 1e-4f) << "the fourth level is not bought";
}

TEST_F(StatsSystemTest, WithoutABoughtCountNoLevelApplies) {
    world.AddSystem<StatsSystem>();
    host->RunFrames(5);
    EXPECT_NEAR(player->IncomeFactor.Value(), 1.1f, 1e-6f);
}

TEST_F(StatsSystemTest, ABonusWithoutAStatTypeAddsNothing) {
    StatsSystem* stats = Start(0);
    const float income = player->IncomeFactor.Value();
    EXPECT_EQ(stats->ApplyStat(Bonus("None", "Add", 3)), nullptr);
    // Clears the skin's own stat first, so a null afterwards shows that the typeless bonus was not
    // taken on.
    stats->RemoveSkinStat();
    stats->TryApplySkinStat(Bonus("None", "Add", 3));
    EXPECT_EQ(stats->CurrentSkinStat(), nullptr);
    EXPECT_NEAR(player->IncomeFactor.Value(), income, 1e-6f);
}

TEST_F(StatsSystemTest, ChangingSkinsTwiceLeavesOnlyTheLastSkinsBonus) {
    StatsSystem* stats = Start(0);
    // Takes off the starting skin's 2. If the 3 stayed when the 5 came, the second reading would
    // be base + 8.
    const float base = Speed() - 2;
    for (float bonus : {3.0f, 5.0f}) {
        stats->RemoveSkinStat();
        stats->TryApplySkinStat(Bonus("Movement_Speed", "Add", bonus));
        EXPECT_NEAR(Speed(), base + bonus, 1e-4f) << bonus;
    }
    EXPECT_EQ(player->SpeedValue().Modifiers().size(), 1u);
}

TEST_F(StatsSystemTest, ACharacterArrivingLaterGetsEveryBonus) {
    Start(2);
    auto* late = MakePlayer();
    EXPECT_NEAR(late->IncomeFactor.Value(), player->IncomeFactor.Value(), 1e-6f);
    EXPECT_EQ(late->SpeedValue().Modifiers().size(), 1u) << "the skin's speed bonus";
    EXPECT_EQ(late->IncomeFactor.Modifiers().size(), 2u);
}

}  // namespace
}  // namespace CharacterTests
