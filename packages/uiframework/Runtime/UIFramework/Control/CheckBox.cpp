/*
 * Keeps a flag that a click inverts or a caller sets, and announces both through Changed.
 */
#include "UIFramework/Control/CheckBox.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"

namespace Brannock::UI {

CheckBox::~CheckBox() = default;

void CheckBox::SetValue(bool value) {
    _value = value;
    Changed.Raise(_value);
}

void CheckBox::OnClick() {
    _value = !_value;
    Changed.Raise(_value);
}

void CheckBox::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    // Written directly, so reading a template does not raise Changed.
    reader.Read(fields, "_value", _value);
}

}  // namespace Brannock::UI
