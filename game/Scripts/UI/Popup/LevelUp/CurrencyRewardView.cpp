/*
 * Shows one currency reward as an icon and a shortened amount, and passes show and hide on to an
 * optional animation. Init fills the view and sizes its text; each reference is tested before use,
 * so a template may leave parts out.
 */
#include "Scripts/UI/Popup/LevelUp/CurrencyRewardView.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::LevelUp {

// Only the width changes: a text of four characters becomes 4 * 40 = 160 wide. A text without a
// RectTransform is left as it is.
void FitRewardText(MultiText& text) {
    auto* rect = text.GetSceneObject()->GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const auto characters = static_cast<float>(text.Value().size());
    rect->SetSizeDelta({characters * RewardTextWidthPerCharacter, rect->SizeDelta().y});
}

CurrencyRewardView::~CurrencyRewardView() = default;

void CurrencyRewardView::Init(Currency currency, int32_t amount) {
    _currency = currency;
    if (auto* icon = _icon.Get()) icon->SetSprite(CurrencyExtensions::Sprite(currency));
    if (MultiText* text = _amountText.Get()) {
        text->SetValue(MathExtensions::ToShortString(amount));
        // Must follow SetValue, because the width is worked out from the text's current value.
        FitRewardText(*text);
    }
}

Engine::Task<void> CurrencyRewardView::DoShow() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoShow(0);
    // Without an animation an empty task is returned, so callers can await the view in the same
    // way.
    return {};
}

Engine::Task<void> CurrencyRewardView::DoHide() {
    if (BaseUIAnimation* animation = _animation.Get()) return animation->DoHide(0);
    return {};
}

void CurrencyRewardView::Hide() {
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
}

void CurrencyRewardView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_icon", _icon);
    reader.ReadRef(fields, "_amountText", _amountText);
    reader.ReadRef(fields, "_animation", _animation);
}

void CurrencyRewardView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_icon, _amountText, _animation);
}

}  // namespace Geartide::UI::LevelUp
