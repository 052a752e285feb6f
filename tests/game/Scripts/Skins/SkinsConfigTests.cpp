// The two skin config assets and their look-ups.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "Engine/Core/Random.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Skins/SkinTypes.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "Scripts/Skins/SkinsViewConfig.h"
#include "SkinsTestSupport.h"
#include "support/TypeRegistration.h"

namespace {

using namespace SkinsTests;
using Geartide::AgentType;
using Geartide::SkinsConfig;
using Geartide::SkinsViewConfig;
using Geartide::SkinViewId;
using VisitorType = Geartide::SkinsConfig::VisitorType;

// The four ids differ only in their last digit, so a look-up that returns another level's
// reference fails the comparison.
constexpr const char* kMainView = "0123456789abcdef0123456789abcd00";
constexpr const char* kLevel0 = "0123456789abcdef0123456789abcd01";
constexpr const char* kLevel1 = "0123456789abcdef0123456789abcd02";
constexpr const char* kLevel2 = "0123456789abcdef0123456789abcd03";

class SkinConfigs : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so a test may change either config without
    // touching the next one.
    void SetUp() override {
        TestSupport::RegisterTypes(&Geartide::RegisterSkinTypes);
        // Skin() supplies the id, the view, an enabled flag and a passive income of 10. The cowboy
        // alone gets the further fields, while "main" keeps to the four basic ones.
        nlohmann::json cowboy = Skin("cowboy", 100);
        cowboy["_rarity"] = 2;
        cowboy["_description"] = "Yee-haw";
        cowboy["_bonus"] = {{"_statType", "Movement_Speed"}, {"_value", 5}};
        // The look-up edge cases are laid into this data. View 6 is worn by both mech_a and
        // mech_c, so a search by view has two candidates. The Mechanic list holds 1005, which no
        // agent skin wears, the Admin list is present but empty, and Customer has no list at all.
        skins.FromJson({
            {"_defaultSkin", "main"},
            {"_characterSkins", Dictionary({{"main", Skin("main", 0)}, {"cowboy", cowboy}})},
            {"_agentsSkins",
             Dictionary({{"mech_a", {{"_id", "mech_a"}, {"_agentType", "Mechanic"}, {"_viewId", 6}}},
                         {"mech_b", {{"_id", "mech_b"}, {"_agentType", "Mechanic"}, {"_viewId", 7}}},
                         {"mech_c", {{"_id", "mech_c"}, {"_agentType", "Mechanic"}, {"_viewId", 6}}}})},
            {"_availableSkins", Dictionary({{"Mechanic", {6, 7, 1005}}, {"Admin", nlohmann::json::array()}})},
            {"_visitorsSkins", Dictionary({{"VIPVisitor", {11, 200}}})},
            {"_skinsTriggers", Dictionary({{"cowboy",
                                            {{"Id", "cowboy"},
                                             {"UnlockType", 1},
                                             {"EventParams", {{{"EventType", "PlayerLevel"}, {"Param1", ">="}, {"Param2", "3"}}}}}}})},
        });
        // View 0 has only a plain view config, and views 6 and 7 have only progressions, so a test
        // can tell which table a look-up used. View 7 leaves out its references and so has a
        // progression with no levels.
        views.FromJson({
            {"_viewConfigs", Dictionary({{0, {{"_isMale", true}, {"_assetReference", kMainView}}}})},
            {"_skinProgressions",
             Dictionary({{6, {{"_isMale", true}, {"_references", {kLevel0, kLevel1, kLevel2}}}}, {7, {{"_isMale", true}}}})},
            {"_maleController", "Animation/Male"},
            {"_femaleController", "Animation/Female"},
        });
    }

    SkinsConfig skins;
    SkinsViewConfig views;
};

// "main" is stored before "cowboy", the reverse of alphabetical order, so a container that sorted
// its keys would fail here.
TEST_F(SkinConfigs, PlayerSkinsKeepTheirStoredOrderAndFields) {
    EXPECT_EQ(skins.DefaultSkin(), "main");
    ASSERT_EQ(skins.CharacterSkins().Keys(), (std::vector<std::string>{"main", "cowboy"}));
    const auto* cowboy = skins.FindConfig("cowboy");
    ASSERT_NE(cowboy, nullptr);
    EXPECT_EQ(cowboy->SkinId(), "cowboy");
    EXPECT_EQ(cowboy->ViewId(), SkinViewId::Man_Cowboy);
    EXPECT_TRUE(cowboy->IsEnabled());
    // The income of 10 and the enabled flag come from Skin(), not from the fields added in SetUp.
    EXPECT_FLOAT_EQ(cowboy->PassiveIncome(), 10);
    EXPECT_EQ(cowboy->Rarity(), Geartide::SkinRarity::Epic);
    EXPECT_EQ(cowboy->Description(), "Yee-haw");
    EXPECT_FLOAT_EQ(cowboy->Bonus().Value(), 5);
    // An unknown skin id gives null, not an exception, so callers have to check the pointer.
    EXPECT_EQ(skins.FindConfig("pirate"), nullptr);

    const auto& trigger = skins.SkinsTriggersConfigs().Item("cowboy");
    EXPECT_EQ(trigger.UnlockType, Geartide::Triggers::UnlockType::AllTriggers);
    ASSERT_EQ(trigger.EventParams.size(), 1u);
    // The parameter stays text although it reads as a number.
    EXPECT_EQ(trigger.EventParams[0].Param2, "3");
}

