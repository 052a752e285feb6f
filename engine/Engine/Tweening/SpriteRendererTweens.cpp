#include "Engine/Tweening/SpriteRendererTweens.h"

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweening/Tweens.h"

namespace Engine {

Tween SpriteRendererTweens::Fade(SpriteRenderer& renderer, float endAlpha, float duration) {
    SpriteRenderer* r = &renderer;  // the target's end kills the tween before it could dangle
    return Tweens::ToAlpha([r] { return r->Color(); }, [r](Color c) { r->SetColor(c); }, endAlpha, duration)
        .SetTarget(&renderer);
}

}  // namespace Engine
