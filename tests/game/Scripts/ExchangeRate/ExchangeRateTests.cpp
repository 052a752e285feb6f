// The gem prices of resources by their tiers, and when an advert may pay the rest of a price.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Testing/TestHost.h"
#include "Scripts/ExchangeRate/ExchangeRateConfig.h"
#include "Scripts/ExchangeRate/ExchangeRateService.h"
#include "Scripts/ExchangeRate/ExchangeRateTypes.h"
#include "Scripts/Services/ServiceTypes.h"
#include "support/ConfigsTestSupport.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::Currency;
using Geartide::GameResource;
using Geartide::ExchangeRate::AdDiscountRateModel;
using Geartide::ExchangeRate::ExchangeRateConfig;
using Geartide::ExchangeRate::ExchangeRateModel;
using Geartide::ExchangeRate::ExchangeRateService;

constexpr const char* kRates = "e0000000000000000000000000000001";

void RegisterExchangeRateTestTypes() {
    Geartide::Tools::RegisterServiceTypes();
    Geartide::ExchangeRate::RegisterExchangeRateTypes();
}

// Keeps the rows in the order given, which matters because a price comes from the first row that
// covers the amount.
nlohmann::json Rows(const std::vector<std::pair<int, int>>& rows) {
    nlohmann::json json = nlohmann::json::array();
    for (auto [amount, gems] : rows) json.push_back({{"_amount", amount}, {"_gemsAmount", gems}});
    return json;
}

TEST(ExchangeRateTiers, ATargetTakesTheFirstRowCoveringItAndPastTheLastEveryStartedMultipleOfIt) {
    const std::vector<ExchangeRateModel> three{{10, 1}, {50, 4}, {100, 7}};
    const std::vector<ExchangeRateModel> single{{20, 3}};
    struct Case {
        // Points to a table above, so several cases can share one without copying it.
        const std::vector<ExchangeRateModel>* table;
        int target;
        int gems;
    };
    // Within the table a row's price is not split: 11 costs the full 4 of the row for 50. Past it
    // the last row is multiplied: 250 starts three hundreds, 3 * 7 = 21, and 301 starts a fourth,
    // 4 * 7 = 28.
    const Case cases[] = {
        {&three, 5, 1},   {&three, 10, 1},  {&three, 11, 4},  {&three, 50, 4},   {&three, 100, 7},
        {&three, 101, 14}, {&three, 250, 21}, {&three, 300, 21}, {&three, 301, 28},
        // Nothing or less to pay still costs the first row: no caller asks for a price of nothing.
        {&three, 0, 1},   {&three, -5, 1},
        {&single, 20, 3}, {&single, 21, 6}, {&single, 65, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table->size() << " rows, target " << c.target);
        EXPECT_EQ(ExchangeRateConfig::GetGemsAmount(*c.table, c.target), c.gems);
    }
}

TEST(ExchangeRateTiers, AHugeTargetSaturatesInsteadOfOverflowing) {
    const std::vector<ExchangeRateModel> single{{1, 1000}};
    // The true price would be 2,000,000,000 * 1000, far past the int32_t limit of 2,147,483,647,
    // so the limit itself is returned.
    EXPECT_EQ(ExchangeRateConfig::GetGemsAmount(single, 2'000'000'000), std::numeric_limits<int32_t>::max());
}

TEST(ExchangeRateTiers, ATableWithoutRowsOrWithALastRowOfNothingIsAnErrorAndNeverLoops) {
    // No rows is an out_of_range error, unlike the invalid_argument for a last row that cannot be
    // multiplied.
    EXPECT_THROW(ExchangeRateConfig::GetGemsAmount({}, 5), std::out_of_range);
    for (int last : {0, -10}) {
        SCOPED_TRACE(last);
        // Both rows lie below the target of 5, so pricing it has to go past the last one.
        const std::vector<ExchangeRateModel> table{{-20, 1}, {last, 2}};
        // Past the last row, counting multiples of 0 or less would never reach the target.
        try {
            // Called in a try block because the message is checked as well as the type; reaching
            // the next line means that no exception came.
            ExchangeRateConfig::GetGemsAmount(table, 5);
            ADD_FAILURE() << "priced";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("last row covers"), std::string::npos) << e.what();
        }
        // A target the rows cover is still priced.
        EXPECT_EQ(ExchangeRateConfig::GetGemsAmount(table, -30), 1);
    }
}

TEST(ExchangeRateTiers, TheAdvertShareIsTheCoveringRowsDiscountOfThePrice) {
    const std::vector<AdDiscountRateModel> table{{100, 0.5f}, {1000, 0.3f}};
    // 100 is still covered by the first row, 100 * 0.5 = 50. One more falls to the second, 101 *
    // 0.3 = 30.3, so the advert's share drops although the price rises.
    EXPECT_FLOAT_EQ(ExchangeRateConfig::GetMaxDiscount(table, 100), 50.0f);
    EXPECT_FLOAT_EQ(ExchangeRateConfig::GetMaxDiscount(table, 101), 30.3f);
    EXPECT_FLOAT_EQ(ExchangeRateConfig::GetMaxDiscount(table, 2000), 600.0f) << "past the last row";
    EXPECT_THROW(ExchangeRateConfig::GetMaxDiscount({}, 10), std::out_of_range);
}

class ExchangeRateServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::RegisterTypes(&RegisterExchangeRateTestTypes);
        host.BootEmpty();
    }

    // Starts the service on a config of the single bucks row (20 for 3 gems) and the advert rows
    // (100 at 0.5), (1000 at 0.3); car parts below 3 and snacks below 5 may be paid by an advert.
    void Start(nlohmann::json overrides = nlohmann::json::object()) {
        nlohmann::json json{
            {"_bucksExchangeRate", Rows({{20, 3}})},
            {"_carPartExchangeRate", Rows({{1, 2}, {5, 8}})},
            {"_snackExchangeRate", Rows({{10, 4}})},
            {"_tokensExchangeRate", Rows({{1, 5}})},
            {"_bucksAdDiscountRate", {{{"_amount", 100}, {"_discount", 0.5}}, {{"_amount", 1000}, {"_discount", 0.3}}}},
            {"_carPartsAdEchangeRate", 3},
            {"_snacksAdEchangeRate", 5},
        };
        // Replaces whole top-level keys: an overridden table loses all its default rows, and keys
        // that are not mentioned keep theirs.
        json.update(overrides);
        configs.Serve(kRates, "Geartide.ExchangeRate.ExchangeRateConfig", json, false);
        configs.Start();
        Geartide::Tools::Services::RegisterService(service);
        Brannock::Progresses progresses;
        auto start = service.OnRegistered(progresses);
        ASSERT_TRUE(host.RunUntil([&] { return start.IsCompleted(); }, 10));
        // Asked for only once the task has completed; the assertion above returns first if it has
        // not.
        start.Result();
    }

    Engine::TestHost host;
    TestSupport::ScriptedConfigsService configs;
    ExchangeRateService service;
};

