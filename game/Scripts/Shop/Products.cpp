// The grants of the four product kinds and their config fields.
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/EnumRegistry.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/CurrencyProduct.h"
#include "Scripts/Shop/NoAdsProduct.h"
#include "Scripts/Shop/OfflineIncomeProduct.h"
#include "Scripts/Shop/PremiumProduct.h"
#include "Scripts/Vehicles/IVehicleUnlocks.h"

namespace Geartide::Shop {

namespace {

using Reading = Configs::ConfigReading;

// The way from a grant to the saved data. It throws when the service, the player data or the shop
// data is absent, and since each ApplyPurchase calls it before anything else, such a grant fails
// before it has changed a thing.
DataService& Data() {
    auto* data = Tools::Services::Get<DataService>();
    if (!data || !data->Player() || !data->Shop())
        throw std::logic_error("A product is granted before the data service started.");
    return *data;
}

// Passes None for the currency bar, where the single-currency grant below passes Apply. An empty
// list grants nothing.
void ReceiveAll(const std::vector<GameResource>& resources) {
    for (const auto& resource : resources)
        Data().Player()->Receive(resource, Analytics::GamePlacement::Shop, CurrencyBarUpdateType::None, true);
}

}  // namespace

void CurrencyProduct::ApplyPurchase() {
    Data().Player()->Receive(_resource, Analytics::GamePlacement::Shop, CurrencyBarUpdateType::Apply, true);
}

void CurrencyProduct::FromJson(const nlohmann::json& json) {
    // The base goes first: it checks that the JSON is an object and reads the common fields.
    Product::FromJson(json);
    Reading::Read(json, "_spriteName", _spriteName);
    Reading::Read(json, "_resource", _resource);
}

void NoAdsProduct::ApplyPurchase() {
    // Handlers of NoAdsPurchased run inside this call, so they see the flag but not yet the pack's
    // resources.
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
    // This also sets the no-ads flag, so premium needs no second call for it. The resources follow
    // once both events have been raised.
    Data().Shop()->OnPremiumPurchased();
    ReceiveAll(_resources);
}

void PremiumProduct::UnlockVehicles() const {
    // The config lists vehicles by name, and the registry turns a name into its enum value. If
    // VehicleType is not registered, kinds is null and each Vehicle entry ends in the error below.
    const Engine::EnumType* kinds = Engine::EnumRegistry::Find<VehicleType>();
    auto* vehicles = Vehicles::IVehicleUnlocks::Find();
    for (const ContentModel& content : _content) {
        if (content.Type() != Configs::GlobalLevel::ContentType::Vehicle) continue;
        const std::optional<int64_t> kind = kinds ? kinds->ValueOf(content.Name()) : std::nullopt;
        // Tests whether a value was found, not the value itself, so a kind numbered 0 passes.
        if (!kind) {
            Engine::Debug::LogError("[PremiumProduct] " + Id() + " lists a vehicle that is no vehicle kind: " +
                                    content.Name() + ".");
            continue;
        }
        // The service is checked only here, so wrong names are logged even without it.
        if (vehicles) vehicles->Unlock(static_cast<VehicleType>(*kind));
    }
}

void PremiumProduct::FromJson(const nlohmann::json& json) {
    Product::FromJson(json);
    Reading::Read(json, "_duration", _duration);
    Reading::Read(json, "_bonus", _bonus);
    Reading::Read(json, "_resources", _resources);
    Reading::Read(json, "_content", _content);
    Reading::Read(json, "_isBadgeOnMainPage", _isBadgeOnMainPage);
}

// The flag is the whole grant, and the kind reads no fields beyond those of Product.
void OfflineIncomeProduct::ApplyPurchase() { Data().Shop()->OnOfflineIncomePurchased(); }

}  // namespace Geartide::Shop
