/*
 * Reads the gem-price and advert tables from JSON and answers price questions from them.
 * GetGemsPrice picks a table by currency and leaves the row lookup to GetGemsAmount. The advert
 * check also goes by currency, but only Bucks uses a tier table; car parts and snacks have one
 * fixed limit each. Lookups stop at the first row that covers the amount, so they depend on the
 * ascending row order. Problems names the tables for which a lookup can throw.
 */
#include "Scripts/ExchangeRate/ExchangeRateConfig.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::ExchangeRate {

namespace {

using Reading = Configs::ConfigReading;

// Clamps to the 32-bit range before narrowing, so a huge price stays at the limit instead of
// wrapping round to a small or negative one.
int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

void ExchangeRateModel::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "an exchange rate row");
    Reading::Read(json, "_amount", _amount);
    Reading::Read(json, "_gemsAmount", _gemsAmount);
}

void AdDiscountRateModel::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "an advert discount row");
    Reading::Read(json, "_amount", _amount);
    Reading::Read(json, "_discount", _discount);
}

void ExchangeRateConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the exchange rate config");
    Reading::Read(json, "_bucksExchangeRate", _bucksExchangeRate);
    Reading::Read(json, "_carPartExchangeRate", _carPartExchangeRate);
    Reading::Read(json, "_snackExchangeRate", _snackExchangeRate);
    Reading::Read(json, "_tokensExchangeRate", _tokensExchangeRate);
    Reading::Read(json, "_bucksAdDiscountRate", _bucksAdDiscountRate);
    Reading::Read(json, "_carPartsAdEchangeRate", _carPartsAdEchangeRate);
    Reading::Read(json, "_snacksAdEchangeRate", _snacksAdEchangeRate);
}

int32_t ExchangeRateConfig::GetGemsPrice(const GameResource& resource) const {
    switch (resource.Currency()) {
        case Currency::Bucks: return GetGemsAmount(_bucksExchangeRate, resource.Amount());
        case Currency::Gems: return resource.Amount();
        case Currency::ExperienceTokens: return GetGemsAmount(_tokensExchangeRate, resource.Amount());
        case Currency::CarPart: return GetGemsAmount(_carPartExchangeRate, resource.Amount());
        case Currency::Snack: return GetGemsAmount(_snackExchangeRate, resource.Amount());
        default: return 0;
    }
}

// Takes a row's whole price, with no interpolation between rows. With rows 100 for 5 gems and 500
// for 20, a target of 300 costs 20. A target of 1200 is past the end: (1200 + 499) / 500 gives 3
// multiples, so 60 gems.
int32_t ExchangeRateConfig::GetGemsAmount(std::span<const ExchangeRateModel> table, int32_t targetAmount) {
    for (const auto& row : table)
        if (row.Amount() >= targetAmount) return row.GemsAmount();
    // Checked only after the loop, which an empty table falls straight through; back() on an empty
    // vector would be undefined.
    if (table.empty()) throw std::out_of_range("An exchange rate table has no rows.");
    const ExchangeRateModel& last = table.back();
    // Counting multiples of a last row of nothing would never reach the target.
    if (last.Amount() <= 0)
        throw std::invalid_argument("An exchange rate table's last row covers " + std::to_string(last.Amount()) +
                                    ", so " + std::to_string(targetAmount) + " has no gem price.");
    // The target is past the last row, so at least two multiples of its amount.
    const int64_t multiples = (static_cast<int64_t>(targetAmount) + last.Amount() - 1) / last.Amount();
    // Both factors fit in 32 bits, so their 64-bit product cannot overflow before it is clamped.
    return Saturated(multiples * last.GemsAmount());
}

// The result is an amount of the resource, not a fraction: a row of 1000 with discount 0.25 gives
// 200 for a price of 800. If that is the last row, a price of 2000 gives 500.
float ExchangeRateConfig::GetMaxDiscount(std::span<const AdDiscountRateModel> table, int32_t price) {
    for (const auto& row : table)
        if (row.Amount() >= price) return row.Discount() * static_cast<float>(price);
    if (table.empty()) throw std::out_of_range("An advert discount table has no rows.");
    return table.back().Discount() * static_cast<float>(price);
}

// The comparisons are strict: with a Bucks limit of 200, 199 left is allowed and 200 is not. For
// car parts and snacks the full price plays no part, and a currency without an advert limit is
// allowed.
bool ExchangeRateConfig::IsAllowedPurchaseByAd(Currency currency, int32_t payLeft, int32_t price) const {
    switch (currency) {
        case Currency::Bucks: return GetMaxDiscount(_bucksAdDiscountRate, price) > static_cast<float>(payLeft);
        case Currency::CarPart: return payLeft < _carPartsAdEchangeRate;
        case Currency::Snack: return payLeft < _snacksAdEchangeRate;
        default: return true;
    }
}

std::vector<std::string> ExchangeRateConfig::Problems() const {
    std::vector<std::string> problems;
    const std::pair<const char*, const std::vector<ExchangeRateModel>*> tables[] = {
        {"_bucksExchangeRate", &_bucksExchangeRate},
        {"_carPartExchangeRate", &_carPartExchangeRate},
        {"_snackExchangeRate", &_snackExchangeRate},
        {"_tokensExchangeRate", &_tokensExchangeRate},
    };
    // Only the last row's amount matters here, since it alone serves as the divisor for targets
    // past the end.
    for (const auto& [name, table] : tables) {
        if (table->empty()) {
            problems.push_back(std::string(name) + " has no rows");
        } else if (table->back().Amount() <= 0) {
            problems.push_back(std::string(name) + "'s last row covers " + std::to_string(table->back().Amount()));
        }
    }
    if (_bucksAdDiscountRate.empty()) problems.push_back("_bucksAdDiscountRate has no rows");
    return problems;
}

}  // namespace Geartide::ExchangeRate
