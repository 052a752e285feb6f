/*
 * Stores a text label's properties and measures its height lazily. Each setter ignores an equal
 * value and otherwise marks the label dirty; the late update then rebuilds once, however many
 * setters ran in the frame. Until that rebuild the preferred height is the old one, so a caller
 * that needs it at once forces the update.
 */
#include "Engine/Text/TextLabel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Engine/Text/Font.h"

namespace Engine {

TextLabel::~TextLabel() = default;

void TextLabel::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    MarkDirty();
}

void TextLabel::SetColor(const Engine::Color& color) {
    if (color == _color) return;
    _color = color;
    MarkDirty();
}

// Goes through SetColor, so an unchanged alpha doesn't mark the label dirty.
void TextLabel::SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

void TextLabel::SetFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    MarkDirty();
}

void TextLabel::SetColorGradient(const VertexGradient& gradient) {
    if (gradient == _colorGradient) return;
    _colorGradient = gradient;
    MarkDirty();
}

void TextLabel::SetAutoSize(bool autoSize) {
    if (autoSize == _autoSize) return;
    _autoSize = autoSize;
    MarkDirty();
}

void TextLabel::SetFontSizeMax(float size) {
    if (size == _fontSizeMax) return;
    _fontSizeMax = size;
    MarkDirty();
}

void TextLabel::SetWordWrapping(bool wrapping) {
    if (wrapping == _wordWrapping) return;
    _wordWrapping = wrapping;
    MarkDirty();
}

void TextLabel::SetFont(std::shared_ptr<Engine::Font> font) {
    // Compares the pointers, not the fonts' contents.
    if (font == _font) return;
    _font = std::move(font);
    MarkDirty();
}

void TextLabel::ForceMeshUpdate() {
    // Only explicit line breaks count: "a\nb" at size 36 measures 72, a trailing break adds a
    // line, and empty text measures 0.
    const auto lines = _text.empty() ? 0 : 1 + std::count(_text.begin(), _text.end(), '\n');
    _preferredHeight = _fontSize * static_cast<float>(lines);
    _havePropertiesChanged = false;
}

void TextLabel::LateUpdate() {
    if (_havePropertiesChanged) ForceMeshUpdate();
}

void TextLabel::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "text", _text);
    reader.Read(fields, "color", _color);
    reader.Read(fields, "fontSize", _fontSize);
    reader.Read(fields, "autoSize", _autoSize);
    reader.Read(fields, "fontSizeMax", _fontSizeMax);
    reader.Read(fields, "wordWrapping", _wordWrapping);
    // A missing or non-string entry leaves the font as it was.
    if (auto it = fields.find("font"); it != fields.end() && it->is_string()) {
        try {
            _font = Font::Load(it->get<std::string>());
        } catch (const std::exception& e) {
            // A font that can't be loaded is reported and the label keeps its previous one, so the
            // rest of the template can still be read.
            reader.LogError(std::string("field 'font': ") + e.what());
        }
    }
}

}  // namespace Engine
