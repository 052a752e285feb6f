// The in-world offer pickups: where they stand, when they move, when the location brings them in,
// how a stop on one opens its offer, and what the cash case sells.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"
#include "Scripts/Core/Markers/MarkerSystem.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Offers/DynamicOffers/BucksDynamicOfferGenerator.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferMarker.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferTarget.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSpawner.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSystem.h"
#include "Scripts/Core/Offers/IOfferPopups.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "World/World.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"
#include "support/ConfigsTestSupport.h"
#include "support/TempFolder.h"

namespace DynamicOffersTests {

using namespace Geartide;
using namespace Geartide::Core::Offers;
using Type = Core::Configs::DynamicOffers::DynamicOfferType;

// The clocks act on the update after the target has been reached. With steps of 100 against 240,
// the third brings the clock to 300 and the fourth does the respawn; with steps of 10 against 60,
// the seventh acts.
constexpr float BucksSpawn = 60;
constexpr float BucksRespawn = 240;
constexpr float VehicleSpawn = 120;

nlohmann::json Offer(const std::string& type, float spawn, float respawn) {
    return {{"_type", type}, {"_spawnTime", spawn}, {"_respawnTime", respawn}, {"_hasAds", true},
            {"_hasFreeAttempt", true}, {"_price", {{"_currency", "Gems"}, {"_amount", 5}}}};
}

// What a pickup shows and sells, as the test answers it.
class ScriptedGenerator : public BaseDynamicOfferGenerator {
public:
    // The base gets nulls and an empty config, because the overrides below answer from the fields
    // and counters of this class.
    explicit ScriptedGenerator(Brannock::IWorld& world) : BaseDynamicOfferGenerator(nullptr, world, {}, nullptr) {}
    bool NeedViewUpdate() override { return changesView; }
    bool IsActive() override { return active; }
    Engine::Task<void> GenerateView() override {
        ++views;
        co_return;
    }
    Engine::Task<bool> TryApply() override {
        ++offers;
        // Each offer gets a new source, and its task stays pending until the test sets the answer,
        // which stands for an open popup. A test must answer one offer before it provokes the
        // next, since the old source is replaced.
        answer = Engine::TaskCompletionSource<bool>();
        return answer.Task();
    }
    void DestroyView() override { ++destroyed; }

    bool changesView = true;
    bool active = false;
    int views = 0, destroyed = 0, offers = 0;
    Engine::TaskCompletionSource<bool> answer;
};

// The offer popups: each bucks offer written down and answered as the test says.
class ScriptedPopups : public Tools::Service, public IOfferPopups {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    Engine::Task<bool> OpenBucks(const BucksOfferParam& param) override {
        bucks.push_back(param);
        // Answers at once, unlike the scripted generator, so accept has to be set before the offer
        // is made.
        return Engine::Task<bool>::FromResult(accept);
    }
    Engine::Task<bool> OpenSpeedUp(const VehicleOfferParam&) override { return Engine::Task<bool>::FromResult(false); }
    Engine::Task<bool> OpenVipClient(const VisitorOfferParam&) override { return Engine::Task<bool>::FromResult(false); }
    std::vector<BucksOfferParam> bucks;
    bool accept = false;
};

class DynamicOffersTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.BootEmpty();
        Configs::RegisterConfigTypes();
        configs.Serve("dynamic", "Core.Configs.DynamicOffers.DynamicOffersConfig",
                      {{"_offers", {Offer("BucksOffer", BucksSpawn, BucksRespawn), Offer("VehicleOffer", VehicleSpawn, 300)}}},
                      true);
        // The hook runs between the common config and configs.Start(), so that whatever a derived
        // fixture serves is there when the configs are read.
        ServeConfigs();
        configs.Start();
    }
    virtual void ServeConfigs() {}

    void Finish(Engine::Task<void> task) {
        // If the task does not complete in time the assertion leaves this helper, so Result is
        // read from a completed task only.
        ASSERT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, 30));
        task.Result();
    }
    // A pickup of the type with its zone and view container, selling through a scripted generator.
    DynamicOfferMarker* MakeMarker(Type type, ScriptedGenerator** generator = nullptr) {
        auto* object = Engine::SceneObject::Create("Pickup");
        auto* marker = object->AddComponent<DynamicOfferMarker>();
        marker->SetType(type);
        marker->SetDetector(Engine::SceneObject::Create("Zone", object->GetTransform())->AddComponent<TriggerDetector>());
        auto* view = Engine::SceneObject::Create("View", object->GetTransform());
        view->GetTransform()->SetLocalPosition({0, 1, 0});
        marker->SetViewContainer(view->GetTransform());
        auto scripted = std::make_unique<ScriptedGenerator>(world);
        // Taken before the move, since the marker owns the generator afterwards. The pointer is
        // good for as long as the marker keeps that generator.
        if (generator) *generator = scripted.get();
        marker->SetGenerator(std::move(scripted));
        return marker;
    }
    // Returns once the marker has fully entered the world, so its spot is chosen and its first
    // view made before the test goes on.
    DynamicOfferMarker* AddMarker(Type type, ScriptedGenerator** generator = nullptr) {
        DynamicOfferMarker* marker = MakeMarker(type, generator);
        Finish(world.AddActor(marker));
        return marker;
    }
    void AddTarget(const glm::vec3& at) {
        auto* target = Engine::SceneObject::Create("Spot")->AddComponent<DynamicOfferTarget>();
        // Set before the target joins the world. The order in which targets are added matters too,
        // because it settles ties between equally near spots.
        target->Transform()->SetPosition(at);
        Finish(world.AddActor(target));
    }
    MainCharacterController* AddPlayer(const glm::vec3& at) {
        auto* player = Engine::SceneObject::Create("Player")->AddComponent<MainCharacterController>();
        player->GetTransform()->SetPosition(at);
        Finish(world.AddActor(player));
        return player;
    }
    static glm::vec3 At(const DynamicOfferMarker* marker) { return marker->Transform()->Position(); }

    TestSupport::TempFolder folder{"dynamic-offers"};
    // Members are built in the order of declaration and the host's options come from the folder,
    // so the folder must stay above it. The reverse order on destruction also keeps the folder
    // until the host is gone.
    Engine::TestHost host{folder.DataOptions()};
    TestSupport::ScriptedConfigsService configs;
    Brannock::World world;
};

