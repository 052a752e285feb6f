#pragma once

#include <string>

#include "Engine/Math/Color.h"

namespace Geartide {

class TextLabelExtensions {
public:
    TextLabelExtensions() = delete;

    // The text in a colour tag of the colour's red, green and blue as upper-case hex (alpha dropped).
    static std::string WithColor(const std::string& text, const Engine::Color& color);
};

}  // namespace Geartide
