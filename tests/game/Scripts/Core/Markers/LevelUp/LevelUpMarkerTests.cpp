// The level-up sign in a running world with the trigger system over a small progression graph and
// the shipped tooltip pool.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/Template.h"
#include "Scripts/Core/Markers/LevelUp/LevelUpMarker.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "game/Scripts/Core/Tooltips/TooltipTestSupport.h"
#include "support/TempFolder.h"

namespace TooltipTests {
namespace {

using Geartide::Core::Markers::LevelUpMarker;
using Geartide::PoolKeys;
using nlohmann::json;

// The shipped content with a progression graph of the test's own: every shipped entry is linked
// in, and the config assets one by one beside the graph's.
class ContentWithGraph {
public:
    // Resources and its ConfigAssets become real folders holding links, because files of the
    // test's own must be written into them. The other top entries are linked whole.
    explicit ContentWithGraph(const std::string& yaml) {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(GEARTIDE_SOURCE_DIR) / "content";
        for (const auto& top : fs::directory_iterator(shipped)) {
            const fs::path mine = folder.Path() / top.path().filename();
            if (top.path().filename() != "Resources") {
                fs::create_directory_symlink(top.path(), mine);
                continue;
            }
            for (const auto& entry : fs::directory_iterator(top.path())) {
                // The graph and the asset naming it are the test's own, written below: links to the
                // shipped ones would be written through.
                if (entry.path().filename() == "ConfigGraph") continue;
                if (entry.path().filename() != "ConfigAssets") {
                    // A link needs its parent folder to exist. Asking again on later rounds does
                    // nothing.
                    fs::create_directories(mine);
                    fs::create_symlink(entry.path(), mine / entry.path().filename());
                    continue;
                }
                for (const auto& asset : fs::directory_iterator(entry.path())) {
                    fs::create_directories(mine / "ConfigAssets");
                    // Left out so that the write below creates a new file in its place.
                    if (asset.path().filename() == "TriggerStorage.json") continue;
                    fs::create_symlink(asset.path(), mine / "ConfigAssets" / asset.path().filename());
                }
            }
        }
        // The asset names the graph by its path inside Resources, so this value and the file
        // written next have to agree.
        folder.WriteResource("ConfigAssets/TriggerStorage", R"({"_configAsset": "ConfigGraph/Test.yaml"})");
        folder.Write("Resources/ConfigGraph/Test.yaml", yaml);
    }

    TestSupport::TempFolder folder{"level-up-content"};
};

const ContentWithGraph& Content() {
    // Built on the first call and then shared by the tests of this process, which only read it.
    // Its single level-up node is for level 5, so a sign for any other level finds none.
    static const ContentWithGraph content(R"(
InitialNodes: [{ID: start}]
LevelUpNodes:
  - {ID: level-5, Level: 5}
)");
    return content;
}

// The component key is added only when one is named: Ref("Point") gives {"ref": "Point"}, while
// Ref("Number", "MultiText") holds both keys.
json Ref(const std::string& path, const std::string& component = "") {
    json r{{"ref", path}};
    if (!component.empty()) r["component"] = component;
    return r;
}

// A sign as the station's scene holds one: its number, its show animation, a tooltip zone and the
// point the tooltip hangs from.
json Sign(int level) {
    // In these brace lists, a list whose elements are all pairs starting with a string becomes a
    // JSON object and any other an array, so {100, 100} stays an array. Paths in references start
    // at the sign itself, which is why the label inside Number is written as "Number/Face".
    const json rect{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {100, 100}}}}};
    return {{"name", "Sign " + std::to_string(level)},
            {"components",
             {rect,
              {{"type", "ScaleAnimation"}, {"fields", {{"_hideParams", {{"_scale", 0}, {"_duration", 0.2}}}}}},
              {{"type", "LevelUpMarker"},
               {"fields",
                {{"_id", level},
                 {"_animation", Ref("", "ScaleAnimation")},
                 {"_level", Ref("Number", "MultiText")},
                 {"_tooltipTrigger", Ref("Zone", "TooltipTrigger")},
                 {"_tooltipContainer", Ref("Point")}}}}}},
            {"children",
             {{{"name", "Number"},
               {"components", {rect, {{"type", "MultiText"}, {"fields", {{"_foregroundTexts", {Ref("Number/Face", "TextLabel")}}}}}}},
               {"children", {{{"name", "Face"}, {"components", {rect, {{"type", "TextLabel"}}}}}}}},
              {{"name", "Zone"}, {"components", {{{"type", "BoxCollider"}}, {{"type", "TooltipTrigger"}}}}},
              {{"name", "Point"}}}}};
}

class LevelUpMarkerTest : public TooltipWorldTest {
protected:
    LevelUpMarkerTest() : TooltipWorldTest(Content().folder.ContentOptions()) {}

