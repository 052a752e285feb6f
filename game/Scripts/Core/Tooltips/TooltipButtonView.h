#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Tooltips/TooltipPartView.h"
#include "Scripts/Currency/GameResource.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide {
class MultiText;
}
namespace Geartide::Data {
class PlayerDataManager;
}

namespace Geartide::Core::Tooltips {

// A button of the complex tooltip: pays its gem price, or with a price of 0 or less (the advert
// variant) watches a rewarded advert; raises Purchased when either succeeds.
class TooltipButtonView : public TooltipPartView {
    ENGINE_COMPONENT(TooltipButtonView)

public:
    TooltipButtonView() = default;
    // A copy keeps the template's settings, with no price and no listeners.
    TooltipButtonView(const TooltipButtonView& other);
    ~TooltipButtonView() override;

    Engine::Event<> Purchased;

    // The label shows a price of at least 1; the advert variant keeps its template text.
    void SetResource(const GameResource& price);
    const GameResource& Price() const { return _price; }
    Brannock::UI::BaseButton* Button() const { return _button.Get(); }

    // The press; ends once the payment or the advert is over.
    Engine::Task<void> OnClick();

    // Fields: _button (BaseButton), _animation, _labelPrice (MultiText).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Brannock::UI::BaseButton> _button;
    Engine::Ref<MultiText> _labelPrice;
    GameResource _price;
    Geartide::Data::PlayerDataManager* _data = nullptr;
    Engine::ScopedSubscription _click;
};

}  // namespace Geartide::Core::Tooltips
