#pragma once

#include "Engine/Tweening/Tween.h"

namespace Engine {

class SpriteRenderer;

// Tweens of a sprite renderer, with the renderer as their target (they die with it).
struct SpriteRendererTweens {
    // The colour's alpha alone; red, green and blue stay as the renderer has them at each step.
    static Tween Fade(SpriteRenderer& renderer, float endAlpha, float duration);
};

}  // namespace Engine
