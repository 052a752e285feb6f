#include "Scripts/Extensions/CameraExtensions.h"

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide::Extensions {

Engine::Tween CameraExtensions::ZoomFactorTo(Engine::FitCamera& camera, float zoom, float duration) {
    // Without a target the tween outlives a destroyed camera, so it reads and writes through a handle.
    Engine::Ref<Engine::FitCamera> handle(&camera);
    return Engine::Tweens::To(
        [handle] { return handle ? handle->ZoomFactor() : 0.0f; },
        [handle](float value) {
            if (handle) handle->SetZoomFactor(value);
        },
        zoom, duration);
}

}  // namespace Geartide::Extensions
