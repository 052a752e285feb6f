/*
 * Sets up a world in which a repair bay can be bought, upgraded and given a look, with generated
 * templates, configs and an unlock graph. BayTest fills in its base's hooks for configs and
 * content, then adds the systems in SetUp. A test adds a bay with AddBay, fills its pad with Pay,
 * which sets off the graph and the upgrade, and picks a look with Take; Save writes bought levels
 * straight into the data instead. The ids of bay, pads and looks have to agree between the
 * configs, the graph, the content and MakeBay.
 */
#pragma once

// The repair bays' fixture: a world with the systems a bay's upgrade goes through, bays built like
// the location's, their looks and tiers, and the design-choice popup over the shipped templates.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Application.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Core/AgentsInteractables/AssistantsInteractableActor.h"
#include "Scripts/Core/AgentsInteractables/IRoutableBox.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Boxes/BoxesAreaActor.h"
#include "Scripts/Core/Boxes/ChoosePopup.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkSystem.h"
#include "Scripts/Core/Systems/UpdateSystem/UpdateSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Triggers/TriggerSystem.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Popup/ChooseItem/BaseChooseItemView.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "World/EngineEventsListener.h"
#include "support/PlayerTestSupport.h"

namespace BoxTests {

using Geartide::BoxContainerActor;
using Geartide::CarBox;

constexpr const char* kMarkerConfigs = "c0000000000000000000000000000010";
constexpr const char* kLocationAssets = "c0000000000000000000000000000011";
constexpr const char* kLocked = "d0000000000000000000000000000001";
constexpr const char* kInitial = "d0000000000000000000000000000002";
// The position in the list is the look's index: entry 1 here is registered as the asset "L2 1",
// and the lists for both levels have three entries because AddContent loops over three.
const std::vector<std::string> kLevel2 = {"d0000000000000000000000000000020", "d0000000000000000000000000000021",
                                          "d0000000000000000000000000000022"};
const std::vector<std::string> kLevel3 = {"d0000000000000000000000000000030", "d0000000000000000000000000000031",
                                          "d0000000000000000000000000000032"};

// Pad_Bay's levels show from the start; the bay's level N is unlocked by Pad_Bay filled at level N.
constexpr const char* Graph = R"(
InitialNodes: [{ID: start}]
MarkerNodes:
  - {ID: m1, MarkerId: Pad_Bay, Level: 1, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: start, PortId: Out}]}}}
  - {ID: m2, MarkerId: Pad_Bay, Level: 2, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: start, PortId: Out}]}}}
  - {ID: m3, MarkerId: Pad_Bay, Level: 3, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: start, PortId: Out}]}}}
BoxNodes:
  - {ID: b1, ContentId: Bay 1, Level: 1, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: m1, PortId: Out}]}}}
  - {ID: b2, ContentId: Bay 1, Level: 2, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: m2, PortId: Out}]}}}
  - {ID: b3, ContentId: Bay 1, Level: 3, Ports: {Trigger: {ID: Trigger, Links: [{NodeId: m3, PortId: Out}]}}}
)";

// A look with a gate, a 4-wide collider, a sign place and, when asked, a staff spot.
inline nlohmann::json Look(const std::string& name, bool withSpot = false) {
    nlohmann::json look{{"name", name},
                        {"components",
                         {{{"type", "BoxCollider"}, {"fields", {{"size", {4, 2, 6}}}}},
                          {{"type", "CarBox"},
                           {"fields",
                            {{"_gateView", {{"ref", "Gate"}}},
                             {"_collider", {{"ref", ""}, {"component", "BoxCollider"}}},
                             {"_repairSign", {{"ref", "SignPlace"}}}}}}}},
                        {"children", {{{"name", "Gate"}}, {{"name", "SignPlace"}, {"position", {0, 3, 0}}}}}};
    if (withSpot) {
        // Index 1 is the CarBox component in the list above, so reordering the components would
        // put the spot's reference on the wrong one.
        look["components"][1]["fields"]["_interactables"] = {
            {{"ref", "Spot"}, {"component", "AssistantsInteractableActor"}}};
        look["children"].push_back({{"name", "Spot"}, {"components", {{{"type", "AssistantsInteractableActor"}}}}});
    }
    return look;
}

