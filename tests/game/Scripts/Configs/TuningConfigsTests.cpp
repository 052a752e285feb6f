// The look-ups of the tuning configs and their tie-breaks, on small assets.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Sprite.h"
#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "Scripts/Configs/Assistants/AssistantsConfig.h"
#include "Scripts/Configs/BucksOffers/BucksOffersConfig.h"
#include "Scripts/Configs/ConfigTypes.h"
#include "Scripts/Configs/ContentConfig.h"
#include "Scripts/Configs/CurrencyConfig.h"
#include "Scripts/Configs/DynamicOffers/DynamicOffersConfig.h"
#include "Scripts/Configs/Location/CarBreakagesConfig.h"
#include "Scripts/Configs/Location/LocationAssetsConfig.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "support/EngineTest.h"

namespace {

using namespace Geartide;
using namespace Geartide::Core::Configs;
using nlohmann::json;
using testing::AnyOf;
using testing::Eq;

// Registers the config types first, so that classes and enum names in the JSON can be resolved,
// then fills a default-made T. It runs on each call, so the registration has to bear repetition.
// The look-ups return pointers into the config, so a test must keep the returned object in a
// variable.
template <class T>
T Read(const json& asset) {
    Configs::RegisterConfigTypes();
    T config;
    config.FromJson(asset);
    return config;
}

// Builds the serialized form of a dictionary: a "_dictionary" list of Key and Value objects in the
// order given. Keys are JSON values too, so a number can be a key, as in the test of the bays'
// levels. Starting from an explicit array makes an empty input give [] and not null.
json Pairs(std::vector<std::pair<json, json>> pairs) {
    json list = json::array();
    for (auto& [key, value] : pairs) list.push_back({{"Key", key}, {"Value", value}});
    return {{"_dictionary", list}};
}

// The sprites come from the content's atlases; the errors of look-ups go to the host's log.
class TuningConfigs : public TestSupport::EngineTest {
protected:
    // Tests that load sprites or look into the log need the booted host; the plain TESTs in
    // between work on the config alone.
    void SetUp() override { host.BootEmpty(); }
};

// The offers are disabled, enabled, disabled. Index 0 therefore moves on to offer 1, and index 1
// finds it directly.
TEST(BucksOffers, TheFirstEnabledOfferAtOrAfterTheIndex) {
    auto config = Read<BucksOffers::BucksOffersConfig>(
        {{"_offers", {{{"_type", "Case"}, {"_isEnabled", false}}, {{"_type", 1}, {"_isEnabled", true}}, {{"_isEnabled", false}}}}});
    // The count includes disabled offers, so it is the range of indexes and not the number of
    // offers that can be shown.
    ASSERT_EQ(config.OffersCount(), 3);
    const auto* second = config.GetBucksOffer(0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(config.GetBucksOffer(1), second);
    // This offer is written with the number 1 as its type and still gets the name "Case", so
    // numbers and names are both accepted and the name is derived from the type.
    EXPECT_EQ(second->Name, "Case");
    // From index 2 on there is just a disabled offer, and index 3 is past the end; both give null,
    // with no wrap back to offer 1.
    EXPECT_EQ(config.GetBucksOffer(2), nullptr);
    EXPECT_EQ(config.GetBucksOffer(3), nullptr);
}

// Rows are rooms 1 to 3 at 1.5 and rooms 3 to 5 at 2, both ends included. Room 3 lies in both and
// takes 1.5 from the earlier row. Counts outside the rows, 0 and 6, give the neutral multiplier 1.
TEST(BucksOffers, TheFirstMatchingRowOfTheLocationsTableWins) {
    auto config = Read<BucksOffers::BucksOffersConfig>(
        {{"_multipliersArray",
          {{{"_id", "Location 1"},
            {"_multipliers",
             {{{"_minRoom", 1}, {"_maxRoom", 3}, {"_multiplier", 1.5}}, {{"_minRoom", 3}, {"_maxRoom", 5}, {"_multiplier", 2}}}}}}}});
    // Location ids are compared with their letter case, so "location 1" has no table.
    EXPECT_EQ(config.GetMultipliersForLocation("location 1"), nullptr);
    const auto* table = config.GetMultipliersForLocation("Location 1");
    ASSERT_NE(table, nullptr);
    struct Case {
        int opened;
        float multiplier;
    };
    for (const auto& c : {Case{0, 1.0f}, Case{1, 1.5f}, Case{3, 1.5f}, Case{4, 2.0f}, Case{5, 2.0f}, Case{6, 1.0f}})
        EXPECT_FLOAT_EQ(table->GetMultiplier(c.opened), c.multiplier) << c.opened;
}

// The mechanic has entries for levels 0 to 4. Asking for 7 gives level 4 and asking for -2 gives
// level 0, so a caller never gets null for a kind that has entries.
TEST(Assistants, LevelsAreClampedToTheKindsEntries) {
    json mechanics = json::array();
    for (int level = 0; level < 5; ++level) mechanics.push_back({{"_level", level}, {"_workSpeed", 0.5 + level}});
    auto config = Read<Assistants::AssistantsConfig>({{"_agents", Pairs({{"Mechanic", mechanics}})}});
    struct Case {
        int asked, level;
    };
    for (const auto& c : {Case{7, 4}, Case{-2, 0}, Case{2, 2}, Case{4, 4}}) {
        const auto* entry = config.GetConfig(AgentType::Mechanic, c.asked);
        ASSERT_NE(entry, nullptr) << c.asked;
        EXPECT_EQ(entry->Level(), c.level) << c.asked;
    }
    // Clamping needs at least one entry: a kind that the asset does not list gives null even for
    // level 0.
    EXPECT_EQ(config.GetConfig(AgentType::Storekeeper, 0), nullptr);
    EXPECT_EQ(config.GetMaxLevel(AgentType::Mechanic), 4);
}

// Four levels cover the sources of a text: a stat, a bonus with one parameter, a bonus with two,
// and neither. Infos are keyed by the stat's name or by the ability's id, in one shared table.
TEST(Abilities, BonusTextsAndInfosFollowTheStatOrTheAbilityId) {
    auto config = Read<Abilities::AbilitiesConfig>(
        {{"_abilitiesLevels",
          {{{"_level", 1}, {"_stats", {{"_statType", "CTO_Income"}, {"_value", 10}, {"_measurementUnit", "Percent"}}}},
           {{"_level", 2}, {"_bonus", {{"_abilityId", "Tips"}, {"_floatParam2", 2.5}}}},
           {{"_level", 3}, {"_bonus", {{"_abilityId", "Capacity"}, {"_floatParam1", 1}, {"_floatParam2", 4}}}},
           {{"_level", 4}}}},
         {"_infos", Pairs({{"CTO_Income", {{"_description", "Clients pay more."}}}, {"Tips", {{"_title", "Tips"}}}})}});
    const auto& levels = config.AbilitiesLevels();
    // The icon tag is named "Income", without the "CTO_" of the stat, and the percent unit adds
    // the sign after the value.
    EXPECT_EQ(levels[0].GetBonus(), "<sprite name=\"Income\">+10%");
    // This bonus sets just "_floatParam2", and 2.5 is shown. The next one sets both parameters, 1
    // and 4, and shows the first.
    EXPECT_EQ(levels[1].GetBonus(), "+2.5");
    EXPECT_EQ(levels[2].GetBonus(), "+1");
    EXPECT_EQ(levels[3].GetBonus(), "");
    // The look-ups take the level's number, which starts at 1, whereas the list above is indexed
    // from 0: level 1 is levels[0], whose stat leads to the info.
    EXPECT_EQ(config.GetDescription(1), "Clients pay more.");
    ASSERT_NE(config.GetAbilityInfo(2), nullptr);
    EXPECT_EQ(config.GetAbilityInfo(2)->Title(), "Tips");
    EXPECT_EQ(config.GetAbilityInfo(3), nullptr);  // no info for its id
    // No level 9 exists, which gives null just like a level whose id has no info.
    EXPECT_EQ(config.GetAbilityInfo(9), nullptr);
    // Level 4 has neither stat nor bonus, so there is nothing to look up and the description is
    // empty.
    EXPECT_EQ(config.GetDescription(4), "");
    EXPECT_TRUE(config.IsLast(4));
    EXPECT_FALSE(config.IsLast(3));
}

TEST(MarkerConfigs, ZonesTiersAndRestRoomRewardsFallBackAsTheGameExpects) {
    auto config = Read<Markers::MarkerConfigs>(
        {{"_markersConfig", Pairs({{"Bay 1", {{"_id", "Bay 1"}, {"_zoneId", 3}, {"_levels", {{{"_prices", {{{"_currency", "Bucks"}, {"_amount", 50}}}}}}}}}})},
         {"_decorTierConfigs", {{{"_grade2", {{"_tipsAmount", 4}}}}}},
         {"_restRoomRewards", {{{"_restRoomId", "Rest A"}, {"_experienceReward", 25}}, {{"_restRoomId", "Rest B"}, {"_experienceReward", 40}}}},
         {"_purchasedInitiallyBoxes", {{{"_id", "Bay 1"}, {"_level", 1}}}}});
    EXPECT_EQ(config.ZoneId("Bay 1"), 3);
    // An unknown marker gives zone 0, so a caller can't tell it from a marker placed in zone 0.
    EXPECT_EQ(config.ZoneId("Bay 9"), 0);
    ASSERT_NE(config.GetConfig("Bay 1"), nullptr);
    // The price is compared as one value, amount and currency together.
    EXPECT_EQ(config.GetConfig("Bay 1")->Levels().at(0).Prices().at(0), GameResource(50, Currency::Bucks));
    ASSERT_NE(config.GetTierConfig(0), nullptr);
    // Tiers are indexed from 0 and just one is authored, so index 1 is past the end.
    EXPECT_EQ(config.GetTierConfig(1), nullptr);
    EXPECT_EQ(config.GetTierConfig(0)->GetGradeConfig(2)->TipsAmount(), 4);
    EXPECT_EQ(config.GetTierConfig(0)->GetGradeConfig(3), nullptr);
    // The asset gives "_grade2" alone, yet the tier still lists three grades; those left out are
    // present with their defaults.
    EXPECT_EQ(config.GetTierConfig(0)->Grades().size(), 3u);
    EXPECT_EQ(config.GetRestRoomRewardExp("Rest B"), 40);
    // An unknown rest room earns 25, the reward of the first entry, and not zero.
    EXPECT_EQ(config.GetRestRoomRewardExp("Rest C"), 25);
    EXPECT_EQ(config.PurchasedInitiallyBoxes().at(0).Level(), 1);
}

// Visitors are found by their index in the list, vehicles by their type; both answer null when
// there is no match.
TEST(VisitorsAndVehicles, IndexAndTypeLookUps) {
    auto visitors = Read<Visitors::VisitorsConfig>({{"_visitors", {{{"_type", "VIPVisitor"}, {"_params", Pairs({{"Reward", 5}})}}}}});
    ASSERT_NE(visitors.GetVisitor(0), nullptr);
    EXPECT_FLOAT_EQ(visitors.GetVisitor(0)->Params().Item("Reward"), 5);
    EXPECT_EQ(visitors.GetVisitor(1), nullptr);
    auto vehicles = Read<Vehicles::VehiclesConfig>(
        {{"_vehicles", {{{"_type", "Scooter"}, {"_duration", 60}}, {{"_type", "Scooter"}, {"_duration", 90}}}}});
    ASSERT_NE(vehicles.GetVehicle(VehicleType::Scooter), nullptr);
    // Two rows have the type Scooter, with 60 and 90. The earlier one wins.
    EXPECT_EQ(vehicles.GetVehicle(VehicleType::Scooter)->Duration(), 60);
    EXPECT_EQ(vehicles.GetVehicle(VehicleType::Scooter)->Name, "Scooter");
    EXPECT_EQ(vehicles.GetVehicle(VehicleType::BathDuck), nullptr);
}

// Offers are found by their type, while views and badges are found by a shorter text key,
// "Vehicle" for VehicleOffer. A missing offer is silent; a missing view or badge also writes an
// error.
TEST_F(TuningConfigs, OfferViewsAndBadgesLogWhatIsMissing) {
    auto config = Read<DynamicOffers::DynamicOffersConfig>(
        {{"_offers", {{{"_type", "VehicleOffer"}, {"_price", {{"_currency", "Gems"}, {"_amount", 3}}}}}},
         {"_offersViews", Pairs({{"Vehicle", "0123456789abcdef0123456789abcdef"}})},
         {"_offerBadges", Pairs({{"Vehicle", "Icons/Badge_Vehicle"}})}});
    ASSERT_NE(config.GetOffer(DynamicOffers::DynamicOfferType::VehicleOffer), nullptr);
    EXPECT_EQ(config.GetOffer(DynamicOffers::DynamicOfferType::BucksOffer), nullptr);
    ASSERT_NE(config.GetOfferView("Vehicle"), nullptr);
    EXPECT_EQ(config.GetOfferView("Vehicle")->AssetGUID(), "0123456789abcdef0123456789abcdef");
    ASSERT_NE(config.GetBadge("Vehicle"), nullptr);
    // The sprite's name is the last part of its path, without the folder.
    EXPECT_EQ(config.GetBadge("Vehicle")->Name(), "Badge_Vehicle");
    // Has to stand before the look-ups that fail: the log keeps its entries, so from then on it is
    // no longer empty. The missing BucksOffer above has left nothing in it.
    EXPECT_TRUE(host.Log().empty());
    EXPECT_EQ(config.GetOfferView("Pet"), nullptr);
    EXPECT_EQ(config.GetBadge("Pet"), nullptr);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Missing offer view for Pet"));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Missing badge for Pet"));
}

