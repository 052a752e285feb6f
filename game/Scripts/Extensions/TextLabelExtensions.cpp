/*
 * Wraps a text in a rich-text colour tag.
 */
#include "Scripts/Extensions/TextLabelExtensions.h"

#include <cstdio>

namespace Geartide {

std::string TextLabelExtensions::WithColor(const std::string& text, const Engine::Color& color) {
    const Engine::Color32 c = Engine::ToColor32(color);
    char hex[8];
    // Pure red gives FF0000; six digits and the terminator fit the buffer.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    return "<color=#" + std::string(hex) + ">" + text + "</color>";
}

}  // namespace Geartide