// Tier t costs 5 (t + 1) gems; its grade g grants 100 (t + 1) + 10 g experience and t + g + 1 tips.
inline nlohmann::json Tier(int t) {
    // For example, Tier(1) costs 10 gems, and its grade 2 grants 220 experience and 4 tips. Over
    // the tiers 0 to 2 all nine experience amounts differ, so an amount tells tier and grade; the
    // tips repeat.
    nlohmann::json tier{{"_price", {{"_currency", "Gems"}, {"_amount", 5 * (t + 1)}}}};
    for (int g = 0; g < 3; ++g)
        tier["_grade" + std::to_string(g)] = {{"_experienceForPurchase", 100 * (t + 1) + 10 * g}, {"_tipsAmount", t + g + 1}};
    return tier;
}

// The rewarded adverts: each one is watched to the end at once.
class Ads : public Geartide::Ads::AdsService {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    // Notes the placement and hands back an already completed success, so no frames have to pass
    // for an advert.
    Engine::Task<bool> ShowRewardWithMessage(Geartide::Ads::RewardAdsPlacement placement, Engine::Transform*) override {
        placements.push_back(placement);
        return Engine::Task<bool>::FromResult(true);
    }
    // The placements asked for, in order, for tests to check which adverts were shown.
    std::vector<Geartide::Ads::RewardAdsPlacement> placements;
};

// What the design-choice popup needs of the shipped content: its window and the holders that list
// it, the cards', lines' and header's templates in the UI pool, and the atlases of their sprites.
inline void CopyPopupContent(const std::filesystem::path& to) {
    const std::filesystem::path from = GEARTIDE_CONTENT_DIR;
    const auto copy = [&](const std::string& path) {
        // copy_file doesn't create folders, so the parents are made first. Without the overwrite
        // option it would fail on a file that is already there.
        std::filesystem::create_directories((to / path).parent_path());
        std::filesystem::copy_file(from / path, to / path, std::filesystem::copy_options::overwrite_existing);
    };
    copy("UI/WindowsHolders.json");
    copy("UI/Windows/ChoosePopup.json");
    // Looks at the folder's direct entries only and expects plain files, since copy_file doesn't
    // take a directory.
    for (const auto& entry : std::filesystem::directory_iterator(from / "Resources/Atlases"))
        copy("Resources/Atlases/" + entry.path().filename().string());
    nlohmann::json items = nlohmann::json::array();
    // Copies a template and lists it in one go, so the pool's list can't name a template that
    // wasn't copied. Each is listed with a count of 1.
    const auto pool = [&](const std::string& key, const std::string& file) {
        copy("Templates/Pool/UIPool/" + file + ".json");
        items.push_back({{"Key", key}, {"Value", {{"Count", 1}, {"Template", "Templates/Pool/UIPool/" + file}}}});
    };
    pool("LevelUpView", "LevelUpView");
    // Key and file name are kept apart because they differ: the key "ChooseItemView [Premium with
    // gems]" goes with the file "ChooseItemView_Premium_with_gems".
    for (const auto& [kind, file] : {std::pair<std::string, std::string>{"Common", "Common"}, {"Premium", "Premium"},
                                    {"Premium with gems", "Premium_with_gems"}}) {
        pool("ChooseItemView [" + kind + "]", "ChooseItemView_" + file);
        pool("UpgradeRewardItemView [" + kind + "]", "UpgradeRewardItemView_" + file);
    }
    std::filesystem::create_directories(to / "Resources/ObjectPool");
    // Written when all entries are gathered; the temporary stream closes the file at the end of
    // the statement. SetUp initialises the UI pool later, and the list has to be there by then.
    std::ofstream(to / "Resources/ObjectPool/UIPool.json") << nlohmann::json{{"Items", {{"_dictionary", items}}}}.dump(2);
}

// A pad's show at once and a hide over a few frames, during which the filled pad stays triggered.
class PadAnimation : public Geartide::BaseUIAnimation {
    ENGINE_COMPONENT(PadAnimation)
public:
    PadAnimation() = default;
    PadAnimation(const PadAnimation&) = default;
    void Show() override {}
    void Hide() override {}
    Engine::Task<void> DoShow(float) override { co_return; }
    // The five frames give Pay time to see the pad as triggered right after the player has
    // finished with it.
    Engine::Task<void> DoHide(float) override { co_await Engine::Tasks::DelayFrame(5); }
};

