#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Font;

// The four corner colours of a label's vertex gradient.
struct VertexGradient {
    Engine::Color topLeft = Engine::Color::White();
    Engine::Color topRight = Engine::Color::White();
    Engine::Color bottomLeft = Engine::Color::White();
    Engine::Color bottomRight = Engine::Color::White();

    constexpr bool operator==(const VertexGradient&) const = default;
};

// The text package's label: a signed-distance-field text drawn with its own colour. Headless, it
// keeps what callers set and read; the alpha is the colour's. A change of what it shows marks it
// dirty until its rebuild, which runs before the frame is drawn (the late frame) or at once through
// ForceMeshUpdate; the rebuild measures the preferred height (font size per line).
class TextLabel final : public Behaviour {
    ENGINE_COMPONENT(TextLabel)

public:
    TextLabel() = default;
    TextLabel(const TextLabel& other) = default;
    ~TextLabel() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const Engine::Color& Color() const { return _color; }
    void SetColor(const Engine::Color& color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    const VertexGradient& ColorGradient() const { return _colorGradient; }
    void SetColorGradient(const VertexGradient& gradient);
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize);
    // The largest size auto-sizing may pick.
    float FontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeMax(float size);
    // Off: a line runs on past the rect instead of wrapping.
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool wrapping);
    // Null: the engine's default font.
    const std::shared_ptr<Engine::Font>& Font() const { return _font; }
    void SetFont(std::shared_ptr<Engine::Font> font);

    // As of the last rebuild.
    float PreferredHeight() const { return _preferredHeight; }
    // Something changed since the last rebuild.
    bool HavePropertiesChanged() const { return _havePropertiesChanged; }
    void ForceMeshUpdate();

    void LateUpdate() override;

    // Fields: text, color, fontSize, autoSize, fontSizeMax, wordWrapping, font (a font's file name,
    // see Font::Load).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    void MarkDirty() { _havePropertiesChanged = true; }

    std::string _text;
    Engine::Color _color = Engine::Color::White();
    float _fontSize = 36;
    VertexGradient _colorGradient;
    bool _autoSize = false;
    float _fontSizeMax = 72;
    bool _wordWrapping = true;
    std::shared_ptr<Engine::Font> _font;
    float _preferredHeight = 0;
    bool _havePropertiesChanged = true;
};

}  // namespace Engine
