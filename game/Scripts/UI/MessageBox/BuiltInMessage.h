#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "UIFlow/Contexts/IDataReceiver.h"

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide {

class MultiText;

// What a built-in message shows and what its button does.
struct BuiltInMessageData {
    std::string key;
    std::function<void()> onButton;
};

// A message box the game shows by key (the connection-lost message) with one button. Its texts are
// template data. Fields: _text (MultiText), _button (BaseButton), _messages ({ key: text }).
class BuiltInMessage : public MessageBox,
                       public Brannock::UIFlow::IDataReceiver<BuiltInMessageData> {
    ENGINE_COMPONENT(BuiltInMessage)

public:
    using Data = BuiltInMessageData;

    BuiltInMessage() = default;
    // A copy has the template's fields and no data.
    BuiltInMessage(const BuiltInMessage& other);
    ~BuiltInMessage() override;

    void SetData(Data data) override;
    // The text shown for the key; the key itself when the template has none for it.
    std::string TextOf(const std::string& key) const;

    Engine::Task<void> OnCreate() override;
    Engine::Task<void> OnPrepare() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<MultiText> _text;
    Engine::Ref<Brannock::UI::BaseButton> _button;
    std::map<std::string, std::string> _messages;
    Data _data;
    Engine::ScopedSubscription _click;
};

}  // namespace Geartide
