#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Currency/GameResource.h"

namespace Geartide::ExchangeRate {

// One gem-price tier: amounts up to Amount cost GemsAmount gems.
class ExchangeRateModel {
public:
    ExchangeRateModel() = default;
    ExchangeRateModel(int32_t amount, int32_t gemsAmount) : _amount(amount), _gemsAmount(gemsAmount) {}
    int32_t Amount() const { return _amount; }
    int32_t GemsAmount() const { return _gemsAmount; }
    void FromJson(const nlohmann::json& json);

private:
    int32_t _amount = 0;
    int32_t _gemsAmount = 0;
};

// One advert tier: of a full price up to Amount, an advert may cover the Discount share.
class AdDiscountRateModel {
public:
    AdDiscountRateModel() = default;
    AdDiscountRateModel(int32_t amount, float discount) : _amount(amount), _discount(discount) {}
    int32_t Amount() const { return _amount; }
    float Discount() const { return _discount; }
    void FromJson(const nlohmann::json& json);

private:
    int32_t _amount = 0;
    float _discount = 0;
};

// The gem prices of the resources a purchase may be finished with, and the advert limits
// ("ExchangeRateConfig"). Every table lists its rows by ascending amount.
class ExchangeRateConfig : public Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    // The gem price of the resource by its currency's table; Gems are their own price; a currency
    // without a table (Tips, Experience, Stones, Unknown) prices 0.
    int32_t GetGemsPrice(const GameResource& resource) const;
    // The first row covering the target gives the price, also for a target of 0 or less; past the
    // last row, the last row's gems for every started multiple of its amount. A table without
    // rows is a std::out_of_range; one whose last row covers 0 or less a std::invalid_argument.
    static int32_t GetGemsAmount(std::span<const ExchangeRateModel> table, int32_t targetAmount);
    // The share of the price an advert may cover: the first row covering the price, past the
    // last the last row. A table without rows is a std::out_of_range.
    static float GetMaxDiscount(std::span<const AdDiscountRateModel> table, int32_t price);
    // Whether an advert may pay what is left of one resource's full price.
    bool IsAllowedPurchaseByAd(Currency currency, int32_t payLeft, int32_t price) const;

    // A description of each table that cannot price an amount past its last row; empty when
    // every table can.
    std::vector<std::string> Problems() const;

private:
    std::vector<ExchangeRateModel> _bucksExchangeRate;
    std::vector<ExchangeRateModel> _carPartExchangeRate;
    std::vector<ExchangeRateModel> _snackExchangeRate;
    std::vector<ExchangeRateModel> _tokensExchangeRate;
    std::vector<AdDiscountRateModel> _bucksAdDiscountRate;
    int32_t _carPartsAdEchangeRate = 0;
    int32_t _snacksAdEchangeRate = 0;
};

}  // namespace Geartide::ExchangeRate
