/*
 * Runs the two pack offers, no-ads and premium, from loading their product to closing after a
 * purchase. OnCreate wires the buttons and loads the purchase config, OnShowStart fills in the
 * price and reward tiles, and the open and close animations move the tiles together with the
 * popup. OnHideComplete gives the tiles back. Both buy buttons end in the shared PurchasePack,
 * which writes the popup's result. Since the popup can be destroyed during any await, the
 * coroutines hold a reference to it and test that before touching members again.
 */
#include "Scripts/UI/Popup/Shop/PackPopups.h"

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/NoAdsProduct.h"
#include "Scripts/Shop/PremiumProduct.h"
#include "Scripts/Shop/PurchaseConfig.h"
#include "Scripts/Shop/PurchaseService.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/Shop/PackFlights.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide::UI::ShopPopups {

namespace {

// Gives null when the service is missing, and callers then leave their product null. The name is
// used for the log alone; it is kept as a bare pointer, so it must outlive the call, as the
// literals passed here do.
Engine::Task<std::shared_ptr<Shop::PurchaseConfig>> LoadPurchaseConfig(const char* popup) {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    if (!configs) {
        Engine::Debug::LogError(std::string("[") + popup + "] No configs service: the pack cannot be bought.");
        co_return nullptr;
    }
    co_return co_await configs->GetAsync<Shop::PurchaseConfig>();
}

void PlayJingle(Brannock::SoundsNames jingle) {
    if (Extensions::AudiClipExtensions::Instance()) Extensions::AudiClipExtensions::PlaySound(jingle);
}

void ShowPrice(MultiText* price, const Shop::Product* product) {
    if (!price) return;
    auto* purchases = Tools::Services::FindService<Shop::PurchaseService>();
    // Without the service or the product the placeholder is shown, so the label does not keep the
    // template's text or an earlier price.
    price->SetValue(purchases && product ? purchases->GetPrice(product->Id()) : Shop::PurchaseService::PricePlaceholder);
}

// Covers the screen on the popup layer, so that a second press cannot buy twice.
// Whether the store sold the product; the product has been granted then.
Engine::Task<bool> Buy(Shop::Product* product, const char* popup) {
    auto* purchases = Tools::Services::FindService<Shop::PurchaseService>();
    // A null product is an expected input: the popups pass it when their config did not load, and
    // the press ends here with a log entry and false.
    if (!purchases || !product) {
        Engine::Debug::LogError(std::string("[") + popup + "] There is no purchase service or product: nothing is bought.");
        co_return false;
    }
    const Shop::PurchaseResult result = co_await purchases->Purchase(*product, Shop::PurchaseService::MakeReason());
    // Every code other than Success counts as not bought, so a cancelled or failed purchase looks
    // the same to the caller.
    co_return result.result == Sdk::PurchaseStore::ResultCode::Success;
}

// The purchase of a pack popup: under the blocker, and once bought (the product granted) the
// popup's result, the extras' flights, what the pack does besides (onBought), the flights' end
// and the close. Anything but a success leaves the popup as it was.
Engine::Task<void> PurchasePack(Popup& popup, Shop::Product* product, std::vector<GameResource> resources, bool& result,
                                std::function<void()> onBought, const char* name) {
    // Both popup and result refer to memory owned by the popup. They may be used after an await
    // only once self has been found non-empty.
    Engine::Ref<Popup> self(&popup);
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    WindowsHolders::BlockInput(blocker, LayerHelper::Popup);
    const bool bought = co_await Buy(product, name);
    if (!bought || !self) co_return;
    // Set before the flights, so a popup that is closed while they are still running already
    // reports the purchase.
    result = true;
    std::vector<Engine::Task<void>> flights = StartPackFlights(popup, resources);
    // Runs between starting the flights and awaiting them, so its effect does not depend on the
    // popup surviving the animation.
    if (onBought) onBought();
    co_await Engine::Tasks::WhenAll(flights);
    if (self) popup.Close();
}

// Accepts the number or the exact name: 1 and "Shop" both give Shop, while 2, 1.0 and "shop" give
// nothing and the caller rejects the layout.
std::optional<NoAdsStates> ReadState(const nlohmann::json& key) {
    if (key.is_number_integer()) {
        const int value = key.get<int>();
        if (value == 0 || value == 1) return static_cast<NoAdsStates>(value);
    } else if (key.is_string()) {
        if (key == "Default") return NoAdsStates::Default;
        if (key == "Shop") return NoAdsStates::Shop;
    }
    return std::nullopt;
}

}  // namespace

