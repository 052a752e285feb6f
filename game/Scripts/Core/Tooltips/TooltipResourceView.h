#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Core/Tooltips/TooltipPartView.h"
#include "Scripts/Currency/GameResource.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {
class MultiText;
}

namespace Geartide::Core::Tooltips {

// One line of what a purchase still needs: the currency's icon and the amount.
class TooltipResourceView : public TooltipPartView {
    ENGINE_COMPONENT(TooltipResourceView)

public:
    TooltipResourceView() = default;
    TooltipResourceView(const TooltipResourceView& other) = default;
    ~TooltipResourceView() override;

    void SetResource(const GameResource& resource);

    // Fields: _buttonInfo (BaseButton, switched off), _animation, _icon (Image),
    // _labelAmount (MultiText).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Brannock::UI::BaseButton> _buttonInfo;
    Engine::Ref<Brannock::UI::Image> _icon;
    Engine::Ref<MultiText> _labelAmount;
};

}  // namespace Geartide::Core::Tooltips
