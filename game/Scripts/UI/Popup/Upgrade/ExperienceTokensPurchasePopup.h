#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Currency/GameResource.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFlow/Contexts/IDataReceiver.h"

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide {
class MainTopBar;
class MultiText;
namespace ExchangeRate {
class ExchangeRateService;
}
}  // namespace Geartide

namespace Geartide::UI::Upgrade {

// Sells exactly the experience tokens an ability level lacks, for gems at the exchange rate. Paid,
// the tokens fly into the top bar and the upgrade popup opens again on its abilities tab; too few
// gems lead to the shop's gems. It keeps the top bar on the popup layer while open and puts it back
// on the page layer when it hides, unless the upgrade popup opens next. Fields: those of the popup,
// _amountText, _priceText, _payButton.
class ExperienceTokensPurchasePopup final : public Popup, public Brannock::UIFlow::IDataReceiver<int32_t> {
    ENGINE_COMPONENT(ExperienceTokensPurchasePopup)

public:
    static constexpr int32_t FlyingParticles = 7;

    ExperienceTokensPurchasePopup() = default;
    // A copy has the template's parts and nothing of an opening.
    ExperienceTokensPurchasePopup(const ExperienceTokensPurchasePopup& other);
    ~ExperienceTokensPurchasePopup() override;

    // The tokens to sell.
    void SetData(int32_t data) override { _amount = data; }

    Engine::Task<void> OnPayButtonClick();
    Engine::Task<void> PlayCurrencyAnimation();

    int32_t Amount() const { return _amount; }
    const GameResource& GemsToPay() const { return _gemsToPay; }
    MultiText* AmountText() const { return _amountText.Get(); }
    MultiText* PriceText() const { return _priceText.Get(); }
    Brannock::UI::BaseButton* PayButton() const { return _payButton.Get(); }

    Engine::Task<void> OnCreate() override;
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> OnHideStart() override;

private:
    ExchangeRate::ExchangeRateService* ExchangeRateService();

    Engine::Ref<MultiText> _amountText;
    Engine::Ref<MultiText> _priceText;
    Engine::Ref<Brannock::UI::BaseButton> _payButton;
    int32_t _amount = 0;
    int32_t _layer = 9;
    GameResource _gemsToPay;
    Engine::Ref<MainTopBar> _topBar;
    ExchangeRate::ExchangeRateService* _exchangeRateService = nullptr;
    Engine::ScopedSubscription _payClick;
};

}  // namespace Geartide::UI::Upgrade
