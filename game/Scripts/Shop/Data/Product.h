#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Geartide::Shop {

// The kind of product, as the purchase reports name it (hence the lower-case names).
enum class InAppType : int32_t {
    no_ads = 0,
    purchase_currency = 1,
    premium = 2,
    offline_income = 3,
};

// A product the store sells, as the purchase config lists it. Its grant is its own.
class Product {
public:
    virtual ~Product() = default;

    // The store's product id, also the product's key in the purchase service.
    const std::string& Id() const { return _id; }
    // The store's product kind, in the store's own integer code.
    int32_t Type() const { return _type; }
    // The price in the reference currency that the purchase history keeps.
    float ReferencePrice() const { return _referencePrice; }
    Shop::InAppType InAppType() const { return _inAppType; }

    // Grants what the product holds.
    virtual void ApplyPurchase() = 0;

    // The config's { "_id", "_type", "_referencePrice", "_inAppType" } and the kind's own fields.
    virtual void FromJson(const nlohmann::json& json);

private:
    std::string _id;
    int32_t _type = 0;
    float _referencePrice = 0;
    Shop::InAppType _inAppType = Shop::InAppType::no_ads;
};

// Registers InAppType by name. Idempotent.
void RegisterInAppType();

}  // namespace Geartide::Shop
