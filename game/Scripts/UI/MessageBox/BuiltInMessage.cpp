/*
 * Shows a message picked by key and runs a callback from its button. The data has to be set before
 * OnPrepare, which turns the key into text, while the callback is read at the click itself.
 */
#include "Scripts/UI/MessageBox/BuiltInMessage.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Control/BaseButton.h"

namespace Geartide {

// The click subscription is left out as well: its handler captures the source box, and the copy
// makes its own in OnCreate.
BuiltInMessage::BuiltInMessage(const BuiltInMessage& other)
    : MessageBox(other), _text(other._text), _button(other._button), _messages(other._messages) {}

BuiltInMessage::~BuiltInMessage() = default;

void BuiltInMessage::SetData(Data data) { _data = std::move(data); }

std::string BuiltInMessage::TextOf(const std::string& key) const {
    auto it = _messages.find(key);
    return it == _messages.end() ? key : it->second;
}

Engine::Task<void> BuiltInMessage::OnCreate() {
    if (auto* button = _button.Get()) {
        _click = button->Click.Subscribe([this] {
            // Calling an empty std::function throws, so a message without a callback ignores the
            // click.
            if (_data.onButton) _data.onButton();
        });
    }
    return Engine::Task<void>::CompletedTask();
}

Engine::Task<void> BuiltInMessage::OnPrepare() {
    // A key without an entry in _messages appears on screen as it is, so a missing text shows up
    // as its key.
    if (auto* text = _text.Get()) text->SetValue(TextOf(_data.key));
    return MessageBox::OnPrepare();
}

void BuiltInMessage::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    MessageBox::ReadFields(fields, reader);
    reader.ReadRef(fields, "_text", _text);
    reader.ReadRef(fields, "_button", _button);
    reader.Read(fields, "_messages", _messages);
}

void BuiltInMessage::RemapReferences(const Engine::ReferenceMap& map) {
    MessageBox::RemapReferences(map);
    map.Remap(_text, _button);
}

}  // namespace Geartide
