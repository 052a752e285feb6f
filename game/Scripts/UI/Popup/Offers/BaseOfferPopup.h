#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Ads/AdsPlacement.h"
#include "Scripts/Analytics/GamePlacement.h"
#include "Scripts/Core/Offers/OfferParams.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFlow/Contexts/IDataSender.h"

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide {

class MultiText;

namespace Data {
class PlayerDataManager;
}

namespace UI::Offers {

// The base of the popups that ask the player to take an in-world offer: pay the price, watch a
// rewarded advert, or take it free once. The result tells the opener whether it was taken; what
// taking grants is the opener's. Fields: those of the popup, _buyButton, _adsButton, _freeButton
// (optional), _priceText.
class BaseOfferPopup : public Popup, public Brannock::UIFlow::IDataSender<bool> {
public:
    static constexpr const char* GemsInOffersFeature = "GemsInOffers";

    ~BaseOfferPopup() override;

    bool Result() const override { return _result; }
    virtual Analytics::GamePlacement Placement() const = 0;
    virtual Ads::RewardAdsPlacement AdsPlacement() const = 0;

    // Takes the offer's price and shows the ways it can be taken.
    virtual void SetData(const Core::Offers::BaseOfferParam& data);

    Engine::Task<void> OnCreate() override;

    Brannock::UI::BaseButton* BuyButton() const { return _buyButton.Get(); }
    Brannock::UI::BaseButton* AdsButton() const { return _adsButton.Get(); }
    Brannock::UI::BaseButton* FreeButton() const { return _freeButton.Get(); }
    MultiText* PriceText() const { return _priceText.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseOfferPopup() = default;
    // A copy has no listeners and no data.
    BaseOfferPopup(const BaseOfferPopup& other);

    void SwitchButtons(const Core::Offers::BaseOfferParam& data);
    Engine::Task<void> OnBuyButtonClick();
    Engine::Task<void> OnAdsButtonClick();
    virtual void OnFreeButtonClick();
    virtual void OnApply() {}

    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> OnHideStart() override;
    Engine::Task<bool> OnCloseRequested() override;

    void SetResult(bool value) { _result = value; }

private:
    Engine::Ref<Brannock::UI::BaseButton> _buyButton;
    Engine::Ref<Brannock::UI::BaseButton> _adsButton;
    Engine::Ref<Brannock::UI::BaseButton> _freeButton;
    Engine::Ref<MultiText> _priceText;
    GameResource _price;
    Data::PlayerDataManager* _playerDataManager = nullptr;
    bool _result = false;
    // Whether the buy button was offered by the last data.
    bool _canBuy = false;
    // Whether a tutorial ran at show: only then is the popup lifted above its mask and put back.
    bool _highlighted = false;
    Engine::ScopedSubscription _buyClick;
    Engine::ScopedSubscription _adsClick;
    Engine::ScopedSubscription _freeClick;
};

}  // namespace UI::Offers
}  // namespace Geartide
