#pragma once

#include "Engine/Core/Event.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/IClickable.h"

namespace Brannock::UI {

// A clickable that inverts a flag.
class CheckBox : public Element, public IClickable {
    ENGINE_COMPONENT(CheckBox)

public:
    CheckBox() = default;
    // A copy keeps the flag and starts without handlers.
    CheckBox(const CheckBox& other) : Element(other), _value(other._value) {}
    ~CheckBox() override;

    // With the new value.
    Engine::Event<bool> Changed;

    bool Value() const { return _value; }
    // Raises Changed also when the value is unchanged.
    void SetValue(bool value);
    void OnClick() override;

    // Fields: _value.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    bool _value = false;
};

}  // namespace Brannock::UI
