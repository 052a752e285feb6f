#pragma once

#include <cstdint>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Currency/Currency.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {

class BaseUIAnimation;
class MultiText;

namespace UI::LevelUp {

// The width a reward's text takes: 40 units per character.
constexpr float RewardTextWidthPerCharacter = 40;
// Sets the text's width to its characters' share, its height unchanged.
void FitRewardText(MultiText& text);

// One currency of a reward row, from the UI pool: its icon and amount in short form.
// Fields: _icon (Image), _amountText (MultiText), _animation (its show and hide).
class CurrencyRewardView : public Brannock::UI::Element {
    ENGINE_COMPONENT(CurrencyRewardView)

public:
    CurrencyRewardView() = default;
    CurrencyRewardView(const CurrencyRewardView& other) = default;
    ~CurrencyRewardView() override;

    void Init(Currency currency, int32_t amount);
    Engine::Task<void> DoShow();
    Engine::Task<void> DoHide();
    void Hide();

    Brannock::UI::Image* Icon() const { return _icon.Get(); }
    MultiText* AmountText() const { return _amountText.Get(); }
    Currency RewardCurrency() const { return _currency; }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Brannock::UI::Image> _icon;
    Engine::Ref<MultiText> _amountText;
    Engine::Ref<BaseUIAnimation> _animation;
    Currency _currency = Currency::Unknown;
};

}  // namespace UI::LevelUp
}  // namespace Geartide
