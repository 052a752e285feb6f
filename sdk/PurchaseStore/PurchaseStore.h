#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"

namespace Sdk {

// The stand-in of the platform's in-app purchase store. The game connects once with its product
// definitions and a delivery handler, starts the initialisation (answered after a short delay),
// reads localized prices and buys by product id. A buy is answered after a delay with the result
// the settings (or a test) give. A purchase the store holds pending, answered Deferred or left
// unanswered because the app closed while it ran, is kept in the engine's preferences as the
// platform keeps it on a device, and delivered to the handler later: after the configured delay,
// when a test delivers it, or at the next launch's initialisation.
class PurchaseStore {
public:
    // The platform's product kinds and their integer codes.
    enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };
    struct ProductMetadata {
        std::string localizedPriceString;
        double localizedPrice = 0;
        std::string isoCurrencyCode;
    };
    struct StoreProduct {
        std::string id;
        ProductMetadata metadata;
    };
    enum class ResultCode : int32_t { Success = 0, Deferred = 1, Failed = 2, Canceled = 3 };
    // The store's failure codes.
    enum FailureReason : int32_t {
        NoFailure = 0,
        StoreNotInitialized = 1,
        ProductUnavailable = 2,
        PurchaseDeclined = 3,
        UserCanceled = 4,
    };
    struct PurchaseResult {
        ResultCode result = ResultCode::Failed;
        int32_t reason = NoFailure;
        StoreProduct product;
    };

    // The asset "Sdk/PurchaseStore" (content/Resources/Sdk/PurchaseStore.json):
    //   { "initializationDelay": 0.5, "purchaseDelay": 1.0, "result": "Success", "deliveryDelay": 5,
    //     "isoCurrencyCode": "USD", "products": [ { "id": ..., "price": "$0.99", "amount": 0.99 } ] }
    struct Settings {
        struct Price {
            std::string id;
            std::string price;  // the localized text
            double amount = 0;
        };
        // Unscaled seconds from Initialize to the initialised notification.
        float initializationDelay = 0.5f;
        // Unscaled seconds from a buy to its answer.
        float purchaseDelay = 1.0f;
        // How a buy of a product the store sells is answered.
        ResultCode result = ResultCode::Success;
        // Unscaled seconds from a Deferred answer to the delivery; below 0 the store holds it until
        // it is delivered by hand or at the next launch.
        float deliveryDelay = -1.0f;
        std::string isoCurrencyCode = "USD";
        // What the store sells; an id not listed is unknown to it.
        std::vector<Price> products;

        void FromJson(const nlohmann::json& json);
    };

    static constexpr const char* SettingsPath = "Sdk/PurchaseStore";
    // The preference key of the purchases the store holds: a JSON list of product ids.
    static constexpr const char* HeldKey = "PurchaseStore.Held";

    // The store of the running host; its settings are read from the asset on first use.
    static PurchaseStore& Instance();
    static void Configure(Settings settings);
    const Settings& CurrentSettings() const { return _settings; }

    static const char* ToString(ResultCode result);

    // The connection: the game's products and the handler of purchases delivered with no buy
    // waiting for them. A second connection is refused (logged).
    void Connect(std::vector<ProductDefinition> products, std::function<void(const StoreProduct&)> onDelivered);
    bool IsConnected() const { return static_cast<bool>(_onDelivered); }
    const std::vector<ProductDefinition>& Definitions() const { return _definitions; }
    void SetVerboseLogging(bool verbose) { _verbose = verbose; }
    bool VerboseLogging() const { return _verbose; }

    // Raised once, when the initialisation has finished.
    Engine::Event<> onInitialized;
    // Starts the initialisation; refused (logged) before the connection, nothing while one runs
    // or after it. Once initialised, the purchases held from earlier launches are delivered.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    // The metadata of a product the game defined and the store sells, once initialised; else none.
    std::optional<ProductMetadata> GetMetadata(const std::string& id) const;
    // Answered after the purchase delay (at once, Failed, before the initialisation or for an id
    // the store does not sell). A success or a Deferred answer carries the store's product.
    Engine::Task<PurchaseResult> Buy(std::string id);
    PurchaseResult SuccessResult(const StoreProduct& product) const;

    // What a test scripts: the next buys are answered with these, in order, before the settings'.
    void QueueResult(ResultCode result) { _queued.push_back(result); }
    // The purchases the store holds, oldest first.
    std::vector<std::string> Held() const;
    // Delivers the oldest held purchase of the id now; false when none is held.
    bool DeliverHeld(const std::string& id);

    PurchaseStore() = default;
    PurchaseStore(const PurchaseStore&) = delete;
    PurchaseStore& operator=(const PurchaseStore&) = delete;

private:
    bool Sells(const std::string& id) const;
    StoreProduct ProductOf(const std::string& id) const;
    void Hold(const std::string& id);
    bool Release(const std::string& id);
    void SetHeld(const std::vector<std::string>& held);
    void Deliver(const std::string& id);
    ResultCode NextResult();

    Settings _settings;
    std::vector<ProductDefinition> _definitions;
    std::function<void(const StoreProduct&)> _onDelivered;
    std::deque<ResultCode> _queued;
    bool _verbose = false;
    bool _initializing = false;
    bool _initialized = false;
};

}  // namespace Sdk
