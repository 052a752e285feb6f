/*
 * Turns a press on the button into a gem payment or a rewarded advert. Awake ties the press to
 * OnClick, SetResource stores the price that picks the branch, and success on either path raises
 * Purchased.
 */
#include "Scripts/Core/Tooltips/TooltipButtonView.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Core/Tooltips/TooltipPayment.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Elements/MultiText.h"

namespace Geartide::Core::Tooltips {

TooltipButtonView::TooltipButtonView(const TooltipButtonView& other)
    : TooltipPartView(other), _button(other._button), _labelPrice(other._labelPrice) {}

TooltipButtonView::~TooltipButtonView() = default;

void TooltipButtonView::Awake() {
    // A click handler cannot wait for a coroutine, so Forget lets OnClick finish on its own.
    if (auto* button = _button.Get()) _click = button->Click.Subscribe([this] { OnClick().Forget(); });
}

void TooltipButtonView::SetResource(const GameResource& price) {
    _price = price;
    // The price is stored before this return, so an amount of 0 still reaches OnClick and selects
    // the advert branch.
    if (price.Amount() < 1) return;
    if (auto* label = _labelPrice.Get()) label->SetValue(price.ToString());
}

Engine::Task<void> TooltipButtonView::OnClick() {
    if (_price.Amount() <= 0) {
        auto* ads = Tools::Services::Get<Ads::AdsService>();
        if (!ads) co_return;
        // Taken before the wait, because afterwards this pointer alone cannot tell whether the
        // view still exists.
        Engine::Ref<TooltipButtonView> self(this);
        const bool rewarded = co_await ads->ShowRewardWithMessage(Ads::RewardAdsPlacement::purchase_marker, GetTransform());
        // The view may have gone back to its pool or been destroyed meanwhile.
        if (rewarded && self) Purchased.Raise();
        co_return;
    }
    // Looked up on the first paid press and then kept; a null result is tried again on the next
    // press.
    if (!_data) _data = TooltipPayment::Wallet();
    // A failed payment needs no branch here, since TryPay itself offers the shop.
    if (TooltipPayment::TryPay(_data, _price)) Purchased.Raise();
}

void TooltipButtonView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    TooltipPartView::ReadFields(fields, reader);
    reader.ReadRef(fields, "_button", _button);
    reader.ReadRef(fields, "_labelPrice", _labelPrice);
}

void TooltipButtonView::RemapReferences(const Engine::ReferenceMap& map) {
    TooltipPartView::RemapReferences(map);
    map.Remap(_button, _labelPrice);
}

}  // namespace Geartide::Core::Tooltips
