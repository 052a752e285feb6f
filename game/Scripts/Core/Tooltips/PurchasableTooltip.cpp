/*
 * Shows a single price on a button and raises Purchased only when paying that price succeeds. The
 * click subscription is made once on waking, while the price may be replaced at any time before a
 * click.
 */
#include "Scripts/Core/Tooltips/PurchasableTooltip.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Core/Tooltips/TooltipPayment.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide::Core::Tooltips {

// The click subscription is not copied, since its callback is bound to the original; the copy
// makes its own in OnAwake.
PurchasableTooltip::PurchasableTooltip(const PurchasableTooltip& other)
    : BasePurchasableTooltip(other), _labelPrice(other._labelPrice), _button(other._button) {}

PurchasableTooltip::~PurchasableTooltip() = default;

void PurchasableTooltip::OnAwake() {
    BasePurchasableTooltip::OnAwake();
    if (auto* button = _button.Get()) _click = button->Click.Subscribe([this] { OnClick(); });
}

void PurchasableTooltip::SetPrice(const GameResource& price) {
    _price = price;
    if (auto* label = _labelPrice.Get()) label->SetValue(price.ToString());
}

void PurchasableTooltip::OnClick() {
    // Charges the price last set. If the payment fails nothing is raised, and the button stays
    // subscribed for another try.
    if (TooltipPayment::TryPay(Data(), _price)) _purchased.Raise();
}

void PurchasableTooltip::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BasePurchasableTooltip::ReadFields(fields, reader);
    reader.ReadRef(fields, "_labelPrice", _labelPrice);
    reader.ReadRef(fields, "_button", _button);
}

void PurchasableTooltip::RemapReferences(const Engine::ReferenceMap& map) {
    BasePurchasableTooltip::RemapReferences(map);
    map.Remap(_labelPrice, _button);
}

}  // namespace Geartide::Core::Tooltips
