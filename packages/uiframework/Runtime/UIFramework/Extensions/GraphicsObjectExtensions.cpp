#include "UIFramework/Extensions/GraphicsObjectExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "UIFramework/Element/GraphicsObject.h"

namespace Brannock::UI {

void GraphicsObjectExtensions::SetAlpha(GraphicsObject& graphic, float value) {
    // Clamped first: a value outside 0..1 must not wrap round the byte.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    Engine::Color32 color = graphic.Color();
    color.a = static_cast<std::uint8_t>(clamped * 255.0f);
    graphic.SetColor(color);
}

}  // namespace Brannock::UI
