#include "PurchaseStore/PurchaseStore.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace Sdk {

namespace {

constexpr const char* Tag = "[PurchaseStore] ";

struct State {
    std::optional<PurchaseStore::Settings> configured;
    std::unique_ptr<PurchaseStore> store;
};
Engine::HostLocal<State> s_state;

Engine::Task<void> AfterDelay(float seconds, std::function<void()> then) {
    co_await Engine::Tasks::DelaySeconds(seconds, Engine::DelayType::UnscaledDeltaTime, Engine::Tasks::ApplicationExitToken());
    then();
}

PurchaseStore::ResultCode ResultOf(const nlohmann::json& json) {
    if (json.is_number_integer()) {
        const int value = json.get<int>();
        if (value < 0 || value > 3) throw std::invalid_argument("\"result\" is 0 to 3");
        return static_cast<PurchaseStore::ResultCode>(value);
    }
    const auto text = json.get<std::string>();
    for (int value = 0; value <= 3; ++value) {
        const auto code = static_cast<PurchaseStore::ResultCode>(value);
        if (text == PurchaseStore::ToString(code)) return code;
    }
    throw std::invalid_argument("\"result\" is Success, Deferred, Failed or Canceled, not " + text);
}

}  // namespace

void PurchaseStore::Settings::FromJson(const nlohmann::json& json) {
    initializationDelay = json.value("initializationDelay", initializationDelay);
    purchaseDelay = json.value("purchaseDelay", purchaseDelay);
    if (auto it = json.find("result"); it != json.end()) result = ResultOf(*it);
    deliveryDelay = json.value("deliveryDelay", deliveryDelay);
    isoCurrencyCode = json.value("isoCurrencyCode", isoCurrencyCode);
    products.clear();
    for (const auto& entry : json.value("products", nlohmann::json::array()))
        products.push_back({entry.at("id").get<std::string>(), entry.at("price").get<std::string>(),
                            entry.value("amount", 0.0)});
}

PurchaseStore& PurchaseStore::Instance() {
    State& state = s_state.Get();
    if (!state.store) {
        state.store = std::make_unique<PurchaseStore>();
        if (state.configured) {
            state.store->_settings = *state.configured;
        } else {
            state.store->_settings =
                *Engine::Resources::LoadJsonConfig<Settings>(SettingsPath, std::string(Tag) + "No settings at " + SettingsPath + ": the defaults answer.").asset;
        }
    }
    return *state.store;
}

void PurchaseStore::Configure(Settings settings) {
    State& state = s_state.Get();
    state.configured = settings;
    if (state.store) state.store->_settings = std::move(settings);
}

const char* PurchaseStore::ToString(ResultCode result) {
    switch (result) {
        case ResultCode::Success: return "Success";
        case ResultCode::Deferred: return "Deferred";
        case ResultCode::Failed: return "Failed";
        case ResultCode::Canceled: return "Canceled";
    }
    return "Unknown";
}

void PurchaseStore::Connect(std::vector<ProductDefinition> products, std::function<void(const StoreProduct&)> onDelivered) {
    if (IsConnected()) {
        Engine::Debug::LogError(std::string(Tag) + "The store is already connected.");
        return;
    }
    _definitions = std::move(products);
    _onDelivered = onDelivered ? std::move(onDelivered) : [](const StoreProduct&) {};
}

void PurchaseStore::Initialize() {
    if (!IsConnected()) {
        Engine::Debug::LogError(std::string(Tag) + "Initialize before the connection is refused.");
        return;
    }
    if (_initializing || _initialized) return;
    _initializing = true;
    AfterDelay(_settings.initializationDelay, [this] {
        _initializing = false;
        _initialized = true;
        onInitialized.Raise();
        for (const auto& id : Held()) Deliver(id);
    }).Forget();
}

bool PurchaseStore::Sells(const std::string& id) const {
    const bool defined = std::any_of(_definitions.begin(), _definitions.end(),
                                     [&](const ProductDefinition& d) { return d.id == id; });
    const bool priced = std::any_of(_settings.products.begin(), _settings.products.end(),
                                    [&](const Settings::Price& p) { return p.id == id; });
    return defined && priced;
}

