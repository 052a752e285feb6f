// The grants of the four product kinds and their config fields.
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/CurrencyProduct.h"
#include "Scripts/Shop/NoAdsProduct.h"
#include "Scripts/Shop/OfflineIncomeProduct.h"
#include "Scripts/Shop/PremiumProduct.h"

namespace Geartide::Shop {

namespace {

using Reading = Configs::ConfigReading;

DataService& Data() {
    auto* data = Tools::Services::Get<DataService>();
    if (!data || !data->Player() || !data->Shop())
        throw std::logic_error("A product is granted before the data service started.");
    return *data;
}

void ReceiveAll(const std::vector<GameResource>& resources) {
    for (const auto& resource : resources)
        Data().Player()->Receive(resource, Analytics::GamePlacement::Shop, CurrencyBarUpdateType::None, true);
}

}  // namespace

void CurrencyProduct::ApplyPurchase() {
    Data().Player()->Receive(_resource, Analytics::GamePlacement::Shop, CurrencyBarUpdateType::Apply, true);
}

void CurrencyProduct::FromJson(const nlohmann::json& json) {
    Product::FromJson(json);
    Reading::Read(json, "_spriteName", _spriteName);
    Reading::Read(json, "_resource", _resource);
}

void NoAdsProduct::ApplyPurchase() {
    Data().Shop()->OnNoAdsPurchased();
    ReceiveAll(_resources);
}

void NoAdsProduct::FromJson(const nlohmann::json& json) {
    Product::FromJson(json);
    Reading::Read(json, "_duration", _duration);
    Reading::Read(json, "_bonus", _bonus);
    Reading::Read(json, "_resources", _resources);
    Reading::Read(json, "_content", _content);
    Reading::Read(json, "_isBadgeOnMainPage", _isBadgeOnMainPage);
}

void PremiumProduct::ApplyPurchase() {
    Data().Shop()->OnPremiumPurchased();
    ReceiveAll(_resources);
}

void PremiumProduct::FromJson(const nlohmann::json& json) {
    Product::FromJson(json);
    Reading::Read(json, "_duration", _duration);
    Reading::Read(json, "_bonus", _bonus);
    Reading::Read(json, "_resources", _resources);
    Reading::Read(json, "_content", _content);
    Reading::Read(json, "_isBadgeOnMainPage", _isBadgeOnMainPage);
}

void OfflineIncomeProduct::ApplyPurchase() { Data().Shop()->OnOfflineIncomePurchased(); }

}  // namespace Geartide::Shop