// ----- NoAdsPopup -----

NoAdsPopup::NoAdsPopup(const NoAdsPopup& other)
    : Popup(other), _models(other._models), _rewardBackgroundColor(other._rewardBackgroundColor) {}

NoAdsPopup::~NoAdsPopup() = default;

// The first layout wins if a state is listed twice. The pointer leads into _models, so it is valid
// only until that list changes.
const NoAdsPopup::Model* NoAdsPopup::GetModel(NoAdsStates state) const {
    for (const auto& [key, model] : _models)
        if (key == state) return &model;
    return nullptr;
}

Engine::Task<void> NoAdsPopup::OnCreate() {
    Engine::Ref<NoAdsPopup> self(this);
    _clicks.clear();
    for (auto& [state, model] : _models) {
        // All layouts start hidden, because OnShowStart switches on just the one for its state.
        if (Engine::SceneObject* root = model._container.Get()) root->SetActive(false);
        if (auto* buy = model._buyButton.Get()) _clicks.push_back(buy->Click.Subscribe([this] { TryPurchase().Forget(); }));
        if (auto* close = model._closeButton.Get()) _clicks.push_back(close->Click.Subscribe([this] { Close(); }));
    }
    // The buttons are live before this load ends. A buy pressed in between finds _product null and
    // ends in Buy's log entry.
    auto config = co_await LoadPurchaseConfig("NoAdsPopup");
    if (!self) co_return;
    _config = std::move(config);
    // The product belongs to the config, and _config is held as a member to keep this raw pointer
    // valid.
    _product = _config ? &_config->GetNoAdsProduct() : nullptr;
    co_await Popup::OnCreate();
}

Engine::Task<void> NoAdsPopup::OnShowStart() {
    _currentModel = GetModel(_data.State);
    // A missing layout is only logged: the jingle and the base show still run, and the price and
    // tiles are skipped.
    if (!_currentModel) Engine::Debug::LogError("[NoAdsPopup] The template has no layout for the state it is opened with.");
    PlayJingle(Brannock::UI_Premium_NoAds_Jingle);
    if (_currentModel) {
        if (Engine::SceneObject* root = _currentModel->_container.Get()) root->SetActive(true);
        ShowPrice(_currentModel->_price.Get(), _product);
        Engine::Transform* grid = _currentModel->_gridLayout.Get();
        if (grid && _product) {
            // One controller is filled per showing: the shop layout uses shop tiles with no extra
            // content, the default layout the no-ads tiles.
            if (_data.State == NoAdsStates::Shop)
                _shopRewardsController.Init(*grid, _product->Resources(), {}, _rewardBackgroundColor);
            else
                _noAdsRewardsController.Init(*grid, _product->Resources(), _rewardBackgroundColor);
        }
    }
    return Popup::OnShowStart();
}

Engine::Task<void> NoAdsPopup::PlayOpenAnimation() {
    // Both controllers can be run whatever the state, as the one left unfilled has no tiles to
    // animate.
    std::vector<Engine::Task<void>> animations{Popup::PlayOpenAnimation(), _noAdsRewardsController.DoShow(),
                                               _shopRewardsController.DoShow()};
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> NoAdsPopup::PlayCloseAnimation() {
    std::vector<Engine::Task<void>> animations{Popup::PlayCloseAnimation(), _noAdsRewardsController.DoHide(),
                                               _shopRewardsController.DoHide()};
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> NoAdsPopup::OnHideComplete() {
    // Tiles are released only here, after the close animation has used them. _currentModel is
    // cleared last because it is needed to find the container to switch off.
    _noAdsRewardsController.Dispose();
    _shopRewardsController.Dispose();
    if (_currentModel)
        if (Engine::SceneObject* root = _currentModel->_container.Get()) root->SetActive(false);
    _currentModel = nullptr;
    return Popup::OnHideComplete();
}

Engine::Task<void> NoAdsPopup::TryPurchase() {
    // Split in two because Resources() cannot be called on a null product. The empty callback
    // means nothing extra happens on a purchase.
    if (!_product) return PurchasePack(*this, nullptr, {}, _result, {}, "NoAdsPopup");
    return PurchasePack(*this, _product, _product->Resources(), _result, {}, "NoAdsPopup");
}

void NoAdsPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.Read(fields, "_rewardBackgroundColor", _rewardBackgroundColor);
    const auto it = fields.find("_models");
    if (it == fields.end()) return;
    // A template without _models keeps the present layouts, while one that has the field replaces
    // them all, even if its value is then refused.
    _models.clear();
    if (!it->is_array()) {
        reader.LogError("field '_models' must be an array of layouts");
        return;
    }
    for (const auto& entry : *it) {
        // One bad entry does not stop the rest: with keys "Default", 2 and "Shop", the middle one
        // is logged and two layouts remain.
        const std::optional<NoAdsStates> state = entry.is_object() && entry.contains("Key") ? ReadState(entry["Key"]) : std::nullopt;
        if (!state || !entry.contains("Value") || !entry["Value"].is_object()) {
            reader.LogError("a layout of '_models' needs a Key (Default or Shop) and a Value");
            continue;
        }
        const nlohmann::json& value = entry["Value"];
        Model model;
        reader.ReadRef(value, "_container", model._container);
        reader.ReadRef(value, "_closeButton", model._closeButton);
        reader.ReadRef(value, "_buyButton", model._buyButton);
        reader.ReadRef(value, "_gridLayout", model._gridLayout);
        reader.ReadRef(value, "_price", model._price);
        _models.emplace_back(*state, model);
    }
}

void NoAdsPopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    for (auto& [state, model] : _models)
        map.Remap(model._container, model._closeButton, model._buyButton, model._gridLayout, model._price);
}