TEST_F(ExchangeRateServiceTest, AListConvertsToTheSumOfItsGemPrices) {
    Start();
    struct Case {
        const char* what;
        std::vector<GameResource> prices;
        int gems;
    };
    // 65 bucks start four lots of 20, 4 * 3 = 12. In the mixed list 20 bucks cost 3, 3 car parts
    // fall in the row for 5 and cost 8, 2 snacks cost 4 and 1 token costs 5, together 20.
    const Case cases[] = {
        {"bucks past the single row", {{65, Currency::Bucks}}, 12},
        {"gems are their own price", {{25, Currency::Gems}}, 25},
        {"tips have no price", {{40, Currency::Tips}}, 0},
        {"currencies without a table", {{5, Currency::Experience}, {5, Currency::Stones}, {5, Currency::Unknown}}, 0},
        {"every currency's table", {{20, Currency::Bucks}, {3, Currency::CarPart}, {2, Currency::Snack}, {1, Currency::ExperienceTokens}}, 3 + 8 + 4 + 5},
        {"a remaining 0 still costs its first row", {{0, Currency::Bucks}, {10, Currency::Gems}}, 13},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares the currency as well as the amount, so even an empty list has to give 0 gems
        // and not an unset resource.
        EXPECT_EQ(service.ConvertToGems(c.prices), GameResource(c.gems, Currency::Gems));
    }
}

TEST_F(ExchangeRateServiceTest, AnAdvertMayPayTheRestOnlyWhenEveryPairAllowsIt) {
    Start();
    using List = std::vector<GameResource>;
    struct Case {
        const char* what;
        List remaining;
        List full;
        bool allowed;
    };
    // For bucks the share comes from the full price, 2000 * 0.3 = 600, and the remaining amount
    // must be strictly below it. Car parts and snacks compare the remaining amount with their
    // limits of 3 and 5, strictly as well. Entries are paired by position, and empty lists are
    // allowed because no pair refuses.
    const Case cases[] = {
        {"500 of 2000 bucks: below the 600 an advert covers", {{500, Currency::Bucks}}, {{2000, Currency::Bucks}}, true},
        {"700 of 2000 bucks", {{700, Currency::Bucks}}, {{2000, Currency::Bucks}}, false},
        {"exactly the advert's share is not enough", {{600, Currency::Bucks}}, {{2000, Currency::Bucks}}, false},
        {"car parts below the limit", {{2, Currency::CarPart}}, {{10, Currency::CarPart}}, true},
        {"car parts at the limit", {{3, Currency::CarPart}}, {{10, Currency::CarPart}}, false},
        {"snacks below the limit", {{4, Currency::Snack}}, {{10, Currency::Snack}}, true},
        {"snacks at the limit", {{5, Currency::Snack}}, {{10, Currency::Snack}}, false},
        {"other currencies always", {{1000, Currency::Gems}}, {{1000, Currency::Gems}}, true},
        {"one pair refusing refuses all", {{2, Currency::CarPart}, {700, Currency::Bucks}},
         {{10, Currency::CarPart}, {2000, Currency::Bucks}}, false},
        {"lists of different lengths", {{1, Currency::Gems}}, {{1, Currency::Gems}, {1, Currency::Gems}}, false},
        {"a pair of different currencies", {{1, Currency::Gems}}, {{1, Currency::Bucks}}, false},
        {"empty lists", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(service.IsAllowedPurchaseByAd(c.remaining, c.full), c.allowed);
    }
}

TEST_F(ExchangeRateServiceTest, AConfigThatCannotPricePastATablesLastRowIsReportedAtStart) {
    // A last row covering 0 cannot be multiplied to reach a larger target, and an empty table has
    // no row at all. Start() still has to succeed with both.
    Start({{"_snackExchangeRate", Rows({{0, 4}})}, {"_tokensExchangeRate", nlohmann::json::array()}});
    // Both tables are reported, so the first problem does not hide the second.
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "_snackExchangeRate's last row covers 0"));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "_tokensExchangeRate has no rows"));
    // The tables that can price still do; the bad one fails its caller instead of looping.
    EXPECT_EQ(service.ConvertToGems(std::vector<GameResource>{{65, Currency::Bucks}}).Amount(), 12);
    // 5 snacks lie past the last row's 0, so this price would need the multiplying that such a row
    // cannot do.
    EXPECT_THROW(service.ConvertToGems(std::vector<GameResource>{{5, Currency::Snack}}), std::invalid_argument);
}

}  // namespace