TEST_F(DynamicOffersTest, APickupTakesTheFreeSpotNearestThePlayerTheEarlierOnATieAndTheOriginWhenNoneIsFree) {
    auto* offers = world.AddSystem<DynamicOffersSystem>();
    MainCharacterController* player = AddPlayer({0, 0, 0});
    AddTarget({0, 0, 5});
    AddTarget({5, 0, 0});
    AddTarget({0, 0, -8});

    DynamicOfferMarker* bucks = AddMarker(Type::BucksOffer);
    EXPECT_EQ(At(bucks), glm::vec3(0, 0, 5)) << "two spots 5 away: the one that came first";
    EXPECT_TRUE(bucks->IsShown());
    DynamicOfferMarker* vehicle = AddMarker(Type::VehicleOffer);
    EXPECT_EQ(At(vehicle), glm::vec3(5, 0, 0)) << "the nearer spot is taken";

    player->GetTransform()->SetPosition({0, 0, 4});
    EXPECT_EQ(offers->FindClosestPosition(*bucks), glm::vec3(0, 0, 5)) << "its own spot counts as free";
    player->GetTransform()->SetPosition({1, 0, -7});
    // The spot at z -8 is about 1.4 away and the vehicle's own about 8.1. Asking moves nothing and
    // reserves nothing: the next pickup still finds this spot free.
    EXPECT_EQ(offers->FindClosestPosition(*vehicle), glm::vec3(0, 0, -8));

    DynamicOfferMarker* third = AddMarker(Type::PetOffer);
    EXPECT_EQ(At(third), glm::vec3(0, 0, -8));
    // This marker was never added to the world, so it holds no spot that could count as its own,
    // and the three spots are occupied.
    EXPECT_EQ(offers->FindClosestPosition(*MakeMarker(Type::PetOffer)), glm::vec3(0)) << "every spot taken";

    EXPECT_EQ(offers->FindOffer(Type::VehicleOffer), vehicle);
    EXPECT_EQ(offers->FindOffer(Type::None), nullptr);
}

