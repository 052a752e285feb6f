#pragma once

// The state behind the tween handles (Tween.h); the handles and the frame loop are its only users.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/AnimationCurve.h"
#include "Engine/Tweening/Ease.h"

namespace Engine {

enum class LoopType {
    Restart,      // each loop starts again from the start
    Yoyo,         // every other loop runs back
    Incremental,  // each loop goes on from where the last ended, by the same change
};

enum class TweenUpdateMode {
    Scaled,    // the engine's scaled frame time
    Unscaled,  // the engine's unscaled frame time: goes on at time scale 0
    Manual,    // stepped only by its owner (ManualUpdate, TweenGroup)
};

// How an await of a tween ended.
enum class TweenEnd { Completed, Rewound, Killed };

namespace detail {

struct TweenCore {
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float overshoot = DefaultOvershoot;
    float period = 0;
    std::shared_ptr<const AnimationCurve> curve;
    float timeScale = 1;
    TweenUpdateMode updateMode = TweenUpdateMode::Scaled;
    bool autoKill = true;
    std::string id;
    std::shared_ptr<ObjectControl> target;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill, onRewind;

    // State. position runs over the loops, without the delay.
    bool active = true;
    bool playing = true;
    bool backwards = false;
    bool started = false;
    bool complete = false;
    bool endedByCompletion = false;
    float elapsedDelay = 0;
    float position = 0;
    bool nested = false;  // a sequence's item: the sequence moves it
    // The frame it was made in. A tween made while a frame runs (in a frame callback or a resumed
    // task) starts with the next one: that frame's time had passed before it existed.
    int64_t bornFrame = -1;
    std::optional<TaskCompletionSource<TweenEnd>> completionWait;
    std::optional<TaskCompletionSource<TweenEnd>> rewindWait;

    bool TargetGone() const { return target && !target->object; }
    float TotalDuration() const;  // over the loops; infinite when endless
    int LoopAt(float p) const;

    // One frame of the tween's own clock; kills it when its target is gone.
    void Step(float deltaTime);
    // Moves to p (over the loops, without the delay), starting the tween first when needed.
    void GoTo(float p, bool fireCallbacks);
    // Inside a sequence: t from the item's start, its delay included.
    void GoToInSequence(float t, bool fireCallbacks);
    void Complete();
    void Rewind();
    void Kill(bool completeFirst);

protected:
    // Captures the start values, once, when the tween starts.
    virtual void Startup() {}
    // Shows the tween at a point of one loop.
    virtual void ApplyEased(float eased, int loop) = 0;
    virtual void Apply(float inLoop, int loop, bool fireCallbacks);
    // A loop boundary was crossed towards loop `loop`.
    virtual void OnLoopBoundary(int /*loop*/, bool /*forward*/) {}
    virtual void OnRewound() {}
    virtual void OnKilled() {}

    float Eased(float fraction) const;

private:
    void Split(float p, int& loop, float& inLoop) const;
    void Finish(bool fireCallbacks);
    void EndRewind();
};

// A value driven from its start to its end through a getter and a setter.
template <class T>
struct ValueCore final : TweenCore {
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    std::function<T(const T&, const T&, float)> lerp;
    T start{}, end{};

    void Startup() override { start = getter(); }
    void ApplyEased(float eased, int loop) override {
        if (loopType == LoopType::Incremental && loop > 0) {
            const float k = static_cast<float>(loop);
            setter(lerp(lerp(start, end, k), lerp(start, end, k + 1), eased));
        } else {
            setter(lerp(start, end, eased));
        }
    }
};

// A tween whose start and every step are its creator's functions (shakes, punches, paths).
struct ShapeCore final : TweenCore {
    std::function<void()> startup;
    std::function<void(float eased)> apply;

    void Startup() override {
        if (startup) startup();
    }
    void ApplyEased(float eased, int) override { apply(eased); }
};

struct SequenceCore final : TweenCore {
    struct Item {
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        float start = 0;
    };
    std::vector<Item> items;  // sorted by start, insertion order among equal starts
    float lastInsert = 0;
    float local = -1;  // where the items were last moved to; before the start at first

    void Insert(float at, std::shared_ptr<TweenCore> tween, std::function<void()> callback);
    void ShiftItems(float by);
    void MoveItems(float to, bool fireCallbacks);

protected:
    void ApplyEased(float, int) override {}
    void Apply(float inLoop, int loop, bool fireCallbacks) override;
    void OnLoopBoundary(int loop, bool forward) override;
    void OnRewound() override { local = -1; }
    void OnKilled() override;
};

// The tweens of the running host.
struct TweenRun {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    std::vector<std::shared_ptr<TweenCore>> arriving;  // made while the list was walked
    bool walking = false;
    Ease defaultEase = Ease::OutQuad;

    static TweenRun& Current();
    void Add(std::shared_ptr<TweenCore> tween);
    void RunFrame();
};

// The common set-up of a new tween (the default ease; a sequence's time runs linearly) and its
// place in the running host's list.
void Register(const std::shared_ptr<TweenCore>& tween, float duration, bool isSequence = false);
// Drops the running host's tweens and settings.
void ResetTweenRun();
void EndWait(std::optional<TaskCompletionSource<TweenEnd>>& wait, TweenEnd how);

}  // namespace detail
}  // namespace Engine
