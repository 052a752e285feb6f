/*
 * Keeps _value in step with an on-screen keyboard while an entry is active. OnClick starts the
 * entry, Update pulls the keyboard text through SetValue, LateUpdate blinks the caret, and
 * OnEntryComplete ends the entry when the keyboard finishes or input is detected elsewhere.
 * SetValue is where label, caret, placeholder and ValueChanged are brought in line, so edits,
 * backspace included, go through it.
 */
#include "UIFramework/Control/InputField/InputField.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/RectTransform.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "UIFramework/Manager/InputManager/InputManager.h"
#include "UIFramework/Text/Text.h"

namespace Brannock::UI {

namespace {

// The mask with every "{0}" standing for the value; "{{" and "}}" are single braces.
std::string ApplyMask(const std::string& mask, const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        // The placeholder is tested before the doubled braces, and the inserted value is not
        // scanned again. With the value 5, "{{{0}}}" gives "{5}", while "{{0}}" gives the literal
        // "{0}".
        if (mask.compare(i, 3, "{0}") == 0) {
            out += value;
            i += 2;
        } else if ((mask[i] == '{' || mask[i] == '}') && i + 1 < mask.size() && mask[i + 1] == mask[i]) {
            out += mask[i++];
        } else {
            out += mask[i];
        }
    }
    return out;
}

}  // namespace

// The keyboard, blink state and cached caret renderer are left out, so the copy looks up the
// renderer through its own _caret.
InputField::InputField(const InputField& other)
    : Element(other), AllowMultiline(other.AllowMultiline), TextMask(other.TextMask),
      _caretTickTime(other._caretTickTime), _maxCharacters(other._maxCharacters),
      _limitTouchKeyboard(other._limitTouchKeyboard), _keyboardType(other._keyboardType),
      _textAnchor(other._textAnchor), _caretOffset(other._caretOffset), _text(other._text), _caret(other._caret),
      _placeholder(other._placeholder), _value(other._value) {}

InputField::~InputField() = default;

void InputField::Awake() {
    Element::Awake();
    SetPlaceholderShown(_value.empty());
    if (_text) {
        _text->SetLineBreaking(AllowMultiline);
        _text->SetTextAnchor(_textAnchor);
    }
    if (_placeholder) _placeholder->SetTextAnchor(_textAnchor);
    // Called directly because _isCaretVisible starts false, and SetIsCaretVisible(false) would
    // then skip the renderer's object.
    SetCaretVisible(false);
    _detected = InputManager::BeforeProcessingEvents().Detected.Subscribe([this](const RawInputData& data) {
        if (!data.Controls().Contains(static_cast<IControl*>(this))) OnEntryComplete();
    });
}

// Ends the subscription whose handler captures this.
void InputField::OnDestroy() { _detected = Engine::ScopedSubscription(); }

void InputField::SetValue(const std::string& value) {
    // The limit applies to the raw value, before the mask adds its own characters.
    if (Engine::Unicode::Utf8ToUtf16(value).size() > static_cast<std::size_t>(_maxCharacters)) {
        Engine::Debug::LogWarning("Text length more than maximum characters", this);
        return;
    }
    // Against the value itself: the label shows it through the mask.
    if (value == _value) return;
    _value = value;
    if (_text) _text->SetValue(TextMask.empty() ? _value : ApplyMask(TextMask, _value));
    // Must follow the label update, since the caret is placed from the label's text end.
    SetCaretPosition();
    SetPlaceholderShown(_value.empty());
    ValueChanged.Raise(_value);
}

Engine::Renderer* InputField::CaretRenderer() {
    if (!_caretRenderer && _caret) _caretRenderer = _caret->GetSceneObject()->GetComponent<Engine::Renderer>();
    return _caretRenderer.Get();
}

void InputField::SetCaretPosition() {
    if (!_caret || !_text) return;
    using Brannock::TransformExtensions;
    TransformExtensions::SetLocalScale(*_caret, glm::vec3(1, 1, 1) * _text->FactorSize());
    const glm::vec3 end = _text->GetTextEndPosition();
    Engine::Renderer* renderer = CaretRenderer();
    const glm::vec3 extents = renderer ? renderer->Bounds().extents : glm::vec3(0);
    float y = 0;
    // Tests the label's text, not _value: a mask such as "{0} kg" leaves text in the label even
    // for an empty value.
    if (!_text->Value().empty()) {
        y = end.y + _caretOffset.y;
    } else {
        // An empty label places the caret by its box instead. With labelY 0, height 40 and
        // extents.y 8, anchors 0 to 2 give 12, 3 to 5 give 0 and 6 to 8 give -12; _caretOffset.y
        // is not added.
        const float labelY = _text->GetTransform()->LocalPosition().y;
        const float halfHeight = _text->Height() / 2;
        const int anchor = static_cast<int>(_textAnchor);
        if (anchor < 0 || anchor > 8) throw std::out_of_range("The text anchor of the input field is out of range.");
        if (anchor <= 2)
            y = labelY + halfHeight - extents.y;
        else if (anchor <= 5)
            y = labelY;
        else
            y = labelY - halfHeight + extents.y;
    }
    // The caret is positioned by its centre, so half its width, scaled by the font, moves it clear
    // of the last character.
    const float x = end.x + extents.x * _text->FontScale() + _caretOffset.x;
    TransformExtensions::SetLocalPositionXY(*_caret, x, y);
}