TEST_F(DynamicOffersTest, APickupMovesOnItsTimerWithANewViewAndItsClockStandsWhileItsPopupIsOpenOrItsRideRuns) {
    auto* offers = world.AddSystem<DynamicOffersSystem>();
    MainCharacterController* player = AddPlayer({0, 0, 0});
    AddTarget({0, 0, 2});
    AddTarget({0, 0, 9});
    ScriptedGenerator* generator = nullptr;
    DynamicOfferMarker* bucks = AddMarker(Type::BucksOffer, &generator);
    ASSERT_EQ(At(bucks), glm::vec3(0, 0, 2));
    ASSERT_EQ(offers->Timer(*bucks)->TargetTime, BucksRespawn);
    EXPECT_EQ(generator->views, 1) << "made when it entered";

    // The player stops in its zone: the popup is open, and the clock waits.
    bucks->Detector()->TriggerEnter.Raise(player->GetSceneObject());
    // Entering the zone merely notes the player; the offer opens on the marker's own update.
    bucks->ManualUpdate(0.1f);
    ASSERT_TRUE(bucks->IsInUsage());
    // 500 s, more than twice the respawn time, so a clock that ran on would show.
    for (int i = 0; i < 5; ++i) offers->ManualUpdate(100);
    EXPECT_EQ(offers->Timer(*bucks)->CurrentTime, 0);
    generator->answer.SetResult(false);
    EXPECT_FALSE(bucks->IsInUsage());
    EXPECT_TRUE(bucks->IsShown()) << "declined, it stays";

    generator->active = true;
    offers->ManualUpdate(100);
    EXPECT_EQ(offers->Timer(*bucks)->CurrentTime, 0) << "what it sold still runs";
    generator->active = false;

    // The player is now 1 away from the spot at z 9 and 6 away from the pickup's present one.
    player->GetTransform()->SetPosition({0, 0, 8});
    for (int i = 0; i < 3; ++i) offers->ManualUpdate(100);
    EXPECT_EQ(At(bucks), glm::vec3(0, 0, 2)) << "not yet";
    offers->ManualUpdate(100);
    EXPECT_EQ(At(bucks), glm::vec3(0, 0, 9)) << "moved to the spot nearest the player";
    EXPECT_TRUE(bucks->IsShown());
    EXPECT_FALSE(bucks->IsInProgress());
    EXPECT_EQ(generator->destroyed, 1);
    EXPECT_EQ(generator->views, 2);
    EXPECT_EQ(offers->Timer(*bucks)->CurrentTime, 0);

    // With a single look there is nothing to exchange: the pickup still moves on its timer, but
    // the view is neither destroyed nor made again.
    generator->changesView = false;
    player->GetTransform()->SetPosition({0, 0, 1});
    for (int i = 0; i < 4; ++i) offers->ManualUpdate(100);
    EXPECT_EQ(At(bucks), glm::vec3(0, 0, 2));
    EXPECT_EQ(generator->views, 2) << "one look only: the view stays";
}

TEST_F(DynamicOffersTest, AStopInTheZoneOpensTheOfferOncePerEntryAndATakenPickupHidesUntilItsNextRespawn) {
    auto* offers = world.AddSystem<DynamicOffersSystem>();
    MainCharacterController* player = AddPlayer({0, 0, 0});
    AddTarget({0, 0, 3});
    ScriptedGenerator* generator = nullptr;
    DynamicOfferMarker* bucks = AddMarker(Type::BucksOffer, &generator);
    int applied = 0;
    Engine::ScopedSubscription onApplied = bucks->Applied.Subscribe([&](DynamicOfferMarker*) { ++applied; });

    bucks->ManualUpdate(0.1f);
    EXPECT_EQ(generator->offers, 0) << "nobody in the zone";
    bucks->Detector()->TriggerEnter.Raise(player->GetSceneObject());
    bucks->ManualUpdate(0.1f);
    generator->answer.SetResult(false);
    // The player is still in the zone, so this update would open a second popup if an entry were
    // not used up by the first.
    bucks->ManualUpdate(0.1f);
    EXPECT_EQ(generator->offers, 1) << "a declined offer opens again only after the player comes back";
    EXPECT_EQ(applied, 0);

    bucks->Detector()->TriggerExit.Raise(player->GetSceneObject());
    bucks->Detector()->TriggerEnter.Raise(player->GetSceneObject());
    // Winds the respawn clock to 100, so that its return to 0 when the offer is taken can be seen.
    offers->ManualUpdate(100);
    bucks->ManualUpdate(0.1f);
    ASSERT_EQ(generator->offers, 2);
    generator->answer.SetResult(true);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(bucks->IsShown());
    EXPECT_EQ(offers->Timer(*bucks)->CurrentTime, 0) << "the respawn clock starts again";

    for (int i = 0; i < 2; ++i) offers->ManualUpdate(100);
    EXPECT_FALSE(bucks->IsShown()) << "hidden until its respawn";
    // The clock passes its target on the third update and the pickup returns on the fourth. It
    // comes back to the same place, the only spot there is.
    for (int i = 0; i < 2; ++i) offers->ManualUpdate(100);
    EXPECT_TRUE(bucks->IsShown());
    EXPECT_EQ(At(bucks), glm::vec3(0, 0, 3));
}

