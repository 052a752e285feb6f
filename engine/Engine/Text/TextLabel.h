#pragma once

#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// The text package's label: a signed-distance-field text drawn with its own colour. Headless, it
// keeps what callers set and read; the alpha is the colour's.
class TextLabel final : public Component {
    ENGINE_COMPONENT(TextLabel)

public:
    TextLabel() = default;
    TextLabel(const TextLabel& other) = default;
    ~TextLabel() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const Engine::Color& Color() const { return _color; }
    void SetColor(const Engine::Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }

    // Fields: text, color, fontSize.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    std::string _text;
    Engine::Color _color = Engine::Color::White();
    float _fontSize = 36;
};

}  // namespace Engine