// ----- PremiumPackPopup -----

PremiumPackPopup::PremiumPackPopup(const PremiumPackPopup& other)
    : Popup(other),
      _buyButton(other._buyButton),
      _price(other._price),
      _gridLayout(other._gridLayout),
      _rewardBackgroundColor(other._rewardBackgroundColor) {}

PremiumPackPopup::~PremiumPackPopup() = default;

Engine::Task<void> PremiumPackPopup::OnCreate() {
    Engine::Ref<PremiumPackPopup> self(this);
    if (auto* buy = _buyButton.Get()) _buyClick = buy->Click.Subscribe([this] { TryPurchase().Forget(); });
    auto config = co_await LoadPurchaseConfig("PremiumPackPopup");
    if (!self) co_return;
    _config = std::move(config);
    // Points into the config, so it stays valid for as long as _config is held.
    _product = _config ? &_config->GetPremiumProduct() : nullptr;
    co_await Popup::OnCreate();
}

Engine::Task<void> PremiumPackPopup::OnShowStart() {
    PlayJingle(Brannock::UI_Premium_Pack_Jingle);
    ShowPrice(_price.Get(), _product);
    // Unlike the no-ads popup, this one passes the product's content as well, so vehicles and the
    // like get tiles after the currencies.
    if (Engine::Transform* grid = _gridLayout.Get(); grid && _product)
        _shopRewardsController.Init(*grid, _product->Resources(), _product->Content(), _rewardBackgroundColor);
    return Popup::OnShowStart();
}

Engine::Task<void> PremiumPackPopup::PlayOpenAnimation() {
    std::vector<Engine::Task<void>> animations{Popup::PlayOpenAnimation(), _shopRewardsController.DoShow()};
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> PremiumPackPopup::PlayCloseAnimation() {
    std::vector<Engine::Task<void>> animations{Popup::PlayCloseAnimation(), _shopRewardsController.DoHide()};
    co_await Engine::Tasks::WhenAll(animations);
}

Engine::Task<void> PremiumPackPopup::OnHideComplete() {
    _shopRewardsController.Dispose();
    return Popup::OnHideComplete();
}

Engine::Task<void> PremiumPackPopup::TryPurchase() {
    if (!_product) return PurchasePack(*this, nullptr, {}, _result, {}, "PremiumPackPopup");
    // A vehicle name that is no vehicle kind is logged and skipped: the purchase still completes.
    const Shop::PremiumProduct* product = _product;
    // The raw pointer is good when the callback runs: PurchasePack calls it only after finding the
    // popup alive, and the popup holds the config that owns the product.
    return PurchasePack(*this, _product, _product->Resources(), _result, [product] { product->UnlockVehicles(); },
                        "PremiumPackPopup");
}

void PremiumPackPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_buyButton", _buyButton);
    reader.ReadRef(fields, "_price", _price);
    reader.ReadRef(fields, "_gridLayout", _gridLayout);
    reader.Read(fields, "_rewardBackgroundColor", _rewardBackgroundColor);
}

void PremiumPackPopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    map.Remap(_buyButton, _price, _gridLayout);
}

}  // namespace Geartide::UI::ShopPopups
