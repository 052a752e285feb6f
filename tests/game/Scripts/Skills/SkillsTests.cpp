// The bought skill levels: their saved count, and the special skills the skills system rebuilds
// from it on the player character.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../Data/Codec/CodecTestSupport.h"
#include "Scripts/Core/Character/Stick.h"
#include "Scripts/Skills/AbilitiesDataManager.h"
#include "Scripts/Skills/System/SkillsSystem.h"
#include "support/PlayerTestSupport.h"

namespace {

using namespace CodecTestSupport;
using Geartide::Skills::AbilitiesData;
using Geartide::Skills::AbilitiesDataManager;
using Geartide::Skills::SkillsSystem;

constexpr const char* kAbilitiesConfig = "c0000000000000000000000000000007";

// The record is written in the protobuf style: 08 is field one as a varint and the count follows.
// A count of zero is left out, so a fresh record has no bytes, and reading no bytes has to give
// zero again.
TEST(AbilitiesRecord, TheCountIsMemberOneAndAFreshRecordIsNothing) {
    EXPECT_EQ(HexOf(AbilitiesData{}), "");
    EXPECT_EQ(HexOf(AbilitiesData{3}), "08 03");
    // 300 needs more than seven bits: the low seven are 2C, which becomes AC with the continuation
    // bit, and 300 >> 7 leaves 02.
    EXPECT_EQ(HexOf(AbilitiesData{300}), "08 AC 02");
    EXPECT_EQ(Geartide::Data::Codec::Decode<AbilitiesData>(Bytes("08 05")).BoughtAmount, 5);
    EXPECT_EQ(Geartide::Data::Codec::Decode<AbilitiesData>(Bytes("")).BoughtAmount, 0);
}

// Builds one entry of _abilitiesLevels. The nested braces become JSON objects because each inner
// pair starts with a string.
nlohmann::json Level(const std::string& abilityId, float param1) {
    return {{"_bonus", {{"_abilityId", abilityId}, {"_floatParam1", param1}}}};
}

// The player with a joystick (so that he works at speed 1) and skill levels in this order: one
// extra item, a stat level, 2.7 extra items, 25 % tips, an id of no skill, 50 % repair speed, 10 %
// tips.
class SkillsTest : public CharacterTests::PlayerTest {
protected:
    void ServeConfigs() override {
        PlayerTest::ServeConfigs();
        // This level has stats and no bonus, yet it still takes a place in the list. Three bought
        // levels therefore reach the 2.7 items in third place.
        nlohmann::json statLevel{
            {"_stats", {{"_statType", "CTO_Income"}, {"_statModifierType", "MpyInitial"}, {"_value", 10}}}};
        ServeConfig(
            kAbilitiesConfig, "AbilitiesConfig",
            {{"_abilitiesLevels",
              {Level("IncreaseAmountTransferedProducts", 1), statLevel, Level("IncreaseAmountTransferedProducts", 2.7f),
               Level("IncreasesTipRevenuePercent", 25), Level("CarryCapacity", 5),
               Level("IncreasesRepairSpeedPercent", 50), Level("IncreasesTipRevenuePercent", 10)}}},
            false);
    }
    void SetUp() override {
        PlayerTest::SetUp();
        player->Init(Engine::SceneObject::Create("Stick")->AddComponent<Geartide::Stick>());
    }
    // The bought count has to be set before the system is added, because the skills made at the
    // start follow from it. The check on the log is an EXPECT since an ASSERT returns without a
    // value and would not compile in a method that returns a pointer.
    SkillsSystem* Start(int bought) {
        data.Abilities()->SetData({bought});
        auto* skills = world.AddSystem<SkillsSystem>();
        // The abilities config loads over a few frames.
        host->RunFrames(5);
        EXPECT_FALSE(host->HasLog(Engine::LogType::Error, ""));
        return skills;
    }
    int BonusItems() const { return player->GetComponent<Geartide::CharacterCarryController>()->BonusCapacity; }

