#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class BaseButton;
class Image;
}  // namespace Brannock::UI

namespace Geartide {
class MultiText;
}

namespace Geartide::UI::Upgrade {

// A tab of the upgrade popup: its label takes the active or the disabled colour and its image
// shows only while the tab is the active one. Fields: _button, _label, _image, _textActiveColor,
// _textDisabledColor, _imageActiveColor, _imageDisabledColor (the two image colours are data the
// tab does not read).
class TabButtonElement final : public Brannock::UI::Element {
    ENGINE_COMPONENT(TabButtonElement)

public:
    TabButtonElement() = default;
    TabButtonElement(const TabButtonElement& other) = default;
    ~TabButtonElement() override;

    // The button's click; null without a button.
    Engine::ScopedSubscription SubscribeClick(std::function<void()> handler);

    void SetActive(bool isActive);
    void SetEnabled();
    void SetDisabled();

    Brannock::UI::BaseButton* Button() const { return _button.Get(); }
    MultiText* Label() const { return _label.Get(); }
    Brannock::UI::Image* TabImage() const { return _image.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Brannock::UI::BaseButton> _button;
    Engine::Ref<MultiText> _label;
    Engine::Ref<Brannock::UI::Image> _image;
    Engine::Color _textActiveColor = Engine::Color::White();
    Engine::Color _textDisabledColor = Engine::Color::White();
    Engine::Color _imageActiveColor = Engine::Color::White();
    Engine::Color _imageDisabledColor = Engine::Color::White();
};

}  // namespace Geartide::UI::Upgrade