// "Garage" is both an area and a vehicle here, with different icons, so the results show which
// table each look-up used.
TEST_F(TuningConfigs, ContentIconsFallBackPerTypeButNotByName) {
    auto config = Read<Configs::ContentConfig>({{"_areaIcons", Pairs({{"Garage", "Icons/Area_Garage"}})},
                                                {"_vehicleIcons", Pairs({{"Garage", "Icons/Vehicle_Scooter"}})},
                                                {"_defaultVehicleIcon", "Icons/Vehicle_Default"},
                                                {"_descriptions", Pairs({{"Garage", "Another bay."}})}});
    using C = Configs::GlobalLevel::ContentType;
    // "x" is in no table, so the default icon of the vehicle type steps in.
    EXPECT_EQ(config.GetIcon(C::Vehicle, "x")->Name(), "Vehicle_Default");
    EXPECT_EQ(config.GetIcon(C::Vehicle, "Garage")->Name(), "Vehicle_Scooter");
    EXPECT_EQ(config.GetIcon(C::Design, "x"), nullptr);  // no default authored
    // The type None has no table, so even an id known elsewhere gives null.
    EXPECT_EQ(config.GetIcon(C::None, "Garage"), nullptr);
    // Without a type the area's icon is the one found, although the vehicles have the name too.
    EXPECT_EQ(config.GetIconByName("Garage")->Name(), "Area_Garage");
    // The vehicle default is not used here: a look-up by name has no type from which to choose
    // one.
    EXPECT_EQ(config.GetIconByName("x"), nullptr);
    ASSERT_NE(config.GetDescription("Garage"), nullptr);
    EXPECT_EQ(config.GetDescription("x"), nullptr);
    auto currencies = Read<Configs::CurrencyConfig>({{"_currencyIcons", Pairs({{"Gems", "Icons/Gems"}, {"Bucks", "Icons/NoSuchIcon"}})}});
    EXPECT_EQ(currencies.GetCurrencySprite(Currency::Gems)->Name(), "Gems");
    // The Bucks entry exists but points to a sprite that the atlases lack. The look-up gives null,
    // and the error names the path.
    EXPECT_EQ(currencies.GetCurrencySprite(Currency::Bucks), nullptr);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Icons/NoSuchIcon"));
    EXPECT_EQ(currencies.GetCurrencyDescription(Currency::Gems), nullptr);
}