// A parked car without a spawn point that does nothing when its client arrives and counts its
// finish effects, so a test can tell how often they were played.
class Car : public Geartide::IParkedCar {
public:
    Engine::Transform* SpawnPoint() const override { return nullptr; }
    void OnClientReachedCar() override {}
    float Length() const override { return 4; }
    void PlayFinishVfx() override { ++finishEffects; }
    int finishEffects = 0;
};

class BayTest : public CharacterTests::PlayerTest {
protected:
    void ServeConfigs() override {
        PlayerTest::ServeConfigs();
        nlohmann::json levels = nlohmann::json::array();
        // Three levels with empty price lists, to match the three pad levels in the graph; no
        // currency has to be given out before a pad is filled.
        for (int i = 0; i < 3; ++i) levels.push_back({{"_prices", nlohmann::json::array()}});
        ServeConfig(kMarkerConfigs, "MarkerConfigs",
                    {{"_markersConfig", CharacterTests::Pairs({{"Pad_Bay", {{"_id", "Pad_Bay"}, {"_levels", levels}}}})},
                     {"_decorTierConfigs", {Tier(0), Tier(1), Tier(2)}}},
                    true);
        // Levels 2 and 3 offer three variants each. Level 1 has no entry of its own, and the
        // locked and initial looks are given separately. Only the left side is configured, so
        // MakeBay makes left bays.
        nlohmann::json left{{"_lockedVariant", kLocked},
                            {"_initialVariant", kInitial},
                            {"_levelBoxes", CharacterTests::Pairs({{2, {{"_variants", kLevel2}}}, {3, {{"_variants", kLevel3}}}})}};
        ServeConfig(kLocationAssets, "LocationAssetsConfig", {{"_boxes", CharacterTests::Pairs({{"Left", left}})}}, true);
    }
    void AddContent() override {
        PlayerTest::AddContent();
        // The flag is read here, while the content is being built, so a test has to set it before
        // SetUp; a later change has no effect. The staff spot goes into the initial look only.
        std::map<std::string, nlohmann::json> looks{{"Locked", Look("Locked")}, {"Initial", Look("Initial", spotInLooks)}};
        std::vector<std::pair<std::string, std::string>> ids{{"Locked", kLocked}, {"Initial", kInitial}};
        for (int i = 0; i < 3; ++i) {
            // Pairs names with ids: level 3 and i = 2 give the look "L3 2" the last id of kLevel3.
            // The config lists the same ids, which ties its variants to these templates.
            for (auto [level, guids] : {std::pair{2, &kLevel2}, std::pair{3, &kLevel3}}) {
                const std::string name = "L" + std::to_string(level) + " " + std::to_string(i);
                looks[name] = Look(name);
                ids.emplace_back(name, (*guids)[static_cast<std::size_t>(i)]);
            }
        }
        content.AddLocalBundle("bay-looks", looks);
        for (const auto& [name, guid] : ids) content.AddAsset("Looks/" + name, "Template", "bay-looks", name, guid);
        // The bay's two sounds, without clips.
        nlohmann::json sounds{{"Groups", {{{"Name", "Gameplay"}}}}, {"SoundsList", nlohmann::json::array()}};
        for (int id : {static_cast<int>(Brannock::Gameplay_RepairBox_New), static_cast<int>(Brannock::Gameplay_RepairBox_LevelUp)})
            sounds["SoundsList"].push_back({{"Group", {{"Name", "Gameplay"}}}, {"Clip", "Audio/None"}, {"Id", id}});
        content.WriteResource("Sounds", sounds);
        content.WriteResource("Audio/None", {{"length", 1.0}});
        CopyPopupContent(content.Path());
        // The storage names the graph by a path under Resources, where the graph is written below;
        // the two paths have to stay the same.
        content.WriteResource("ConfigAssets/TriggerStorage", nlohmann::json::parse(R"({"_configAsset": "ConfigGraph/Bays.yaml"})"));
        std::filesystem::create_directories(content.Path() / "Resources" / "ConfigGraph");
        std::ofstream(content.Path() / "Resources" / "ConfigGraph" / "Bays.yaml") << Graph;
    }
    void SetUp() override {
        PlayerTest::SetUp();
        Brannock::EngineEventsListener::CreateInstance();
        Brannock::SoundResources::AutoInit();
        // The fixture's own Ads object is registered under the service's base type, so code that
        // asks for the adverts service gets it. The fixture keeps ownership.
        Geartide::Tools::Services::RegisterServiceAs<Geartide::Ads::AdsService>(ads);
        Brannock::ObjectPool::UIPool::Instance().InitPool();
        // The instantiated holders give the popup manager its Holder, which the assertion below
        // checks; the design choice opens through that manager.
        auto holders = Engine::Template::Load("UI/WindowsHolders");
        ASSERT_NE(holders, nullptr);
        holders->Instantiate(nullptr, false);
        ASSERT_NE(Geartide::PopupManager::Instance().Holder(), nullptr);
        // The event belongs to the Popup class and not to this world, and the handler captures the
        // fixture, so TearDown has to drop the subscription. Popups of other kinds aren't counted.
        popupOpened = Geartide::Popup::OpenStarted.Subscribe([this](Geartide::Popup* popup) {
            if (dynamic_cast<Geartide::ChoosePopup*>(popup)) ++opened;
        });
        world.AddSystem<Geartide::UpdateSystem>();
        world.AddSystem<Geartide::Triggers::TriggerSystem>()->Load();
        world.AddSystem<Geartide::MarkerSystem>();
        world.AddSystem<Geartide::Core::Systems::CameraSystem::CameraWorkSystem>();
        boxes = world.AddSystem<Geartide::BoxSystem>();
        // Subscribed before a test can add a bay, so the first bay is counted too.
        boxes->BoxPrepared.Subscribe([this](Geartide::IBoxContainer*) { ++prepared; });
    }
    // The pads' triggers leave the world while it is still there.
    void TearDown() override {
        popupOpened.Reset();
        for (auto& bay : bays) {
            if (!bay) continue;
            // Both markers are disposed before their bay, and the bays before the world.
            bay->Marker()->Dispose();
            bay->PremiumMarker()->Dispose();
            bay->Dispose();
        }
        world.Dispose();
    }

