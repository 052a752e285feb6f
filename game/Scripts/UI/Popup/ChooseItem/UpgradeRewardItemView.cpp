/*
 * Fills and animates one pooled reward line. OnReceived puts it into the hidden state, SetData
 * then gives it an icon and an amount, and the two animated calls hand the work to the referenced
 * animation and finish when it does. Each part is optional: a missing reference just skips its
 * step.
 */
#include "Scripts/UI/Popup/ChooseItem/UpgradeRewardItemView.h"

#include <string>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Popup/ChooseItem/CurrencyIcons.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::ChooseItem {

UpgradeRewardItemView::~UpgradeRewardItemView() = default;

void UpgradeRewardItemView::SetData(const GameResource& resource) {
    if (auto* icon = _icon.Get()) icon->SetSprite(CurrencyIcon(resource.Currency()));
    // An amount of 25 reads "+25".
    if (auto* text = _text.Get()) text->SetValue(std::string("+").append(std::to_string(resource.Amount())));
}

Engine::Task<void> UpgradeRewardItemView::ShowAnimated() {
    // Without an animation the task completes at once, so a caller awaiting several lines is not
    // held up by this one.
    if (auto* animation = _animation.Get()) co_await animation->DoShow(0);
}

Engine::Task<void> UpgradeRewardItemView::HideAnimated() {
    if (auto* animation = _animation.Get()) co_await animation->DoHide(0);
}

void UpgradeRewardItemView::OnReceived() {
    // A line may come back from the pool still shown from its last use; hiding it here lets
    // ShowAnimated start from the hidden state.
    if (auto* animation = _animation.Get()) animation->Hide();
}

void UpgradeRewardItemView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_background", _background);
    reader.ReadRef(fields, "_icon", _icon);
    reader.ReadRef(fields, "_text", _text);
}

void UpgradeRewardItemView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    // The same four references that ReadFields reads; one added there has to be added here too, or
    // a copy would keep pointing into its template.
    map.Remap(_animation, _background, _icon, _text);
}

}  // namespace Geartide::UI::ChooseItem