TEST_F(DynamicOffersTest, TheLocationsPickupsComeWithTheirFeaturesAfterTheirSpawnTimeOrAtOnceWhenUnlockedInPlay) {
    TestSupport::FeatureGateDouble features;
    Tools::Services::RegisterService(features);
    // Unlocked before the spawner joins, so this pickup takes the countdown path; the vehicle's
    // feature is unlocked later and skips it.
    features.Unlock(Triggers::FeatureNames::BucksDynamicOffer);
    auto* offers = world.AddSystem<DynamicOffersSystem>();
    AddTarget({0, 0, 3});
    AddTarget({0, 0, 6});
    AddTarget({0, 0, 9});
    DynamicOfferMarker* bucks = MakeMarker(Type::BucksOffer);
    DynamicOfferMarker* vehicle = MakeMarker(Type::VehicleOffer);
    DynamicOfferMarker* pet = MakeMarker(Type::PetOffer);
    DynamicOffersSpawner spawner({bucks, vehicle, pet});
    Finish(world.AddActor(&spawner));
    ASSERT_EQ(spawner.Spawns().size(), 1u) << "only the ready feature counts down";
    EXPECT_EQ(spawner.Spawns().at(Type::BucksOffer).TargetTime, BucksSpawn);

    // Six steps of 10 reach the target of 60 exactly, and reaching it is not enough: the seventh
    // update starts the placement, and the frames after it let that finish.
    for (int i = 0; i < 6; ++i) spawner.ManualUpdate(10);
    host.RunFrames(2);
    EXPECT_EQ(offers->FindOffer(Type::BucksOffer), nullptr) << "60 s counted, placed on the next frame";
    spawner.ManualUpdate(10);
    host.RunFrames(2);
    EXPECT_EQ(offers->FindOffer(Type::BucksOffer), bucks);
    EXPECT_TRUE(spawner.Spawns().empty());

    // A feature with no pickup, unlocked first so that an unlock unrelated to offers goes through
    // the spawner as well.
    features.Unlock("Skills");
    features.Unlock(Triggers::FeatureNames::VehiclesDynamicOffer);
    host.RunFrames(2);
    EXPECT_EQ(offers->FindOffer(Type::VehicleOffer), vehicle) << "unlocked in play: at once";
    for (int i = 0; i < 30; ++i) spawner.ManualUpdate(10);
    host.RunFrames(2);
    EXPECT_EQ(offers->FindOffer(Type::PetOffer), nullptr) << "no feature brings the pet offer";
    EXPECT_EQ(pet->World, nullptr);
    spawner.Dispose();
}

TEST(BucksOfferReward, IsWholeTensRoundedUpAndItsPilesAreClamped) {
    struct Case {
        float multiplier;
        int32_t price;
        int32_t reward;
    };
    for (const Case& c : {Case{1.5f, 333, 500}, Case{1, 0, 0}, Case{1, 100, 100}, Case{2, 101, 210}, Case{1, 1, 10}})
        EXPECT_EQ(BucksDynamicOfferGenerator::Reward(c.multiplier, c.price), c.reward) << c.multiplier << " x " << c.price;
    struct Piles {
        int32_t reward;
        int32_t piles;
    };
    for (const Piles& c : {Piles{30, 5}, Piles{120, 12}, Piles{1000, 30}, Piles{0, 5}, Piles{305, 30}, Piles{299, 29}})
        EXPECT_EQ(BucksDynamicOfferGenerator::PileCount(c.reward), c.piles) << c.reward;
}

