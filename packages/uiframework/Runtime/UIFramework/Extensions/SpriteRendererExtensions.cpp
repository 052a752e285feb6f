/*
 * Changes a sprite renderer's alpha, then reads the colour back, so callers get what the renderer
 * holds.
 */
#include "UIFramework/Extensions/SpriteRendererExtensions.h"

#include "Engine/Rendering/SpriteRenderer.h"

namespace Brannock::UI {

Engine::Color SpriteRendererExtensions::SetAlpha(Engine::SpriteRenderer& renderer, float value) {
    renderer.SetColor(renderer.Color().WithAlpha(value));
    return renderer.Color();
}

}  // namespace Brannock::UI