// The two overloads search differently: a string is matched against the dictionary's key, a view
// against each skin's own view id. For view 6 both mech_a and mech_c match, and the first stored,
// mech_a, is returned. A miss gives null in both.
TEST_F(SkinConfigs, AgentSkinsAreFoundByKeyOrByTheFirstOneWearingTheView) {
    ASSERT_NE(skins.GetAgentSkin("mech_b"), nullptr);
    EXPECT_EQ(skins.GetAgentSkin("mech_b")->ViewId(), SkinViewId::Man_Mechanic_2);
    EXPECT_EQ(skins.GetAgentSkin("nobody"), nullptr);
    ASSERT_NE(skins.GetAgentSkin(SkinViewId::Man_Mechanic_1), nullptr);
    EXPECT_EQ(skins.GetAgentSkin(SkinViewId::Man_Mechanic_1)->Id(), "mech_a");
    EXPECT_EQ(skins.GetAgentSkin(SkinViewId::Girl_Main), nullptr);
}

TEST_F(SkinConfigs, AgentAndVisitorViewsAreDrawnFromTheKindsList) {
    // A fixed seed gives the same draws on each run, so the result doesn't depend on chance.
    Engine::Random::InitState(7);
    std::set<SkinViewId> drawn, vip;
    // Sixty draws from lists of three and two members leave ample room for each member to turn up.
    // The sets drop repeats, so comparing them whole catches a member that is never drawn as well
    // as one from outside the list.
    for (int i = 0; i < 60; ++i) {
        drawn.insert(skins.GetAgentViewId(AgentType::Mechanic));
        vip.insert(skins.GetVisitorSkin(VisitorType::VIPVisitor));
    }
    EXPECT_EQ(drawn, (std::set<SkinViewId>{SkinViewId::Man_Mechanic_1, SkinViewId::Man_Mechanic_2, SkinViewId::Girl_Mechanic_3}));
    EXPECT_EQ(vip, (std::set<SkinViewId>{SkinViewId::VIP_Client, SkinViewId::VIP_Headliner}));
    // A kind without a list has no view; an empty list gives the first member.
    EXPECT_EQ(skins.GetAgentViewId(AgentType::Customer), SkinViewId::Undefined);
    EXPECT_EQ(skins.GetAgentViewId(AgentType::Admin), SkinViewId::Man_Main);
    // Visitors differ from agents here: a visitor kind without a list throws, where an agent kind
    // without one gives Undefined.
    EXPECT_THROW(skins.GetVisitorSkin(VisitorType::None), Brannock::KeyNotFoundException);
}

TEST_F(SkinConfigs, ViewReferencesAndLevelProgressionsClampTheLevel) {
    EXPECT_EQ(views.MaleController(), "Animation/Male");
    EXPECT_EQ(views.FemaleController(), "Animation/Female");
    ASSERT_NE(views.GetViewConfig(SkinViewId::Man_Main), nullptr);
    EXPECT_TRUE(views.GetViewConfig(SkinViewId::Man_Main)->IsMale());
    ASSERT_NE(views.GetSkinReference(SkinViewId::Man_Main), nullptr);
    EXPECT_EQ(views.GetSkinReference(SkinViewId::Man_Main)->AssetGUID(), kMainView);
    // Girl_Main is in neither table, and both look-ups answer null.
    EXPECT_EQ(views.GetSkinReference(SkinViewId::Girl_Main), nullptr);
    EXPECT_EQ(views.GetViewConfig(SkinViewId::Girl_Main), nullptr);

    struct Case {
        int level;
        const char* guid;
    };
    // Levels below zero take the first reference and levels past the end take the last: with three
    // references, -3 becomes 0 and 9 becomes 2.
    for (const Case& c : {Case{-3, kLevel0}, Case{0, kLevel0}, Case{1, kLevel1}, Case{2, kLevel2}, Case{9, kLevel2}}) {
        const auto* reference = views.GetSkinReference(SkinViewId::Man_Mechanic_1, c.level);
        ASSERT_NE(reference, nullptr) << c.level;
        EXPECT_EQ(reference->AssetGUID(), c.guid) << c.level;
    }
    // Man_Main has a view config but no progression. The overload with a level doesn't fall back
    // to the plain reference, it returns null.
    EXPECT_EQ(views.GetSkinReference(SkinViewId::Man_Main, 0), nullptr);
    // Man_Mechanic_2 does have a progression, but an empty one, so clamping has no valid index to
    // land on. This case throws, unlike a missing progression, and a caller that only checks for
    // null doesn't cover it.
    EXPECT_THROW(views.GetSkinReference(SkinViewId::Man_Mechanic_2, 0), std::out_of_range);
}

}  // namespace