std::optional<PurchaseStore::ProductMetadata> PurchaseStore::GetMetadata(const std::string& id) const {
    if (!_initialized || !Sells(id)) return std::nullopt;
    return ProductOf(id).metadata;
}

PurchaseStore::StoreProduct PurchaseStore::ProductOf(const std::string& id) const {
    StoreProduct product{id, {}};
    for (const auto& price : _settings.products) {
        if (price.id != id) continue;
        product.metadata = {price.price, price.amount, _settings.isoCurrencyCode};
        break;
    }
    return product;
}

PurchaseStore::ResultCode PurchaseStore::NextResult() {
    if (_queued.empty()) return _settings.result;
    const ResultCode code = _queued.front();
    _queued.pop_front();
    return code;
}

Engine::Task<PurchaseStore::PurchaseResult> PurchaseStore::Buy(std::string id) {
    if (!_initialized) co_return PurchaseResult{ResultCode::Failed, StoreNotInitialized, {id, {}}};
    if (!Sells(id)) co_return PurchaseResult{ResultCode::Failed, ProductUnavailable, {id, {}}};
    const ResultCode code = NextResult();
    if (_verbose) Engine::Debug::Log(std::string(Tag) + "Buying " + id + ".");
    // Held from the start: a buy the app does not see answered is delivered later.
    Hold(id);
    co_await Engine::Tasks::DelaySeconds(_settings.purchaseDelay, Engine::DelayType::UnscaledDeltaTime,
                                         Engine::Tasks::ApplicationExitToken());
    PurchaseResult result{code, NoFailure, ProductOf(id)};
    if (code == ResultCode::Failed) result.reason = PurchaseDeclined;
    if (code == ResultCode::Canceled) result.reason = UserCanceled;
    if (code == ResultCode::Deferred) {
        if (_settings.deliveryDelay >= 0) AfterDelay(_settings.deliveryDelay, [this, id] { DeliverHeld(id); }).Forget();
    } else {
        Release(id);
    }
    if (_verbose) Engine::Debug::Log(std::string(Tag) + id + ": " + ToString(code) + ".");
    co_return result;
}

PurchaseStore::PurchaseResult PurchaseStore::SuccessResult(const StoreProduct& product) const {
    return PurchaseResult{ResultCode::Success, NoFailure, product};
}

std::vector<std::string> PurchaseStore::Held() const {
    const std::string text = Engine::PlayerPrefs::GetString(HeldKey, "");
    std::vector<std::string> held;
    if (text.empty()) return held;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) {
        Engine::Debug::LogWarning(std::string(Tag) + "The held purchases are unreadable and are dropped.");
        return held;
    }
    for (const auto& entry : json)
        if (entry.is_string()) held.push_back(entry.get<std::string>());
    return held;
}

void PurchaseStore::SetHeld(const std::vector<std::string>& held) {
    if (held.empty()) {
        Engine::PlayerPrefs::DeleteKey(HeldKey);
    } else {
        Engine::PlayerPrefs::SetString(HeldKey, nlohmann::json(held).dump());
    }
    Engine::PlayerPrefs::Save();
}

void PurchaseStore::Hold(const std::string& id) {
    auto held = Held();
    held.push_back(id);
    SetHeld(held);
}

bool PurchaseStore::Release(const std::string& id) {
    auto held = Held();
    auto it = std::find(held.begin(), held.end(), id);
    if (it == held.end()) return false;
    held.erase(it);
    SetHeld(held);
    return true;
}

bool PurchaseStore::DeliverHeld(const std::string& id) {
    auto held = Held();
    if (std::find(held.begin(), held.end(), id) == held.end()) return false;
    Deliver(id);
    return true;
}

void PurchaseStore::Deliver(const std::string& id) {
    if (!Release(id)) return;
    if (_verbose) Engine::Debug::Log(std::string(Tag) + "Delivering " + id + ".");
    _onDelivered(ProductOf(id));
}

}  // namespace Sdk
