#pragma once

#include <array>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>

#include "Engine/Tweening/Tween.h"

namespace Engine {
class Sprite;
}
namespace Brannock::UI {
class Image;
}

namespace Geartide {

// Small effects on UI images: alpha, size and fill tweens, native sizes and a cross-fade.
class ImageExtension {
public:
    ImageExtension() = delete;

    // Alpha byte = the integer part of alpha × 255; red, green and blue kept.
    static void SetAlpha(Brannock::UI::Image& image, float alpha);
    // Size = start + (size − start) × v, not clamped. Target: the image.
    static Engine::Tween SizeTo(Brannock::UI::Image& image, const glm::vec2& size, float duration);
    // Through the image's fill setter (0..1). Target: the image.
    static Engine::Tween FillAmountTo(Brannock::UI::Image& image, float value, float duration);
    static Engine::Tween FillAmountTo(Brannock::UI::Image& image, float from, float value, float duration);
    static void SetNativeSize(Brannock::UI::Image& image, float factor);
    // The native size fitted to limit, aspect kept.
    static void SetNativeSize(Brannock::UI::Image& image, const glm::vec2& limit);
    static void SetSizeX(Brannock::UI::Image& image, float x);
    static void SetSizeY(Brannock::UI::Image& image, float y);
    // After the delay the old picture fades out on a copy in front while the image shows the new
    // sprite; the copy is destroyed when its fade ends or is killed. Nothing when it already shows it.
    static std::optional<std::array<Engine::Tween, 2>> CrossFade(Brannock::UI::Image& image,
                                                                 std::shared_ptr<Engine::Sprite> newSprite,
                                                                 float duration, float delay);
};

}  // namespace Geartide
