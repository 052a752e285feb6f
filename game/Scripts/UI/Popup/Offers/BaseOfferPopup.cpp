/*
 * Runs the common course of an offer: it shows the ways to take it, handles the press and records
 * whether it was taken. OnCreate wires the buttons, SetData sets the price and the visible
 * buttons, and OnShowStart clears the result. A successful take goes through OnApply, sets _result
 * and then closes, in that order, so the result is in place before closing starts. Derived popups
 * add their own data and preview around these steps.
 */
#include "Scripts/UI/Popup/Offers/BaseOfferPopup.h"

#include <optional>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/ITutorialService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Recycler/Blocker.h"

namespace Geartide::UI::Offers {

namespace {

void SetShown(Brannock::UI::BaseButton* button, bool shown) {
    if (button) button->GetSceneObject()->SetActive(shown);
}

// A second press while a payment or an advert runs must not act twice.
void BlockInput(std::optional<Brannock::UI::Blocker::Scope>& blocker) {
    const int32_t layer = Tutorials::ITutorialService::IsTutorialRunning() ? LayerHelper::Tutorial : LayerHelper::Popup;
    WindowsHolders::BlockInput(blocker, layer);
}

}  // namespace

// The click subscriptions are left out because their handlers capture the original's this; a copy
// gets its own in OnCreate. Price, result and flags start from their defaults until SetData and
// OnShowStart run.
BaseOfferPopup::BaseOfferPopup(const BaseOfferPopup& other)
    : Popup(other),
      _buyButton(other._buyButton),
      _adsButton(other._adsButton),
      _freeButton(other._freeButton),
      _priceText(other._priceText) {}

BaseOfferPopup::~BaseOfferPopup() = default;

Engine::Task<void> BaseOfferPopup::OnCreate() {
    if (auto* buy = _buyButton.Get()) _buyClick = buy->Click.Subscribe([this] { OnBuyButtonClick().Forget(); });
    if (auto* ads = _adsButton.Get()) _adsClick = ads->Click.Subscribe([this] { OnAdsButtonClick().Forget(); });
    if (auto* free = _freeButton.Get()) _freeClick = free->Click.Subscribe([this] { OnFreeButtonClick(); });
    return {};
}

void BaseOfferPopup::SetData(const Core::Offers::BaseOfferParam& data) {
    auto* dataService = Tools::Services::Get<DataService>();
    _playerDataManager = dataService ? dataService->Player() : nullptr;
    SwitchButtons(data);
    _price = data.Price;
    if (MultiText* text = _priceText.Get()) {
        text->SetValue("<sprite name=\"" + ToString(_price.Currency()) + "\"> " + std::to_string(_price.Amount()));
        // Missing player data counts as unable to pay. Red is only a warning: a visible buy button
        // can still be pressed, and the press then leads to the shop.
        const bool affordable = _playerDataManager && _playerDataManager->IsEnough(_price);
        text->SetColor(affordable ? Engine::Color(1, 1, 1, 1) : Engine::Color(1, 0, 0, 1));
    }
}

// Free outranks the rest: with HasFree and HasAds both true, only the free button shows. Otherwise
// the buy button follows the feature unlock and the advert button follows the data, independently
// of each other. _canBuy starts false, so the early return also disarms the hidden buy button.
void BaseOfferPopup::SwitchButtons(const Core::Offers::BaseOfferParam& data) {
    _canBuy = false;
    if (data.HasFree) {
        // A free take shows nothing else.
        SetShown(_freeButton.Get(), true);
        SetShown(_buyButton.Get(), false);
        SetShown(_adsButton.Get(), false);
        return;
    }
    _canBuy = Triggers::IFeatureUnlocks::IsReady(GemsInOffersFeature);
    SetShown(_freeButton.Get(), false);
    SetShown(_buyButton.Get(), _canBuy);
    SetShown(_adsButton.Get(), data.HasAds);
}

Engine::Task<void> BaseOfferPopup::OnBuyButtonClick() {
    // A hidden buy button still has its click: an offer not sold for gems must not be bought.
    if (!_canBuy) co_return;
    Engine::Ref<BaseOfferPopup> self(this);
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    BlockInput(blocker);
    const bool spent = _playerDataManager &&
                       _playerDataManager->TrySpend(_price, Placement(), CurrencyBarUpdateType::Apply, true);
    // TrySpend decides, not the colour shown earlier, since the balance may have changed after
    // SetData. A failed spend, or no player data, opens the shop on the price's currency and
    // leaves _result false; the popup closes either way.
    if (spent) {
        OnApply();
        _result = true;
    } else if (auto* shop = Tools::Services::FindService<Shop::IShopPages>()) {
        shop->OpenShopForCurrency(_price.Currency());
    }
    Close();
    co_return;
}

Engine::Task<void> BaseOfferPopup::OnAdsButtonClick() {
    Engine::Ref<BaseOfferPopup> self(this);
    std::optional<Brannock::UI::Blocker::Scope> blocker;
    BlockInput(blocker);
    // Without the ads service no advert can be watched: the popup stays.
    auto* ads = Tools::Services::Get<Ads::AdsService>();
    if (!ads) co_return;
    const bool watched = co_await ads->ShowRewardWithMessage(AdsPlacement(), nullptr);
    // The popup may be destroyed while the advert runs, so self is tested before any member is
    // touched. An advert not watched to its reward leaves the popup open for another choice.
    if (!watched || !self) co_return;
    OnApply();
    _result = true;
    Close();
}

void BaseOfferPopup::OnFreeButtonClick() {
    OnApply();
    _result = true;
    Close();
}

Engine::Task<void> BaseOfferPopup::OnShowStart() {
    // Remembered for the hide: the tutorial may end while the popup is up, and the highlight must
    // still be undone then.
    _highlighted = Tutorials::ITutorialService::IsTutorialRunning();
    if (_highlighted) Tutorials::ITutorialService::Find()->Highlight({this});
    // A popup shown again would otherwise report the take of its previous showing.
    _result = false;
    return Popup::OnShowStart();
}

Engine::Task<void> BaseOfferPopup::OnHideStart() {
    if (_highlighted) {
        if (auto* tutorials = Tutorials::ITutorialService::Find()) tutorials->Unhighlight(*this);
        _highlighted = false;
    }
    return Popup::OnHideStart();
}

Engine::Task<bool> BaseOfferPopup::OnCloseRequested() {
    _buyClick.Reset();
    _adsClick.Reset();
    return Popup::OnCloseRequested();
}

void BaseOfferPopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_buyButton", _buyButton);
    reader.ReadRef(fields, "_adsButton", _adsButton);
    reader.ReadRef(fields, "_freeButton", _freeButton);
    reader.ReadRef(fields, "_priceText", _priceText);
}

void BaseOfferPopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    map.Remap(_buyButton, _adsButton, _freeButton, _priceText);
}

}  // namespace Geartide::UI::Offers
