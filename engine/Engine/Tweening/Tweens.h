#pragma once

#include <functional>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {

class Object;

// The tween library: getter/setter tweens, sequences, and the controls over every tween of the
// running host. A new tween plays from the next frame on, on scaled time, with the default ease; it
// reads its start value when it starts (after its delay). The host steps the tweens once a frame
// after the resumed tasks.
struct Tweens {
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
                    float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                    float duration);
    static Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // Shortest-way rotation (spherical).
    static Tween To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat end,
                    float duration);
    // The alpha alone: red, green and blue are read anew at every step and written back as they are.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration);

    static Sequence NewSequence();

    // Kill the tweens (not those inside sequences) working on the target, or with the id; answer
    // how many.
    static int Kill(const Object& target, bool complete = false);
    static int KillById(std::string_view id, bool complete = false);
    // The tweens alive, sequences counted once with their items.
    static int ActiveCount();

    // The ease of tweens made from now on that set none; OutQuad at first. Unset restores that.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // The host's: one step of every tween on the engine's clocks, and the drop of every tween
    // (without callbacks) and setting when a host starts and ends.
    static void RunFrame();
    static void Reset();
};

namespace detail {
// A tween that runs startup when it starts and apply with the eased fraction at every step.
Tween ShapeTween(std::function<void()> startup, std::function<void(float)> apply, float duration);
}  // namespace detail

}  // namespace Engine
