// The tuning that ships in content: every config the configs service starts with is there and
// holds what the first station needs.
#include <gtest/gtest.h>

#include "Engine/Rendering/Sprite.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Configs/Abilities/AbilitiesConfig.h"
#include "Scripts/Configs/Assistants/AssistantsConfig.h"
#include "Scripts/Configs/BucksOffers/BucksOffersConfig.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/ContentConfig.h"
#include "Scripts/Configs/CurrencyConfig.h"
#include "Scripts/Configs/DynamicOffers/DynamicOffersConfig.h"
#include "Scripts/Configs/Location/CarBreakagesConfig.h"
#include "Scripts/Configs/Location/LocationAssetsConfig.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "Scripts/DailyChallenges/DailyChallengesConfig.h"
#include "Scripts/DailyRewards/DailyRewardsConfig.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Services.h"
#include "support/ShippedServicesHost.h"

namespace {

using namespace Geartide;
using namespace Geartide::Core::Configs;
using Geartide::Tools::Services;

// Get reads what the start loaded and GetAsync loads the rest. A config missing from the start set
// therefore shows here as null. ASSERT guards pointers that are used further on, and EXPECT is for
// those that are merely checked.
TEST(ShippedTuning, TheStartSetHoldsEveryTuningConfigAndTheBreakagesLoadOnDemand) {
    TestSupport::ShippedServicesHost host;
    // Has to come before the first lookup, since it waits for the services to finish starting and
    // throws if one of them fails.
    host.StartServices();
    auto* configs = Services::Get<ConfigsService>();
    ASSERT_NE(configs, nullptr);

    auto markers = configs->Get<Markers::MarkerConfigs>();
    ASSERT_NE(markers, nullptr);
    ASSERT_FALSE(markers->PurchasedInitiallyBoxes().empty());
    // Refers into the config's own list, which markers keeps in use for as long as this is read.
    const auto& first = markers->PurchasedInitiallyBoxes().front();
    EXPECT_GE(first.Level(), 1);
    // Ties two tables together: an initially purchased box has to have an ID that the marker
    // configs can resolve.
    ASSERT_NE(markers->GetConfig(first.ID()), nullptr);
    EXPECT_NE(markers->GetTierConfig(0), nullptr);

    auto location = configs->Get<Configs::LocationAssetsConfig>();
    ASSERT_NE(location, nullptr);
    const auto* bay = location->GetBoxData(AssetType::Simple);
    ASSERT_NE(bay, nullptr);
    // Checks that the reference has a usable key; the variant itself is not loaded here.
    EXPECT_TRUE(bay->InitialVariant().RuntimeKeyIsValid());
    ASSERT_NE(bay->GetBox(2), nullptr);
    EXPECT_NE(bay->GetBox(2)->GetPreview(0), nullptr);
    EXPECT_NE(location->GetRoomConfig<Configs::RestRoomAssetConfig>(RoomType::Rest, AssetType::RestLeft), nullptr);

    auto staff = configs->Get<Assistants::AssistantsConfig>();
    ASSERT_NE(staff, nullptr);
    EXPECT_NE(staff->GetConfig(AgentType::Mechanic, 0), nullptr);
    auto visitors = configs->Get<Visitors::VisitorsConfig>();
    ASSERT_NE(visitors, nullptr);
    EXPECT_NE(visitors->GetVisitor(0), nullptr);
    auto vehicles = configs->Get<Vehicles::VehiclesConfig>();
    ASSERT_NE(vehicles, nullptr);
    EXPECT_NE(vehicles->GetVehicle(VehicleType::Scooter), nullptr);
    auto offers = configs->Get<DynamicOffers::DynamicOffersConfig>();
    ASSERT_NE(offers, nullptr);
    ASSERT_NE(offers->GetOffer(DynamicOffers::DynamicOfferType::BucksOffer), nullptr);
    ASSERT_NE(offers->GetOffer(DynamicOffers::DynamicOfferType::VehicleOffer), nullptr);
    auto bucks = configs->Get<BucksOffers::BucksOffersConfig>();
    ASSERT_NE(bucks, nullptr);
    // The station reads the table of location "1".
    EXPECT_NE(bucks->GetMultipliersForLocation("1"), nullptr);
    // Every pickup's look has its view: the cash case by its kind, the vehicle by its name.
    for (const auto& entry : bucks->Offers()) EXPECT_NE(offers->GetOfferView(entry.Name), nullptr) << entry.Name;
    // Views are looked up by name, so a vehicle that is added or renamed needs a view under
    // exactly the same name. The name is printed on failure to show which one is missing.
    for (const auto& vehicle : vehicles->Configs()) EXPECT_NE(offers->GetOfferView(vehicle.Name), nullptr) << vehicle.Name;
    auto skills = configs->Get<Abilities::AbilitiesConfig>();
    ASSERT_NE(skills, nullptr);
    ASSERT_FALSE(skills->AbilitiesLevels().empty());
    // The level is taken from the table and not written out, so the check holds whatever level the
    // table begins with.
    EXPECT_NE(skills->GetAbilityInfo(skills->AbilitiesLevels().front().Level()), nullptr);

    auto currencies = configs->Get<Configs::CurrencyConfig>();
    ASSERT_NE(currencies, nullptr);
    // The currency's number is printed on failure, as the enum has no text form here. Stones,
    // which the reward tests below also accept, is not among the four checked.
    for (Currency c : {Currency::Bucks, Currency::Gems, Currency::Experience, Currency::ExperienceTokens}) {
        auto icon = currencies->GetCurrencySprite(c);
        ASSERT_NE(icon, nullptr) << static_cast<int>(c);
        EXPECT_EQ(icon->AtlasTag(), "Icons");
    }
    auto content = configs->Get<Configs::ContentConfig>();
    ASSERT_NE(content, nullptr);
    // A name that is not configured still gives an icon, so callers get a fallback and not null.
    EXPECT_NE(content->GetIcon(Configs::GlobalLevel::ContentType::Area, "no such area"), nullptr);

    // Null shows that the breakages are not in the start set and that Get does not load them. The
    // order matters: after GetAsync this would no longer prove anything.
    EXPECT_EQ(configs->Get<Configs::CarBreakagesConfig>(), nullptr);
    auto breakages = configs->GetAsync<Configs::CarBreakagesConfig>();
    host.RunUntil([&] { return breakages.IsCompleted(); }, 20);
    ASSERT_NE(breakages.Result(), nullptr);
    EXPECT_GE(breakages.Result()->Slots().size(), 3u);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

// Every day and gift grants something the wallet or the vehicles can hold, and shows an icon.
TEST(ShippedTuning, TheDailyRewardsLoadOnDemandAndGrantWalletCurrenciesAndConfiguredVehicles) {
    // Starting the services first matters here too: the vehicles and content configs that the
    // rewards are compared with come from the start set.
    TestSupport::ShippedServicesHost host;
    host.StartServices();
    auto* configs = Services::Get<ConfigsService>();
    ASSERT_NE(configs, nullptr);
    auto load = configs->GetAsync<DailyRewards::DailyRewardsConfig>();
    host.RunUntil([&] { return load.IsCompleted(); }, 20);
    auto rewards = load.Result();
    ASSERT_NE(rewards, nullptr);
    auto vehicles = configs->Get<Vehicles::VehiclesConfig>();
    auto content = configs->Get<Configs::ContentConfig>();
    ASSERT_NE(vehicles, nullptr);
    ASSERT_NE(content, nullptr);
    // Counts the reward lines of both the days and the gifts, so the test cannot pass by looping
    // over next to nothing.
    int lines = 0;
    // Shared by the weekly days and the progress bar gifts, which hold the same kind of model. The
    // day id is passed along to name the failing entry.
    const auto check = [&](const std::vector<DailyRewards::DayRewardModel>& models, const std::string& where) {
        EXPECT_FALSE(models.empty()) << where;
        for (const auto& model : models) {
            ++lines;
            const Currency c = model.Resource().Currency();
            const std::string& vehicle = model.ContentDayReward().ContentName();
            // A line may grant a currency, a vehicle or both, but not neither. An unset currency
            // is Unknown and an unset vehicle is an empty name, and the two branches below check
            // whichever is set.
            EXPECT_TRUE(c != Currency::Unknown || !vehicle.empty()) << where << " grants nothing";
            if (c != Currency::Unknown) {
                // Listed one by one, so a currency added to the enum fails here until it is
                // accepted on purpose.
                EXPECT_TRUE(c == Currency::Bucks || c == Currency::Gems || c == Currency::Experience ||
                            c == Currency::ExperienceTokens || c == Currency::Stones)
                    << where;
                EXPECT_GT(model.Resource().Amount(), 0) << where;
            }
            if (!vehicle.empty()) {
                // Rewards name a vehicle by text while the config is read by type, so the name is
                // translated first. It stays None when no configured vehicle has that name.
                VehicleType type = VehicleType::None;
                for (const auto& v : vehicles->Configs())
                    if (v.Name == vehicle) type = v.Type();
                EXPECT_NE(vehicles->GetVehicle(type), nullptr) << where << ": " << vehicle;
                EXPECT_NE(content->GetIconByName(vehicle), nullptr) << where << ": " << vehicle;
            }
        }
    };
    const auto& settings = rewards->DailyRewardsSettings();
    for (int week = 0; week < settings.WeeksCount(); ++week)
        for (const auto& day : *rewards->GetWeekRewardsData(week)) check(day.DayRewardModels(), day.DayId());
    // Starting from 0 means the first gift must be on day 1 or later. The comparison is strict, so
    // two gifts on one day fail as well: with days 7 and 7 the second check compares 7 with 7.
    int lastGift = 0;
    for (const auto& gift : rewards->ProgressBarRewardConfigs()) {
        EXPECT_GT(gift.DayNumber(), lastGift) << "gifts in ascending days";
        // A gift placed after the end of the period could not be claimed, so shortening the period
        // can break this without a change to the gifts.
        EXPECT_LE(gift.DayNumber(), settings.SessionDuration()) << "reachable within a period";
        lastGift = gift.DayNumber();
        check(gift.ProgressBarRewardConfigs(), gift.DayId());
    }
    EXPECT_GT(lines, 28);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Warning, ""));
}