class BucksOfferTest : public DynamicOffersTest {
protected:
    // All the pads share these three levels. The last has no bucks price at all, and the second
    // lists gems first, so the bucks price must be looked up by currency and not by position.
    void ServeConfigs() override {
        nlohmann::json levels = {{{"_prices", {{{"_currency", "Bucks"}, {"_amount", 333}}}}},
                                 {{"_prices", {{{"_currency", "Gems"}, {"_amount", 5}}, {{"_currency", "Bucks"}, {"_amount", 300}}}}},
                                 {{"_prices", {{{"_currency", "Gems"}, {"_amount", 9}}}}}};
        nlohmann::json pads = nlohmann::json::array();
        for (const char* id : {"Bay 1", "Bay 2", "Desk"})
            pads.push_back({{"Key", id}, {"Value", {{"_id", id}, {"_levels", levels}, {"_zoneId", 1}}}});
        configs.Serve("markers", "Core.Configs.Markers.MarkerConfigs", {{"_markersConfig", {{"_dictionary", pads}}}}, true);
        // The two multiplier tables tell the lookups apart: with a factor of 3 a price of 333
        // would give 1000, with 1.5 it gives 500.
        configs.Serve("bucks", "Core.Configs.BucksOffers.BucksOffersConfig",
                      {{"_offers", {{{"_type", "Case"}, {"_isEnabled", false}}, {{"_type", "Case"}, {"_isEnabled", true}}}},
                       {"_multipliersArray",
                        {{{"_id", "Location 1"}, {"_multipliers", {{{"_minRoom", 0}, {"_maxRoom", 9}, {"_multiplier", 3}}}}},
                         {{"_id", "1"}, {"_multipliers", {{{"_minRoom", 0}, {"_maxRoom", 2}, {"_multiplier", 1.5}}}}}}}},
                      true);
    }
    void SetUp() override {
        DynamicOffersTest::SetUp();
        Tools::Services::RegisterService(popups);
        markers = world.AddSystem<MarkerSystem>();
    }
    void AddPad(const std::string& id, int32_t level, bool shown) {
        auto* pad = Engine::SceneObject::Create(id)->AddComponent<PurchasableMarkerActor>();
        pad->SetId(id);
        pad->SetLevel(level);
        Finish(world.AddActor(pad));
        // Adding a pad does not open it; without this step it is in the world but does not count
        // as a purchase on offer.
        if (shown) Finish(pad->ShowAnimated());
    }
    // Stores the answer so that Finish, which takes a task without a value, can drive it. The
    // generator is held by reference and must outlive the task.
    Engine::Task<void> Take(BucksDynamicOfferGenerator& generator) { taken = co_await generator.TryApply(); }

    ScriptedPopups popups;
    MarkerSystem* markers = nullptr;
    // Empty until an offer has been answered, so comparing it with false fails if no answer came
    // at all.
    std::optional<bool> taken;
};

TEST_F(BucksOfferTest, WithoutAnOpenPurchasePadNothingIsOfferedAndWithThemTheDearestBucksPriceIsScaled) {
    Core::Configs::DynamicOffers::DynamicOfferConfig config;
    config.FromJson(Offer("BucksOffer", 1, 1));
    BucksDynamicOfferGenerator generator(nullptr, world, config, nullptr);
    EXPECT_TRUE(generator.NeedViewUpdate()) << "every entry counts, the disabled one too";
    ASSERT_NE(generator.ChooseOffer(), nullptr) << "the disabled first entry is skipped";

    AddPad("Bay 1", 1, false);
    Finish(Take(generator));
    EXPECT_EQ(taken, false);
    EXPECT_TRUE(popups.bucks.empty()) << "no open purchase pad: no popup";

    AddPad("Bay 2", 2, true);  // its level's first bucks price: 300, after a gems price
    AddPad("Desk", 0, true);   // level 0 reads the first entry: 333
    AddPad("Hidden", 3, false);
    popups.accept = true;
    Finish(Take(generator));
    EXPECT_EQ(taken, true);
    ASSERT_EQ(popups.bucks.size(), 1u);
    const BucksOfferParam& offered = popups.bucks.front();
    // The open pads cost 300 and 333 and the dearer one counts: 333 x 1.5 = 499.5, rounded up to
    // 500. The cheaper would have given 450.
    EXPECT_EQ(offered.Reward, 500) << "333 x 1.5 from the table of location \"1\"";
    EXPECT_EQ(offered.Price, GameResource(5, Currency::Gems));
    EXPECT_TRUE(offered.HasAds);
    EXPECT_TRUE(offered.HasFree);
    EXPECT_EQ(offered.BucksOfferType, Core::Configs::BucksOffers::BucksOfferType::Case);
}

}  // namespace DynamicOffersTests
