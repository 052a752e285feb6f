/*
 * Switches one popup tab between its active and disabled looks and passes its button's clicks to a
 * subscriber. The tab stores no active flag and does not react to its own click, so the owner has
 * to call SetActive on both the tab being left and the one being entered.
 */
#include "Scripts/UI/Popup/Upgrade/TabButtonElement.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Element/Image.h"

namespace Geartide::UI::Upgrade {

TabButtonElement::~TabButtonElement() = default;

// The caller must keep the returned subscription, because its lifetime is that of the handler.
Engine::ScopedSubscription TabButtonElement::SubscribeClick(std::function<void()> handler) {
    if (auto* button = _button.Get()) return button->Click.Subscribe(std::move(handler));
    return {};
}

void TabButtonElement::SetActive(bool isActive) {
    if (isActive)
        SetEnabled();
    else
        SetDisabled();
}

// Label and image are checked separately, so a tab lacking one still switches the other.
void TabButtonElement::SetEnabled() {
    if (auto* label = _label.Get()) label->SetColor(_textActiveColor);
    if (auto* image = _image.Get()) image->GetSceneObject()->SetActive(true);
}

void TabButtonElement::SetDisabled() {
    if (auto* label = _label.Get()) label->SetColor(_textDisabledColor);
    if (auto* image = _image.Get()) image->GetSceneObject()->SetActive(false);
}

void TabButtonElement::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_button", _button);
    reader.ReadRef(fields, "_label", _label);
    reader.ReadRef(fields, "_image", _image);
    reader.Read(fields, "_textActiveColor", _textActiveColor);
    reader.Read(fields, "_textDisabledColor", _textDisabledColor);
    reader.Read(fields, "_imageActiveColor", _imageActiveColor);
    reader.Read(fields, "_imageDisabledColor", _imageDisabledColor);
}

void TabButtonElement::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    // The colours are plain values that the defaulted copy carries over; only the three references
    // point at scene parts.
    map.Remap(_button, _label, _image);
}

}  // namespace Geartide::UI::Upgrade
