/*
 * Prices a token amount in gems as the popup starts to show, then trades those gems for the tokens
 * when the pay button is clicked. The amount has to be set before OnShowStart, which derives the
 * price and both texts from it. A payment that fails closes the popup and may open the shop; one
 * that succeeds credits the tokens, plays their flight and opens the upgrade popup. Both paths set
 * _layer before closing, because OnHideStart reads it to place the top bar.
 */
#include "Scripts/UI/Popup/Upgrade/ExperienceTokensPurchasePopup.h"

#include <array>
#include <string>
#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/ExchangeRate/ExchangeRateService.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"
#include "Scripts/UI/TopBar/BaseTopBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/TopBarFlight.h"
#include "Scripts/UI/TopBar/TopBarService.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide::UI::Upgrade {

ExperienceTokensPurchasePopup::ExperienceTokensPurchasePopup(const ExperienceTokensPurchasePopup& other)
    : Popup(other),
      Brannock::UIFlow::IDataReceiver<int32_t>(other),
      _amountText(other._amountText),
      _priceText(other._priceText),
      _payButton(other._payButton) {}

ExperienceTokensPurchasePopup::~ExperienceTokensPurchasePopup() = default;

ExchangeRate::ExchangeRateService* ExperienceTokensPurchasePopup::ExchangeRateService() {
    if (!_exchangeRateService) _exchangeRateService = Tools::Services::FindService<ExchangeRate::ExchangeRateService>();
    return _exchangeRateService;
}

Engine::Task<void> ExperienceTokensPurchasePopup::OnCreate() {
    // The handler captures this, so its subscription is held in a member and lasts no longer than
    // the popup.
    if (auto* button = _payButton.Get()) _payClick = button->Click.Subscribe([this] { OnPayButtonClick().Forget(); });
    auto* topBars = Tools::Services::FindService<TopBarService>();
    _topBar = topBars ? topBars->TopBar() : nullptr;
    return Popup::OnCreate();
}

Engine::Task<void> ExperienceTokensPurchasePopup::OnShowStart() {
    // A paid run leaves _layer on Popup, so each showing starts again from Page; otherwise a later
    // plain close would leave the top bar on the popup layer.
    _layer = LayerHelper::Page;
    if (auto* text = _amountText.Get()) text->SetValue(std::to_string(_amount));
    const std::array<GameResource, 1> tokens{GameResource(_amount, Currency::ExperienceTokens)};
    if (auto* rates = ExchangeRateService()) {
        _gemsToPay = rates->ConvertToGems(tokens);
    } else {
        // Without rates nothing can be priced: the pay button finds the player short.
        Engine::Debug::LogError("[ExperienceTokensPurchasePopup] There is no exchange rate service.");
        // The Unknown currency fails the Gems test in OnPayButtonClick, so TrySpend is never
        // reached with this price, and the price text reads 0.
        _gemsToPay = GameResource(0, Currency::Unknown);
    }
    if (auto* text = _priceText.Get()) text->SetValue("<sprite name=Gems> " + std::to_string(_gemsToPay.Amount()));
    return Popup::OnShowStart();
}

Engine::Task<void> ExperienceTokensPurchasePopup::PlayOpenAnimation() {
    // The base animation and the layer change are both started before the wait, so they run side
    // by side and opening ends when the slower one does. Without a top bar only the base animation
    // is awaited.
    std::vector<Engine::Task<void>> all;
    all.push_back(Popup::PlayOpenAnimation());
    if (MainTopBar* bar = _topBar.Get()) all.push_back(bar->ChangeLayer(LayerHelper::Popup, 0));
    co_await Engine::Tasks::WhenAll(all);
}

Engine::Task<void> ExperienceTokensPurchasePopup::OnHideStart() {
    // Hiding doesn't wait for the layer change.
    if (MainTopBar* bar = _topBar.Get()) bar->ChangeLayer(_layer, 0).Forget();
    return Popup::OnHideStart();
}

Engine::Task<void> ExperienceTokensPurchasePopup::OnPayButtonClick() {
    // The popup can be destroyed while the flight is awaited; this reference lets the code after
    // the wait notice that before it touches a member.
    Engine::Ref<ExperienceTokensPurchasePopup> self(this);
    auto* data = Tools::Services::FindService<DataService>();
    Data::PlayerDataManager* player = data ? data->Player() : nullptr;
    // The tests run left to right, so gems are spent only when there is a player and the price is
    // in gems.
    const bool paid = player && _gemsToPay.Currency() == Currency::Gems &&
                      player->TrySpend(_gemsToPay, Analytics::GamePlacement::ExperienceTokensPurchase,
                                       CurrencyBarUpdateType::Apply, true);
    if (!paid) {
        _layer = LayerHelper::Page;
        Close();
        if (Triggers::IFeatureUnlocks::IsReady(Triggers::FeatureNames::Store) &&
            Triggers::IFeatureUnlocks::IsReady(Triggers::FeatureNames::ShopGemsCategory))
            if (auto* shop = Tools::Services::FindService<Shop::IShopPages>()) shop->OpenShop(Shop::ShopCategoryType::Gems);
        co_return;
    }
    // The tokens are credited before the flight, so a popup that disappears during the animation
    // has still delivered what was paid for.
    player->Receive(_amount, Currency::ExperienceTokens, Analytics::GamePlacement::ExperienceTokensPurchase,
                    CurrencyBarUpdateType::Apply, true);
    co_await PlayCurrencyAnimation();
    if (!self) co_return;
    // The upgrade popup opening next wants the top bar on the popup layer.
    _layer = LayerHelper::Popup;
    Close();
    PopupManager::Open<UpgradePopup, UpgradePopup::Data>(UpgradePopup::Data{false});
}

Engine::Task<void> ExperienceTokensPurchasePopup::PlayCurrencyAnimation() {
    MainTopBar* topBar = _topBar.Get();
    BaseTopBar* bar = topBar ? topBar->Get(Currency::ExperienceTokens) : nullptr;
    // With no entry to fly to, the task ends at once and the pay handler goes straight on to
    // closing.
    if (!bar) co_return;
    co_await FlyIntoTopBarEntry(*bar, GetTransform()->Position(), GetSceneObject()->Layer(), FlyingParticles, true);
}

void ExperienceTokensPurchasePopup::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Popup::ReadFields(fields, reader);
    reader.ReadRef(fields, "_amountText", _amountText);
    reader.ReadRef(fields, "_priceText", _priceText);
    reader.ReadRef(fields, "_payButton", _payButton);
}

void ExperienceTokensPurchasePopup::RemapReferences(const Engine::ReferenceMap& map) {
    Popup::RemapReferences(map);
    map.Remap(_amountText, _priceText, _payButton);
}

}  // namespace Geartide::UI::Upgrade