    // Parses the bonus from the same two keys that Level() writes, so a bonus applied by hand has
    // the form of one from the config.
    static Geartide::Core::Configs::Abilities::AbilityBonusConfig Bonus(const std::string& id, float param1) {
        Geartide::Core::Configs::Abilities::AbilityBonusConfig bonus;
        bonus.FromJson({{"_abilityId", id}, {"_floatParam1", param1}});
        return bonus;
    }
};

// One row of the table: how many levels are bought and what the player must then have. Tips are a
// fraction (25 % is 0.25) and work speed is a factor (50 % faster is 1.5).
struct BoughtCase {
    int bought;
    int items;
    float tips;
    float workSpeed;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of BoughtCase.
void PrintTo(const BoughtCase& c, std::ostream* os) { *os << c.bought << " levels bought"; }

class SkillsAtStart : public SkillsTest, public testing::WithParamInterface<BoughtCase> {};

TEST_P(SkillsAtStart, TheBoughtLevelsApplyInOrderAndTheLastOfAnAbilityDecides) {
    const BoughtCase& c = GetParam();
    Start(c.bought);
    EXPECT_EQ(BonusItems(), c.items) << "2.7 items give 2, and they replace the first level's 1 rather than add to it";
    EXPECT_FLOAT_EQ(player->TipsBonusPercent, c.tips) << "the later 10 % replaces the 25 %";
    EXPECT_FLOAT_EQ(player->WorkSpeed(), c.workSpeed);
}

// Each count stops at a telling place in the list: 3 passes over the stat level, 4 adds the 25 %
// tips, 6 passes over the id of no skill and gains the repair speed, and 7 lowers the tips to 10
// %. The list has seven levels, so 50 runs past its end and must give the same as 7.
INSTANTIATE_TEST_SUITE_P(Skills, SkillsAtStart,
                         testing::Values(BoughtCase{0, 0, 0, 1}, BoughtCase{1, 1, 0, 1}, BoughtCase{3, 2, 0, 1},
                                         BoughtCase{4, 2, 0.25f, 1}, BoughtCase{6, 2, 0.25f, 1.5f},
                                         BoughtCase{7, 2, 0.1f, 1.5f}, BoughtCase{50, 2, 0.1f, 1.5f}),
                         [](const testing::TestParamInfo<BoughtCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants unique names, so a count may appear once in the table.
                             return std::to_string(info.param.bought) + "Bought";
                         });

TEST_F(SkillsTest, ALevelBoughtDuringPlayActsAtOnceAndReplacesThePreviousValue) {
    SkillsSystem* skills = Start(3);
    // The later checks tell setting from adding only if the player really starts at 2, so the test
    // stops here otherwise.
    ASSERT_EQ(BonusItems(), 2);
    EXPECT_NE(skills->ApplySpecialSkill(Bonus("IncreaseAmountTransferedProducts", 4)), nullptr);
    EXPECT_EQ(BonusItems(), 4) << "set, not 2 + 4";
    EXPECT_NE(skills->ApplySpecialSkill(Bonus("IncreaseAmountTransferedProducts", 4)), nullptr);
    EXPECT_EQ(BonusItems(), 4) << "the same level twice changes nothing more";
}

TEST_F(SkillsTest, AnIdOfNoSkillMakesNothing) {
    SkillsSystem* skills = Start(0);
    // The last id differs from a real one in the case of its first letter alone, which shows that
    // ids are matched exactly.
    for (const char* id : {"", "CarryCapacity", "increasesTipRevenuePercent"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SkillsSystem::CreateSkillModel(Bonus(id, 5)), nullptr);
        EXPECT_EQ(skills->ApplySpecialSkill(Bonus(id, 5)), nullptr);
    }
    // No model gives no controller, so the result of CreateSkillModel can be passed on even when
    // the id was unknown.
    EXPECT_EQ(SkillsSystem::CreateSkillController(nullptr), nullptr);
    EXPECT_EQ(BonusItems(), 0);
    EXPECT_FLOAT_EQ(player->TipsBonusPercent, 0);
}

TEST_F(SkillsTest, APercentSkillTakesAHundredthOfItsParameterAndTheCapacityItsWholeValue) {
    struct Case {
        const char* id;
        float value;
    };
    // The capacity model keeps 2.7 as it is; the cut to 2 items shows up only in the player's
    // BonusCapacity. The four percent skills are given 25 and must hold 25 / 100 = 0.25.
    for (const Case c : {Case{"IncreaseAmountTransferedProducts", 2.7f}, Case{"IncreasesTipRevenuePercent", 0.25f},
                         Case{"IncreasesRepairSpeedPercent", 0.25f}, Case{"IncreasesCollectionRadiusPercent", 0.25f},
                         Case{"IncreasesRepairRadiusPercent", 0.25f}}) {
        SCOPED_TRACE(c.id);
        auto model = SkillsSystem::CreateSkillModel(
            Bonus(c.id, std::string(c.id) == "IncreaseAmountTransferedProducts" ? 2.7f : 25));
        ASSERT_NE(model, nullptr);
        EXPECT_FLOAT_EQ(model->Value, c.value);
        // The model is moved into the controller, so its value has to be checked before this call
        // and is afterwards read through SkillModel().
        auto controller = SkillsSystem::CreateSkillController(std::move(model));
        ASSERT_NE(controller, nullptr);
        EXPECT_FLOAT_EQ(controller->SkillModel().Value, c.value);
    }
}

TEST_F(SkillsTest, ACharacterThatComesLaterGetsTheSkillsAlreadyThere) {
    Start(4);
    // This character is made after the system has built its skills and nothing is applied by hand,
    // so the 2 items and 25 % tips of four levels must come from the system itself.
    Geartide::MainCharacterController* second = MakePlayer();
    EXPECT_EQ(second->GetComponent<Geartide::CharacterCarryController>()->BonusCapacity, 2);
    EXPECT_FLOAT_EQ(second->TipsBonusPercent, 0.25f);
}

// A bought level is saved before the upgrade is announced, and the next start reads it.
TEST_F(SkillsTest, ABoughtLevelIsSavedThenAnnouncedAndCountsAtTheNextStart) {
    // Stays at -1 if the event never comes, which no count of purchases could be mistaken for.
    int32_t seen = -1;
    Engine::ScopedSubscription upgraded = data.Abilities()->AbilityUpgraded.Subscribe([&] {
        // A new manager has nothing in memory from the one that is buying, so its count shows what
        // was already saved when the event was raised.
        AbilitiesDataManager reader;
        seen = reader.BoughtAmount();
    });
    data.Abilities()->OnAbilityBought();
    data.Abilities()->OnAbilityBought();
    EXPECT_EQ(seen, 2) << "the file holds the count when the event comes";
    AbilitiesDataManager reader;
    EXPECT_EQ(reader.BoughtAmount(), 2);
    // The system is added directly because Start() would replace the count that the purchases
    // left. Two levels are bought, but the second is the stat level, so one extra item is
    // expected.
    auto* skills = world.AddSystem<SkillsSystem>();
    host->RunFrames(5);
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(BonusItems(), 1) << "the first level's extra item, from the saved count";
}

}  // namespace
