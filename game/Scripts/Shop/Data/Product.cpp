/*
 * Reads the config fields that the products have in common and registers the names of the product
 * kinds. A kind with fields of its own overrides FromJson, calls this one first and then reads the
 * rest.
 */
#include "Scripts/Shop/Data/Product.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/EnumRegistry.h"
#include "Scripts/Configs/ConfigReading.h"

namespace Geartide::Shop {

void RegisterInAppType() {
    using I = Shop::InAppType;
    Engine::EnumRegistry::Register<I>("Geartide.Shop.InAppType", {{"no_ads", I::no_ads},
                                                                  {"purchase_currency", I::purchase_currency},
                                                                  {"premium", I::premium},
                                                                  {"offline_income", I::offline_income}});
}

void Product::FromJson(const nlohmann::json& json) {
    using Reading = Configs::ConfigReading;
    Reading::ExpectObject(json, "a store product");
    // Registration comes before the reads so that the kind names are known by the time _inAppType
    // is read.
    RegisterInAppType();
    Reading::Read(json, "_id", _id);
    Reading::Read(json, "_type", _type);
    Reading::Read(json, "_referencePrice", _referencePrice);
    Reading::Read(json, "_inAppType", _inAppType);
}

}  // namespace Geartide::Shop