    void SetUp() override {
        TooltipWorldTest::SetUp();
        // The base class creates the world first. The graph is loaded before any sign is placed,
        // because a sign looks up its node while it is being added.
        world->AddSystem<Geartide::Triggers::TriggerSystem>()->Load();
    }
    void TearDown() override {
        // The signs go while the world they were added to still stands.
        for (auto* sign : signs) sign->Dispose();
        TooltipWorldTest::TearDown();
    }

    // Waits for the sign to be added, so its trigger and any error it logged can be read as soon
    // as this returns. The sign is remembered for TearDown.
    LevelUpMarker* Place(int level) {
        auto* object = Engine::Template::FromJson(Sign(level)).Instantiate();
        auto* sign = object->GetComponent<LevelUpMarker>();
        world->AddActor(sign).Result();
        signs.push_back(sign);
        return sign;
    }
    // Reads the object's own active flag and not its scale, so a sign still shrinking counts as
    // visible.
    static bool Visible(const LevelUpMarker& sign) { return sign.GetSceneObject()->ActiveSelf(); }
    static std::string Number(const LevelUpMarker& sign) {
        return sign.GetTransform()->Find("Number")->GetComponent<Geartide::MultiText>()->Value();
    }
    static Geartide::Core::Tooltips::TooltipTrigger& ZoneOf(const LevelUpMarker& sign) {
        return *sign.GetTransform()->Find("Zone")->GetComponent<Geartide::Core::Tooltips::TooltipTrigger>();
    }

    std::vector<LevelUpMarker*> signs;
};

TEST_F(LevelUpMarkerTest, ASignShowsItsLevelWhileThePlayerIsBelowItAndHidesForGoodOnceHeReachesIt) {
    Wallet().SetLevel(3);
    LevelUpMarker* sign = Place(5);
    Settle();
    EXPECT_TRUE(Visible(*sign));
    EXPECT_EQ(Number(*sign), "5");
    EXPECT_EQ(sign->GetTransform()->LocalScale(), glm::vec3(1));

    Wallet().SetLevel(5);
    // One frame is enough for the trigger to notice the level; the sign's hiding takes longer and
    // is waited for separately.
    host.RunFrames(1);
    EXPECT_TRUE(sign->LevelUpTrigger()->IsTriggered());
    Settle();
    EXPECT_FALSE(Visible(*sign));
    // Falling back below the sign's level must not bring it back.
    Wallet().SetLevel(4);
    Settle();
    EXPECT_FALSE(Visible(*sign));
}

TEST_F(LevelUpMarkerTest, ASignForALevelWithoutANodeOrOneAlreadyReachedStaysHidden) {
    Wallet().SetLevel(6);
    // Two ways to stay hidden: level 5 has a node but the player is already at 6, and level 7 has
    // no node, which logs an error and leaves the sign without a trigger.
    LevelUpMarker* reached = Place(5);
    LevelUpMarker* unknown = Place(7);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Level up node for level 7 not found!"));
    EXPECT_EQ(unknown->LevelUpTrigger(), nullptr);
    Settle();
    EXPECT_FALSE(Visible(*reached));
    EXPECT_FALSE(Visible(*unknown));
}

TEST_F(LevelUpMarkerTest, TheTooltipTellsTheLevelAndComingBackBeforeItHasHiddenShowsTheSameView) {
    LevelUpMarker* sign = Place(5);
    Settle();
    ZoneOf(*sign).Activate();
    Settle();
    auto* tooltip = sign->Tooltip();
    ASSERT_NE(tooltip, nullptr);
    // Counted while the tooltip is out of the pool. If 2 are parked now, reopening the same view
    // must leave 2, and closing it for good must make it 3.
    const std::size_t parked = Parked(PoolKeys::LevelUpTooltip);
    EXPECT_EQ(tooltip->GetTransform()->Parent(), sign->GetTransform()->Find("Point"));
    std::vector<std::string> texts;
    for (auto* text : tooltip->GetComponentsInChildren<Geartide::MultiText>(true)) texts.push_back(text->Value());
    EXPECT_EQ(texts, (std::vector<std::string>{"5", "REACH LEVEL 5 TO UNLOCK"}));

    ZoneOf(*sign).Deactivate();
    // Two frames of 0.05 make 0.1 seconds, short enough that the tooltip is still on its way out
    // when the zone is activated again.
    host.RunFrames(2, 0.05f);
    ZoneOf(*sign).Activate();
    Settle();
    EXPECT_EQ(sign->Tooltip(), tooltip);
    EXPECT_EQ(Parked(PoolKeys::LevelUpTooltip), parked);

    // Reaching the level closes the tooltip with the sign.
    Wallet().SetLevel(5);
    Settle();
    EXPECT_EQ(sign->Tooltip(), nullptr);
    EXPECT_EQ(Parked(PoolKeys::LevelUpTooltip), parked + 1);
}

}  // namespace
}  // namespace TooltipTests
