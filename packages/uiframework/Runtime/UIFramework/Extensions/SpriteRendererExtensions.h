#pragma once

#include "Engine/Math/Color.h"

namespace Engine {
class SpriteRenderer;
}

namespace Brannock::UI {

class SpriteRendererExtensions {
public:
    SpriteRendererExtensions() = delete;

    // The renderer's colour with alpha = value; answers the new colour.
    static Engine::Color SetAlpha(Engine::SpriteRenderer& renderer, float value);
};

}  // namespace Brannock::UI
