#pragma once

#include "Scripts/UI/Popup/ChooseItem/PremiumChooseItemViewSimple.h"

namespace Geartide {
class MultiText;
}

namespace Geartide::UI::ChooseItem {

// The premium look's card when gems may pay for it: its buy button spends the price from the
// wallet and takes the card only when the spend succeeded; its get button still offers the
// advert. Fields: the premium card's, _buyButton, _priceText.
class PremiumChooseItemViewWithGems : public PremiumChooseItemViewSimple {
    ENGINE_COMPONENT(PremiumChooseItemViewWithGems)

public:
    PremiumChooseItemViewWithGems() = default;
    // A copy has no price and no listener.
    PremiumChooseItemViewWithGems(const PremiumChooseItemViewWithGems& other)
        : PremiumChooseItemViewSimple(other), _buyButton(other._buyButton), _priceText(other._priceText) {}
    ~PremiumChooseItemViewWithGems() override;

    std::string Postfix() const override { return "Premium with gems"; }
    // The price with the currency's inline picture before the amount.
    void SetPrice(const GameResource& price) override;
    const GameResource& Price() const { return _price; }
    Brannock::UI::BaseButton* BuyButton() const { return _buyButton.Get(); }
    MultiText* PriceText() const { return _priceText.Get(); }

    void OnCreated() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void OnBuyButtonClick();

    Engine::Ref<Brannock::UI::BaseButton> _buyButton;
    Engine::Ref<MultiText> _priceText;
    GameResource _price;
    Engine::ScopedSubscription _buyClick;
};

}  // namespace Geartide::UI::ChooseItem
