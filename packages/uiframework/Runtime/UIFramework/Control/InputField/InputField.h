#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/TouchScreenKeyboard.h"
#include "Engine/Text/TextAnchor.h"
#include "Engine/Time/DateTime.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/IClickable.h"

namespace Engine {
class Renderer;
class Transform;
}  // namespace Engine

namespace Brannock::UI {

class Text;

// A single text entry: a click opens the on-screen keyboard, whose text is mirrored into the label
// (through TextMask when set) with a blinking caret after it, until the keyboard is done or
// cancelled or the pointer goes down on anything else.
class InputField : public Element, public IClickable {
    ENGINE_COMPONENT(InputField)

public:
    static constexpr int BackspaceTickFrequency = 50;  // milliseconds

    InputField() = default;
    // A copy starts idle, without handlers.
    InputField(const InputField& other);
    ~InputField() override;

    Engine::Event<const std::string&> ValueChanged;
    Engine::Event<const std::string&> EditEnded;

    bool AllowMultiline = false;
    // "{0}" stands for the value; empty shows the value itself.
    std::string TextMask;

    const std::string& Value() const { return _value; }
    // Refused with a warning beyond MaxCharacters (UTF-16 units); nothing when unchanged.
    void SetValue(const std::string& value);
    int MaxCharacters() const { return _maxCharacters; }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }
    bool IsCaretVisible() const { return _isCaretVisible; }
    void SetIsCaretVisible(bool visible);
    // Reported every frame by a caller that reads a held backspace key: deletes the last unit
    // every BackspaceTickFrequency ms after the first report.
    void SetBackspacePressed(bool pressed);
    Engine::Renderer* CaretRenderer();

    Brannock::UI::Text* Text() const { return _text.Get(); }
    void SetText(Brannock::UI::Text* text) { _text = text; }
    Engine::Transform* Caret() const { return _caret.Get(); }
    void SetCaret(Engine::Transform* caret) { _caret = caret; }
    Brannock::UI::Text* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Brannock::UI::Text* placeholder) { _placeholder = placeholder; }

    void OnClick() override;

    // Fields: _caretTickTime, _maxCharacters, _limitTouchKeyboard, _keyboardType, AllowMultiline,
    // _textAnchor, _caretOffset ([x, y]), TextMask, Text, Caret, Placeholder.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnEntryComplete();
    void SetCaretPosition();
    void SetCaretVisible(bool visible);
    void SetPlaceholderShown(bool shown);
    void StartBlink();

    float _caretTickTime = 0.3f;
    int _maxCharacters = 100;
    bool _limitTouchKeyboard = true;
    Engine::TouchScreenKeyboard::Type _keyboardType = Engine::TouchScreenKeyboard::Type::Default;
    Engine::TextAnchor _textAnchor = Engine::TextAnchor::UpperLeft;
    glm::vec2 _caretOffset{0, 0};
    Engine::Ref<Brannock::UI::Text> _text;
    Engine::Ref<Engine::Transform> _caret;
    Engine::Ref<Brannock::UI::Text> _placeholder;

    std::string _value;
    bool _isActive = false;
    bool _isCaretVisible = false;
    std::shared_ptr<Engine::TouchScreenKeyboard> _keyboard;
    // The blink keeps its noted time across stops, so a restart resumes where it was.
    bool _blinkRunning = false;
    bool _blinkStarted = false;
    float _blinkNotedTime = 0;
    Engine::DateTime _startBackspacePressTime = Engine::DateTime::MinValue();
    Engine::Ref<Engine::Renderer> _caretRenderer;
    Engine::ScopedSubscription _detected;
};

}  // namespace Brannock::UI
