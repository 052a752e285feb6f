#pragma once

#include "Engine/Async/Task.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {

// The window layer's alpha tween of an image, in bytes (unlike GraphicsObjectExtensions::SetAlpha,
// which sets 0..1 at once).
class ImageExtensions {
public:
    ImageExtensions() = delete;

    // Tweens the image's alpha to `alpha` (0..255, cut to a whole number, then taken as a byte) over
    // duration seconds with the default ease, red, green and blue kept; reads and writes the colour
    // as bytes at every step. Ends when the tween ends or is killed, or the image is gone.
    static Engine::Task<void> SetAlpha(Brannock::UI::Image& image, float alpha, float duration);
};

}  // namespace Geartide
