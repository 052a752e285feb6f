/*
 * Adds a second way to take the card beside the inherited advert: a buy button that pays from the
 * player's wallet. SetPrice stores the price and writes it on the card, the click spends that
 * stored price, and a successful spend ends in the same Select as the advert. The price therefore
 * has to be set before the button can be pressed.
 */
#include "Scripts/UI/Popup/ChooseItem/PremiumChooseItemViewWithGems.h"

#include <string>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Analytics/GamePlacement.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide::UI::ChooseItem {

PremiumChooseItemViewWithGems::~PremiumChooseItemViewWithGems() = default;

void PremiumChooseItemViewWithGems::OnCreated() {
    // The handler holds this card's pointer; keeping the subscription in a member ends it together
    // with the card.
    if (auto* buy = _buyButton.Get()) _buyClick = buy->Click.Subscribe([this] { OnBuyButtonClick(); });
    PremiumChooseItemViewSimple::OnCreated();
}

void PremiumChooseItemViewWithGems::SetPrice(const GameResource& price) {
    _price = price;
    // The picture is found by the currency's ToString name, so that name must match a sprite known
    // to the text; the amount follows it without a space.
    if (auto* text = _priceText.Get())
        text->SetValue("<sprite name=\"" + ToString(price.Currency()) + "\">" + std::to_string(price.Amount()));
}

void PremiumChooseItemViewWithGems::OnBuyButtonClick() {
    auto* data = Tools::Services::Get<DataService>();
    Data::PlayerDataManager* wallet = data ? data->Player() : nullptr;
    if (!wallet) return;
    // The spend answers within the click, so no check is needed that the card is still the same
    // one, as there is after the advert.
    if (wallet->TrySpend(_price, Analytics::GamePlacement::ChoosePopup, CurrencyBarUpdateType::Apply, true)) Select();
}

void PremiumChooseItemViewWithGems::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    PremiumChooseItemViewSimple::ReadFields(fields, reader);
    reader.ReadRef(fields, "_buyButton", _buyButton);
    reader.ReadRef(fields, "_priceText", _priceText);
}

void PremiumChooseItemViewWithGems::RemapReferences(const Engine::ReferenceMap& map) {
    PremiumChooseItemViewSimple::RemapReferences(map);
    map.Remap(_buyButton, _priceText);
}

}  // namespace Geartide::UI::ChooseItem