void InputField::SetIsCaretVisible(bool visible) {
    if (visible) SetCaretPosition();
    if (visible != _isCaretVisible) {
        SetCaretVisible(visible);
        _isCaretVisible = visible;
    }
}

void InputField::SetCaretVisible(bool visible) {
    if (Engine::Renderer* renderer = CaretRenderer()) renderer->GetSceneObject()->SetActive(visible);
}

void InputField::SetPlaceholderShown(bool shown) {
    if (_placeholder) _placeholder->SetEnabled(shown);
}

void InputField::StartBlink() {
    _blinkRunning = true;
    // Only the first start notes the time. If the last flip was at 5.0 and the blink restarts at
    // 20.0, the next LateUpdate already flips the caret.
    if (_blinkStarted) return;
    _blinkStarted = true;
    _blinkNotedTime = Engine::Time::ScaledTime();
}

void InputField::OnClick() {
    if (_isActive) return;
    _isActive = true;
    SetPlaceholderShown(false);
    SetIsCaretVisible(true);
    StartBlink();
    // Seeded with the current value, so the first Update does not replace it with an empty text.
    _keyboard = Engine::TouchScreenKeyboard::Open(
        _value, {.type = _keyboardType, .autocorrection = false, .multiline = false, .secure = false, .alert = false});
    if (_limitTouchKeyboard) _keyboard->SetCharacterLimit(_maxCharacters);
}

void InputField::Update() {
    if (!_isActive || !_keyboard) return;
    // Held in a local: completing the entry forgets the field's own reference.
    auto keyboard = _keyboard;
    // Read before the status, so text typed up to the moment of Done or Canceled is still taken; a
    // cancel does not restore the earlier value.
    SetValue(keyboard->Text());
    const auto status = keyboard->GetStatus();
    if (status == Engine::TouchScreenKeyboard::Status::Done || status == Engine::TouchScreenKeyboard::Status::Canceled)
        OnEntryComplete();
}

void InputField::LateUpdate() {
    if (!_blinkRunning) return;
    const float now = Engine::Time::ScaledTime();
    // With a tick of 0.3 and a flip noted at 10.0, nothing happens at 10.2 and the caret flips at
    // 10.35. The next tick counts from 10.35, not from 10.3.
    if (std::fabs(now - _blinkNotedTime) >= _caretTickTime) {
        SetCaretVisible(!_isCaretVisible);
        _isCaretVisible = !_isCaretVisible;
        _blinkNotedTime = now;
    }
}

void InputField::OnEntryComplete() {
    if (!_isActive) return;
    // Cleared first, so a nested call during the steps below returns at once and EditEnded is
    // raised once per entry.
    _isActive = false;
    if (_keyboard) {
        _keyboard->Close();
        _keyboard.reset();
    }
    SetPlaceholderShown(_value.empty());
    _blinkRunning = false;
    if (_isCaretVisible) {
        SetCaretVisible(false);
        _isCaretVisible = false;
    }
    EditEnded.Raise(_value);
}

void InputField::SetBackspacePressed(bool pressed) {
    if (!pressed) {
        _startBackspacePressTime = Engine::DateTime::MinValue();
        return;
    }
    const Engine::DateTime now = Engine::Clock::UtcNow();
    // MinValue marks a key that is not held. The first report merely starts the timing: with
    // reports at 0, 20, 40 and 60 ms, the first unit goes at 60, and the next no earlier than 110.
    if (_startBackspacePressTime == Engine::DateTime::MinValue()) {
        _startBackspacePressTime = now;
        return;
    }
    if ((now - _startBackspacePressTime).TotalMilliseconds() < BackspaceTickFrequency) return;
    _startBackspacePressTime = now;
    if (_value.empty()) return;
    std::u16string units = Engine::Unicode::Utf8ToUtf16(_value);
    units.pop_back();
    SetValue(Engine::Unicode::Utf16ToUtf8(units));
}

void InputField::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.Read(fields, "_caretTickTime", _caretTickTime);
    reader.Read(fields, "_maxCharacters", _maxCharacters);
    reader.Read(fields, "_limitTouchKeyboard", _limitTouchKeyboard);
    reader.Read(fields, "_keyboardType", _keyboardType);
    reader.Read(fields, "AllowMultiline", AllowMultiline);
    reader.Read(fields, "_textAnchor", _textAnchor);
    reader.Read(fields, "_caretOffset", _caretOffset);
    reader.Read(fields, "TextMask", TextMask);
    reader.ReadRef(fields, "Text", _text);
    reader.ReadRef(fields, "Caret", _caret);
    reader.ReadRef(fields, "Placeholder", _placeholder);
}

void InputField::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_text, _caret, _placeholder);
}

}  // namespace Brannock::UI
