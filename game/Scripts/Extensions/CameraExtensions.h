#pragma once

#include "Engine/Tweening/Tween.h"

namespace Engine {
class FitCamera;
}

namespace Geartide::Extensions {

struct CameraExtensions {
    // The fitting camera's zoom factor from its current value to zoom; the tween has no target.
    static Engine::Tween ZoomFactorTo(Engine::FitCamera& camera, float zoom, float duration);
};

}  // namespace Geartide::Extensions
