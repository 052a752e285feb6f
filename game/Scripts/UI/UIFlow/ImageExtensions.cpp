#include "Scripts/UI/UIFlow/ImageExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "UIFramework/Element/Image.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"

namespace Geartide {

namespace {
std::uint8_t AlphaByte(float alpha) {
    if (std::isnan(alpha)) return 0;
    // Cut to a whole number, then wrapped to a byte as an 8-bit cast does.
    const auto whole = static_cast<std::int64_t>(std::clamp(alpha, -1.0e9f, 1.0e9f));
    return static_cast<std::uint8_t>(whole & 0xFF);
}
}  // namespace

Engine::Task<void> ImageExtensions::SetAlpha(Brannock::UI::Image& image, float alpha, float duration) {
    // The byte over 255 comes back as the same byte when the tween writes the colour.
    auto tween = Brannock::UI::GraphicTweens::FadeTo(image, AlphaByte(alpha) / 255.0f, duration);
    co_await tween.AwaitCompletion();
}

}  // namespace Geartide