// Every task kind has options that can be finished and described, and rewards the wallet holds.
TEST(ShippedTuning, TheDailyChallengesLoadOnDemandWithADescribedRewardedOptionForEveryKind) {
    TestSupport::ShippedServicesHost host;
    host.StartServices();
    auto* configs = Services::Get<ConfigsService>();
    ASSERT_NE(configs, nullptr);
    // Requested explicitly because this config is loaded on demand; the frames run below let the
    // load finish before its result is read.
    auto load = configs->GetAsync<DailyChallenges::DailyChallengesConfig>();
    host.RunUntil([&] { return load.IsCompleted(); }, 20);
    auto challenges = load.Result();
    ASSERT_NE(challenges, nullptr);
    // Leaves out Unknown, so a reward whose currency was not set fails along with one of an
    // unsupported kind.
    const auto wallet = [](Currency c) {
        return c == Currency::Bucks || c == Currency::Gems || c == Currency::Experience ||
               c == Currency::ExperienceTokens || c == Currency::Stones;
    };
    const auto& settings = challenges->Settings();
    EXPECT_GT(settings.MaxAmountChallenges(), 0);
    EXPECT_TRUE(wallet(settings.Reward().Currency()));
    EXPECT_GT(settings.Reward().Amount(), 0);
    int kinds = 0;
    for (DailyChallenges::TaskType kind : DailyChallenges::AllTaskTypes) {
        // Adds the kind's number to failures inside this pass of the loop, which the checks on the
        // option alone would not show.
        SCOPED_TRACE(static_cast<int>(kind));
        // The heaviest and the lightest draws, so that every option is looked at on both ends.
        for (float r : {0.0f, 1000.0f}) {
            const auto* option = challenges->GetChallengeConfig(kind, r);
            // Leaves the whole test and not just this pass, so after a kind without options the
            // later kinds are not looked at.
            ASSERT_NE(option, nullptr);
            EXPECT_GT(option->CompletionAmount(), 0) << option->TaskId();
            EXPECT_TRUE(wallet(option->Reward().Currency())) << option->TaskId();
            EXPECT_GT(option->Reward().Amount(), 0) << option->TaskId();
            // Descriptions are kept apart from the options and joined by task id, so a new option
            // needs a text under the same id. The null check comes first because the next line
            // reads through the pointer.
            ASSERT_NE(challenges->GetDescription(option->TaskId()), nullptr) << option->TaskId();
            EXPECT_FALSE(challenges->GetDescription(option->TaskId())->empty());
        }
        ++kinds;
    }
    // A fixed number, so adding or removing a task kind in AllTaskTypes makes this fail until the
    // count is changed along with it.
    EXPECT_EQ(kinds, 16);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Warning, ""));
}

}  // namespace
