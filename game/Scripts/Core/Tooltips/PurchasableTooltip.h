#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Tooltips/BasePurchasableTooltip.h"
#include "Scripts/Currency/GameResource.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide {
class MultiText;
}

namespace Geartide::Core::Tooltips {

// One gem button for the rest of a purchase with a single price.
class PurchasableTooltip : public BasePurchasableTooltip {
    ENGINE_COMPONENT(PurchasableTooltip)

public:
    PurchasableTooltip() = default;
    // A copy keeps the template's settings, with no price and no listeners.
    PurchasableTooltip(const PurchasableTooltip& other);
    ~PurchasableTooltip() override;

    Engine::Event<>& Purchased() override { return _purchased; }

    // The gem price of the rest of the purchase.
    void SetPrice(const GameResource& price);
    const GameResource& Price() const { return _price; }
    Brannock::UI::BaseButton* Button() const { return _button.Get(); }

    // Fields: those of every tooltip, _labelPrice (MultiText), _button (BaseButton).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnAwake() override;

private:
    void OnClick();

    Engine::Ref<MultiText> _labelPrice;
    Engine::Ref<Brannock::UI::BaseButton> _button;
    GameResource _price;
    Engine::Event<> _purchased;
    Engine::ScopedSubscription _click;
};

}  // namespace Geartide::Core::Tooltips
