#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class Transform;
}

namespace Geartide {

// The punch-scale change animation (up, undershoot, settle) that draws the eye to a changed
// element, and a damped sine shake of a local position.
class NiceAnimation {
public:
    NiceAnimation() = delete;

    // From scale 1; lasts 1.125 × duration; callback once at the end. Returns the playing sequence.
    static Engine::Sequence Change(Engine::Transform& transform, std::function<void()> callback, float scale,
                                   float duration);
    // The same relative to the scale at the call, ending exactly on it.
    static Engine::Sequence ChangeWithCurrentScale(Engine::Transform& transform, std::function<void()> callback,
                                                   float scale, float duration);
    // Local x and y around `from`, back on it at the end; phases counts half-waves. No target.
    static Engine::Tween ShakeFrom(Engine::Transform& transform, const glm::vec2& from, const glm::vec2& vector,
                                   float duration, float phases);
    // Around the local position at the call. Target: the transform.
    static Engine::Tween Shake(Engine::Transform& transform, const glm::vec2& vector, float duration, float phases);
};

}  // namespace Geartide
