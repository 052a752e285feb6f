#include "Scripts/UI/UIFlow/ImageExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Tweening/Tweens.h"
#include "UIFramework/Element/Image.h"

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
    Engine::Ref<Brannock::UI::Image> target = &image;
    Engine::Color32 end = image.Color();
    end.a = AlphaByte(alpha);
    auto tween = Engine::Tweens::To(
        [target] { return target ? Engine::ToColor(target->Color()) : Engine::Color(); },
        [target](Engine::Color value) {
            if (target) target->SetColor(Engine::ToColor32(value));
        },
        Engine::ToColor(end), duration);
    tween.SetTarget(&image);
    co_await tween.AwaitCompletion();
}

}  // namespace Geartide
