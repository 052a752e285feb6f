#pragma once

#include <string>

#include "Engine/Math/Color.h"

namespace Brannock::UI {

// A named colour of the text style data, or the colour a markup run resolved to.
struct ColorData {
    Engine::Color32 color{255, 255, 255, 255};
    std::string name = "Color";
};

}  // namespace Brannock::UI
