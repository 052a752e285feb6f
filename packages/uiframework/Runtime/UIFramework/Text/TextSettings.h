#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Text/FontStyle.h"
#include "Engine/Text/TextAnchor.h"
#include "UIFramework/Text/EmojisData.h"
#include "UIFramework/Text/GradientData.h"
#include "UIFramework/Text/TextCase.h"

namespace Engine {
class Font;
}

namespace Brannock::UI {

// What parsing and layout read of a text's settings, with a text's defaults.
struct TextSettings {
    Engine::Font* font = nullptr;
    Engine::FontStyle fontStyle = Engine::FontStyle::Normal;
    Engine::TextAnchor textAnchor = Engine::TextAnchor::MiddleCenter;
    TextCase textCase = TextCase::Normal;
    // The glyph pixel size requested from the font.
    int quality = 64;
    // (value - 1) extra units between lines, times the shrink factor.
    float lineSpacing = 1;
    // Extra advance per character, in glyph pixels.
    float characterSpacing = 0;
    // The base character size in units.
    float fontScale = 1;
    bool richText = false;
    bool allowEmoji = false;
    bool lineBreaking = false;
    Engine::Color32 color{255, 255, 255, 255};
    bool isGradient = false;
    std::shared_ptr<const GradientData> gradientData;
    EmojisData emojisData;
    // The rect to fill (the element's size), centred on the text's origin.
    glm::vec2 rectSize{0, 0};

    // The ranges a text stores these settings in.
    static float ClampFontScale(float value);
    static float ClampLineSpacing(float value);
};

}  // namespace Brannock::UI
