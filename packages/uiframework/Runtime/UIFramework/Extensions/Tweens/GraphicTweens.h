#pragma once

#include <glm/vec2.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class SkeletonAnimation;
class SpriteRenderer;
class TextLabel;
}  // namespace Engine

namespace Brannock::UI {

class GraphicsObject;
class Image;

// Fades and tints of the drawables the framework groups. Each makes one tween with the library's
// defaults and returns it unawaited. A tween with a target dies with it; one without stops writing
// once its drawable is gone. Graphics are tweened in floats and written back as bytes rounded half
// to even.
class GraphicTweens {
public:
    GraphicTweens() = delete;

    // Alpha alone; the other channels as the graphic has them at each step. Target: the graphic.
    static Engine::Tween FadeTo(GraphicsObject& target, float endValue, float duration);
    // Target: the graphic.
    static Engine::Tween ColorTo(GraphicsObject& target, const Engine::Color& endValue, float duration);
    // The gradient from time 0 to 1. Target: the image.
    static Engine::Tween ColorTo(Image& target, const Engine::Gradient& gradient, float duration);
    // Width and height with the current anchors. No target.
    static Engine::Tween SizeTo(Image& target, const glm::vec2& endValue, float duration);

    // Through the skeleton's set-colour. No target.
    static Engine::Tween ColorTo(Engine::SkeletonAnimation& target, const Engine::Color& endValue, float duration);
    // Alpha alone, through the skeleton's set-colour. Target: the skeleton.
    static Engine::Tween FadeTo(Engine::SkeletonAnimation& target, float endValue, float duration);

    // Target: the renderer.
    static Engine::Tween ColorTo(Engine::SpriteRenderer& target, const Engine::Color& endValue, float duration);

    // From the label's alpha, with the red, green and blue it had when the tween was made. No target.
    static Engine::Tween FadeTo(Engine::TextLabel& target, float endValue, float duration);
    // No target.
    static Engine::Tween ColorTo(Engine::TextLabel& target, const Engine::Color& endValue, float duration);
};

}  // namespace Brannock::UI