// The log tells two kinds of null apart: silent when the room kind has no configs or the entry
// found is of another class, logged when the entry itself is missing.
TEST_F(TuningConfigs, RoomConfigsAnswerOnlyTheirKindAndOnlyMissingEntriesLog) {
    const json look = {{"_lockedVariant", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}, {"_initialVariant", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"}};
    auto config = Read<Configs::LocationAssetsConfig>({{"_storageRooms", Pairs({{"Simple", look}})},
                                                       {"_garageRooms", Pairs({{"LeftGarageRoom", look}})}});
    // Storage has an entry for Simple, but the reception does not look there. Null comes back with
    // no error in the log.
    EXPECT_EQ(config.GetRoomConfig<Configs::BaseLocationAssetConfig>(RoomType::Reception, AssetType::Simple), nullptr);
    EXPECT_TRUE(host.Log().empty());
    EXPECT_EQ(config.GetRoomConfig<Configs::GarageRoomAssetConfig>(RoomType::Storage, AssetType::Simple), nullptr);
    EXPECT_TRUE(host.Log().empty());  // found, but not a garage
    const auto* storage = config.GetRoomConfig<Configs::StorageRoomAssetConfig>(RoomType::Storage, AssetType::Simple);
    // The same entry that was refused as a garage config is returned once the class asked for fits
    // the room.
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->InitialVariant().AssetGUID(), "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
    // The asset type is the key, so the entry for LeftGarageRoom also serves the room Garage3.
    EXPECT_NE(config.GetRoomConfig<Configs::GarageRoomAssetConfig>(RoomType::Garage3, AssetType::LeftGarageRoom), nullptr);
    EXPECT_EQ(config.GetRoomConfig<Configs::RestRoomAssetConfig>(RoomType::Rest, AssetType::RestLeft), nullptr);
    // The message names the class that was asked for and the missing asset type. The boxes below
    // report in the same form.
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Missing RestRoomAssetConfig for type: RestLeft"));
    EXPECT_EQ(config.GetBoxData(AssetType::Lift), nullptr);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Missing BoxAssetConfig for type: Lift"));
}

// Variants and previews are two parallel lists: the design at index 1 belongs with the preview at
// index 1. Levels are keyed by number, here 2 alone.
TEST_F(TuningConfigs, ABaysDesignsAndTheirPreviewsGoIndexByIndex) {
    auto config = Read<Configs::LocationAssetsConfig>(
        {{"_boxes",
          Pairs({{"Left",
                  {{"_lockedVariant", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
                   {"_levelBoxes",
                    Pairs({{2,
                            {{"_variants", {"11111111111111111111111111111111", "22222222222222222222222222222222"}},
                             {"_previews", {"Icons/Box_L2_D0", "Icons/Box_L2_D1"}}}}})}}}})}});
    const auto* bay = config.GetBoxData(AssetType::Left);
    ASSERT_NE(bay, nullptr);
    // A level that is not authored gives null and does not fall back to level 2.
    EXPECT_EQ(bay->GetBox(3), nullptr);
    const auto* level = bay->GetBox(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetPreview(1)->Name(), "Box_L2_D1");
    // There are two previews, so index 2 is just past the end and gives null, whereas the look-up
    // by reference further down throws.
    EXPECT_EQ(level->GetPreview(2), nullptr);
    auto variants = level->Variants();
    ASSERT_EQ(variants.size(), 2u);
    // The element from the returned list is recognized as the second variant, and its position
    // then picks the preview. Equal GUIDs are not enough for that.
    EXPECT_EQ(level->GetPreview(variants[1])->Name(), "Box_L2_D1");
    variants.clear();  // the caller's copy
    EXPECT_EQ(level->Variants().size(), 2u);
    // Another reference to the same asset is not one of the variants.
    EXPECT_THROW(level->GetPreview(Engine::RemoteContent::AssetReference("22222222222222222222222222222222")),
                 std::out_of_range);
}

// Slots 0 to 4 allow the two tires, the hood, lights or wipers, wipers, and lights. Lights and
// wipers stand in two slots each, which tests the tie-breaks.
TEST(CarBreakages, SlotsPickFromWhatTheBayAllows) {
    using P = BreakagePlacement;
    auto config = Read<Configs::CarBreakagesConfig>({{"_slots",
                                                      {{{"_placements", {"FrontTire", "RearTire"}}},
                                                       {{"_placements", {"Hood"}}},
                                                       {{"_placements", {"Lights", "Wipers"}}},
                                                       {{"_placements", {"Wipers"}}},
                                                       {{"_placements", {"Lights"}}}}}});
    // The first slot that lists the placement wins: 2 and not 4 for lights, 2 and not 3 for
    // wipers.
    EXPECT_EQ(config.GetSlotIndex(P::Lights), 2);
    EXPECT_EQ(config.GetSlotIndex(P::Wipers), 2);
    // No slot lists the oil pan, and the answer is 0, the same as for a rear tire that really
    // belongs to slot 0.
    EXPECT_EQ(config.GetSlotIndex(P::OilPan), 0);
    EXPECT_EQ(config.GetSlotIndex(P::RearTire), 0);
    EXPECT_TRUE(config.GetBreakages(0, {P::Hood}).empty());
    // A fixed seed makes the picks repeatable, and the 20 rounds give the random choice in slot 0
    // many chances to go wrong.
    Engine::Random::InitState(7);
    for (int run = 0; run < 20; ++run) {
        // One pick per slot, for slots 0 to 2. Slot 0 may use either tire; slot 1 has just the
        // hood, which is not allowed; slot 2 loses the lights and is left with the wipers.
        auto picks = config.GetBreakages(3, {P::RearTire, P::FrontTire, P::Wipers});
        ASSERT_EQ(picks.size(), 3u);
        EXPECT_THAT(picks[0], AnyOf(Eq(P::FrontTire), Eq(P::RearTire)));
        // The fallback is the front tire itself and not the first allowed placement, which would
        // be the rear tire here.
        EXPECT_EQ(picks[1], P::FrontTire);  // nothing of the slot is allowed
        EXPECT_EQ(picks[2], P::Wipers);
    }
    // Five slots are authored, so a sixth pick has no slot to draw from and throws, even with
    // nothing allowed.
    EXPECT_THROW(config.GetBreakages(6, {}), std::out_of_range);
}

}  // namespace
