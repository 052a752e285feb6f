#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Tweening/Ease.h"
#include "Engine/Tweening/TweenCore.h"

namespace Engine {

class Object;

// What every tween handle offers. A handle shares its tween: copies control the same one, and a
// killed tween stays readable (inactive) while handles to it exist. Settings return the handle so
// that calls chain; they are meant for before the tween starts. Controls on an inactive tween do
// nothing; any use of an empty handle throws std::logic_error. A tween put in a sequence belongs to
// it: control the sequence instead.
template <class Self>
class TweenControl {
public:
    bool IsValid() const { return _core != nullptr; }
    bool IsActive() const { return _core && _core->active; }
    bool IsPlaying() const { return IsActive() && _core->playing; }
    bool IsComplete() const { return _core && _core->complete; }
    bool IsBackwards() const { return _core && _core->backwards; }
    // One loop, or all of them (infinite when endless); the delay not included.
    float Duration(bool includeLoops = true) const;
    // Time played, over the loops or within the current one, without the delay.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    const std::string& Id() const { return Core().id; }

    // Unset: the default ease of the moment.
    Self& SetEase(Ease ease, float overshootOrAmplitude = DefaultOvershoot, float period = 0);
    // The curve maps the time fraction 0..1 to the eased fraction (Ease::CustomCurve).
    Self& SetEase(AnimationCurve curve);
    Self& SetDelay(float seconds);
    // loops: at least 1, or -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetTimeScale(float scale);
    Self& SetUpdate(TweenUpdateMode mode);
    // Whether a completed tween is killed (the default) or kept, paused at its end, to be played again.
    Self& SetAutoKill(bool autoKill);
    Self& SetId(std::string id);
    // The object the tween works on: found by Tweens::Kill, and the tween dies with it.
    Self& SetTarget(const Object* target);

    // After the delay, the first time the tween plays.
    Self& OnStart(std::function<void()> callback);
    // After every step.
    Self& OnUpdate(std::function<void()> callback);
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    // When it is killed: by Kill, by its target's end, or after completing when it auto-kills.
    Self& OnKill(std::function<void()> callback);
    // When it gets back to its start, played backwards or by Rewind.
    Self& OnRewind(std::function<void()> callback);

    Self& Play();
    Self& Pause();
    Self& PlayForward();
    Self& PlayBackwards();
    // Back to the start (delay included) and paused; shows the start values of a started tween.
    Self& Rewind();
    // Rewind, then play forwards.
    Self& Restart();
    // Straight to the end, with the completion callbacks (an endless one: the end of its loop).
    Self& Complete();
    // Ends it; complete=true first jumps to its end with the completion callbacks.
    void Kill(bool complete = false);

    // Steps a tween in manual mode by deltaTime seconds; other modes throw std::logic_error.
    void ManualUpdate(float deltaTime);

    // Ends with Completed when the tween completes, or Killed when it is killed before that.
    Task<TweenEnd> AwaitCompletion() const;
    // Ends with Rewound when it gets back to its start, or Killed when it is killed first.
    Task<TweenEnd> AwaitRewind() const;

    const std::shared_ptr<detail::TweenCore>& CorePointer() const { return _core; }

protected:
    TweenControl() = default;
    explicit TweenControl(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    detail::TweenCore& Core() const;
    Self& This() { return static_cast<Self&>(*this); }

    std::shared_ptr<detail::TweenCore> _core;
};

// A tween or a sequence.
class Tween : public TweenControl<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenControl(std::move(core)) {}

    bool operator==(const Tween& other) const { return _core == other._core; }
};

}  // namespace Engine