    // A left bay with its body, pads and points, added to the world; only "Bay 1" has levels to
    // unlock.
    BoxContainerActor* AddBay(const std::string& id = "Bay 1") {
        BoxContainerActor* bay = MakeBay(id);
        auto added = world.AddActor(bay);
        // A join that doesn't finish is reported as a failure, but the bay is returned all the
        // same and the test goes on.
        EXPECT_TRUE(Finish(added));
        return bay;
    }
    BoxContainerActor* MakeBay(const std::string& id) {
        using namespace Geartide;
        auto* root = Engine::SceneObject::Create("Bay");
        // Builds the bay without adding it to the world, which leaves a test room to change it
        // first; AddBay does both.
        auto* bay = root->AddComponent<BoxContainerActor>();
        bay->SetAssetType(AssetType::Left);
        auto* body = Engine::SceneObject::Create("Body", root->GetTransform())->AddComponent<BoxActor>();
        body->SetId(id);
        body->SetRepairSign(Engine::SceneObject::Create("Sign", body->GetTransform())->GetTransform());
        bay->SetBoxActor(body);
        auto* pad = Engine::SceneObject::Create("Pad", root->GetTransform())->AddComponent<PurchasableMarkerActor>();
        // "Bay 1" gets the pad that the graph and the marker config know. Another id, such as "Bay
        // 2", gets "Pad_Bay 2", which appears in neither, so nothing unlocks its levels.
        pad->SetId(id == "Bay 1" ? "Pad_Bay" : "Pad_" + id);
        pad->SetAnimation(pad->GetSceneObject()->AddComponent<PadAnimation>());
        auto* premium = Engine::SceneObject::Create("Premium", root->GetTransform())->AddComponent<PremiumMarkerActor>();
        premium->SetId("Premium_" + id);
        bay->SetMarkers(pad, premium);
        bay->SetPoints(Engine::SceneObject::Create("Spawn", root->GetTransform())->GetTransform(),
                       Engine::SceneObject::Create("Look", root->GetTransform())->GetTransform());
        // Remembered so that TearDown can dispose the bay, including one that never joined the
        // world.
        bays.emplace_back(bay);
        return bay;
    }
    // Saved as bought up to the level, with the looks of levels 2 and up.
    void Save(int level, std::vector<int> looks, const std::string& id = "Bay 1") {
        // Levels are saved in rising order, as if bought one by one. Save(3, {1, 2}) stores look 0
        // for level 1, look 1 for level 2 and look 2 for level 3. The list needs at least level -
        // 1 entries, as the index isn't checked.
        for (int l = 1; l <= level; ++l)
            data.Core()->OnBoxUpgraded(id, l, l >= 2 ? looks[static_cast<std::size_t>(l - 2)] : 0);
    }
    // Reads the record of "Bay 1" whichever bay a test has added or saved, and Looks does the same
    // through it.
    const Geartide::Data::BoxData& Record() { return data.Core()->GetData<Geartide::Data::BoxData>("Bay 1"); }
    std::vector<int> Looks() {
        std::vector<int> looks;
        for (const auto& look : Record().AssetIndexes) looks.push_back(static_cast<int>(look));
        return looks;
    }
    // The player fills the bay's pad; the upgrade starts on a later fixed step.
    void Pay(BoxContainerActor* bay) {
        // Each step waits for the one before: the pad shows, is filled, the graph passes the
        // trigger on to the bay, and the upgrade begins. A failed assertion leaves only this
        // helper, not the calling test.
        ASSERT_NE(bay->NextLevelTrigger(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return bay->Marker()->IsShown(); }));
        bay->Marker()->OnInteractFinished();
        ASSERT_TRUE(bay->Marker()->IsTriggered());
        ASSERT_TRUE(RunUntil([&] { return bay->NextLevelTrigger()->IsTriggered(); }));
        ASSERT_TRUE(RunUntil([&] { return bay->IsInUpgrade(); }));
    }
    static CarBox* View(BoxContainerActor* bay) { return bay->GetBoxActor()->View(); }
    // The look's asset name.
    static std::string LookName(BoxContainerActor* bay) {
        std::string name = View(bay)->GetSceneObject()->Name();
        // Instances carry a suffix, so "L2 1(Clone)" becomes "L2 1". Without the suffix find gives
        // npos and the whole name is kept.
        return name.substr(0, name.find("(Clone)"));
    }
    // The gate's vertical scale, by which a test can follow its movement. The bay must already
    // have a view.
    static float GateY(BoxContainerActor* bay) { return View(bay)->GateView()->LocalScale().y; }
    // Seconds(0.5) runs 31 frames of a sixtieth: the extra one makes up for the fraction lost in
    // the cast.
    void Seconds(float seconds) { host->RunFrames(static_cast<int>(seconds * 60) + 1, 1.0f / 60); }

    // The design-choice popup while it is open and shown; null otherwise.
    Geartide::ChoosePopup* Popup() const {
        auto* popup = Geartide::PopupManager::GetPopup<Geartide::ChoosePopup>();
        // A popup without views has no cards to take yet, so it counts as not shown and Take keeps
        // waiting.
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && !popup->Views().empty() ? popup : nullptr;
    }
    bool PopupShown() const { return Popup() != nullptr; }
    // Takes card `index` of the open popup with its get button (the premium card by an advert).
    void Take(int index) {
        ASSERT_TRUE(RunUntil([&] { return PopupShown(); }));
        // An index beyond the cards throws from at, and a card that is already gone fails the
        // assertion below.
        auto* card = Popup()->Views().at(static_cast<std::size_t>(index)).Get();
        ASSERT_NE(card, nullptr);
        card->GetButton()->OnClick();
    }

    std::vector<Engine::Ref<BoxContainerActor>> bays;
    bool spotInLooks = false;
    Ads ads;
    // Openings of the design-choice popup since SetUp; it goes on counting when the popup closes
    // and opens again.
    int opened = 0;
    Engine::ScopedSubscription popupOpened;
    Geartide::BoxSystem* boxes = nullptr;
    // How many times the box system has reported a prepared bay, over all bays of the test.
    int prepared = 0;
};

}  // namespace BoxTests
