/*
 * Moves tweens along their time line and reports what happens on the way. A frame enters through
 * RunFrame, which calls Step on the tweens that are due; Step turns frame time into a position,
 * and GoTo starts the tween, walks the loop boundaries, shows the value and hands a tween that
 * reached its end to Finish. A sequence overrides Apply to take part in the same path, and moves
 * its items through GoToInSequence instead of Step. Callbacks run in the middle of these methods
 * and may kill the tween, so active is tested again after them.
 */
#include "Engine/Tweening/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Debug.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Time/Time.h"

namespace Engine::detail {

void EndWait(std::optional<TaskCompletionSource<TweenEnd>>& wait, TweenEnd how) {
    if (!wait) return;
    // The slot is emptied before the result is set, so whatever runs because of the result finds
    // it free for a new wait.
    TaskCompletionSource<TweenEnd> source = std::move(*wait);
    wait.reset();
    source.TrySetResult(how);
}

float TweenCore::TotalDuration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

int TweenCore::LoopAt(float p) const {
    int loop = 0;
    float inLoop = 0;
    Split(p, loop, inLoop);
    return loop;
}

void TweenCore::Split(float p, int& loop, float& inLoop) const {
    const int last = loops < 0 ? std::numeric_limits<int>::max() : loops - 1;
    // The very end belongs to the last loop, not to a next one: with duration 2 and 3 loops, p = 6
    // gives loop 2 at 2, while p = 4 gives loop 2 at 0. A zero duration always reads as the end,
    // which also avoids the division below.
    if (duration <= 0 || (loops >= 0 && p >= TotalDuration())) {
        loop = loops < 0 ? 0 : last;
        inLoop = duration;
        return;
    }
    loop = std::min(last, static_cast<int>(std::floor(p / duration)));
    inLoop = p - static_cast<float>(loop) * duration;
}

float TweenCore::Eased(float fraction) const {
    if (ease == Ease::CustomCurve && curve) return curve->Evaluate(fraction);
    return EaseValue(ease, fraction, overshoot, period);
}

void TweenCore::Apply(float inLoop, int loop, bool) {
    float f = duration > 0 ? inLoop / duration : 1;
    // Mirrored before the easing, so the way back retraces the same curve: a quarter into loop 1
    // shows the eased value of 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) f = 1 - f;
    ApplyEased(Eased(f), loop);
}

void TweenCore::Step(float deltaTime) {
    if (!active || !playing || nested) return;
    if (TargetGone()) {
        Kill(false);
        return;
    }
    float dt = deltaTime * timeScale;
    if (!backwards) {
        if (elapsedDelay < delay) {
            elapsedDelay += dt;
            if (elapsedDelay < delay) return;
            // Time left over from the delay goes into the movement: with delay 1, 0.9 elapsed and
            // a step of 0.3, the tween moves by 0.2.
            dt = elapsedDelay - delay;
            elapsedDelay = delay;
        }
        GoTo(position + dt, true);
        return;
    }
    // Kept unclamped, since GoTo stops at 0 and the test below needs to know that the start was
    // reached.
    const float p = position - dt;
    GoTo(std::max(p, 0.0f), true);
    if (active && p <= 0) {
        playing = false;
        EndRewind();
    }
}

void TweenCore::GoTo(float p, bool fire) {
    if (!active) return;
    const float total = TotalDuration();
    p = std::clamp(p, 0.0f, total);
    if (!started) {
        // Set before Startup and onStart, so that a GoTo made from inside them does not start the
        // tween a second time.
        started = true;
        Startup();
        if (fire && onStart) onStart();
        if (!active) return;
    }
    int oldLoop = 0, newLoop = 0;
    float oldIn = 0, newIn = 0;
    Split(position, oldLoop, oldIn);
    // With duration 1, going from 0.8 to 2.3 shows the end of loop 0, the end of loop 1 and then
    // 0.3 into loop 2, so onStepComplete fires twice. The last loop's call comes from Finish.
    Split(p, newLoop, newIn);
    // Each boundary crossed shows the end (or start) of the loop it leaves.
    for (int l = oldLoop; l < newLoop; ++l) {
        Apply(duration, l, fire);
        if (fire && onStepComplete) onStepComplete();
        if (!active) return;
        OnLoopBoundary(l + 1, true);
    }
    for (int l = oldLoop; l > newLoop; --l) {
        Apply(0, l, fire);
        if (!active) return;
        OnLoopBoundary(l - 1, false);
    }
    // Endless loops keep their position small (and the yoyo's direction).
    if (loops < 0 && loopType != LoopType::Incremental && newLoop >= 2) {
        // An even number of loops is taken off, so odd loops stay odd: loop 5 becomes loop 1.
        // Incremental loops are left out because their value depends on the loop number itself.
        const int k = newLoop - newLoop % 2;
        p -= static_cast<float>(k) * duration;
        newLoop -= k;
    }
    position = p;
    Apply(newIn, newLoop, fire);
    if (!active) return;
    // Finish runs only on the change to complete, so a further GoTo to the end does not fire
    // onComplete again; moving away from the end clears the flag and allows it.
    const bool wasComplete = complete;
    complete = loops >= 0 && p >= total;
    if (fire && onUpdate) onUpdate();
    if (active && complete && !wasComplete) Finish(fire);
}

void TweenCore::GoToInSequence(float t, bool fire) {
    if (!active) return;
    if (TargetGone()) {
        Kill(false);
        return;
    }
    float p = t - delay;
    if (p < 0) {
        // Before its delay has passed, an unstarted item is left alone, while a started one is put
        // back to its start.
        if (!started) return;
        p = 0;
    }
    GoTo(p, fire);
}

void TweenCore::Finish(bool fire) {
    if (fire && onStepComplete) onStepComplete();
    if (!active) return;
    if (fire && onComplete) onComplete();
    if (!active) return;
    EndWait(completionWait, TweenEnd::Completed);
    // onComplete may have rewound the tween, hence the second look at complete. A nested item is
    // neither killed nor stopped, because its sequence may play it again.
    if (!active || nested || !complete) return;
    if (autoKill) {
        Kill(false);
    } else {
        playing = false;
    }
}

void TweenCore::EndRewind() {
    if (onRewind) onRewind();
    EndWait(rewindWait, TweenEnd::Rewound);
}

void TweenCore::Complete() {
    if (!active || complete) return;
    elapsedDelay = delay;
    if (loops >= 0) {
        GoTo(TotalDuration(), true);
        return;
    }
    // An endless tween completes at the end of the loop it is in.
    if (!started) GoTo(0, true);
    if (!active) return;
    Apply(duration, LoopAt(position), true);
    if (!active) return;
    complete = true;
    Finish(true);
}

void TweenCore::Rewind() {
    if (!active) return;
    playing = false;
    elapsedDelay = 0;
    // A zero duration skips GoTo, because Split would answer the end of the loop and show the end
    // value. The move is silent, but EndRewind still calls onRewind.
    if (started && duration > 0) GoTo(0, false);
    if (!active) return;
    position = 0;
    complete = false;
    OnRewound();
    EndRewind();
}

void TweenCore::Kill(bool completeFirst) {
    if (!active) return;
    if (completeFirst) {
        Complete();
        if (!active) return;
    }
    endedByCompletion = complete;
    // Cleared before the callbacks, so a Kill made from inside one returns at once. A completion
    // wait that Finish already answered is empty by the time it is reached below.
    active = false;
    playing = false;
    OnKilled();
    if (onKill) onKill();
    EndWait(completionWait, TweenEnd::Killed);
    EndWait(rewindWait, TweenEnd::Killed);
}

// ---- sequences ----

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween, std::function<void()> callback) {
    at = std::max(0.0f, at);
    float end = at;
    if (tween) {
        if (tween->loops < 0) tween->loops = 1;  // an endless item would never let the sequence end
        tween->nested = true;
        end += tween->delay + tween->TotalDuration();
    }
    // Finds the first item that starts later, so equal starts keep their insertion order: 1 put
    // into 0, 1, 2 lands just before the 2.
    auto pos = std::upper_bound(items.begin(), items.end(), at, [](float t, const Item& i) { return t < i.start; });
    items.insert(pos, Item{std::move(tween), std::move(callback), at});
    lastInsert = at;
    duration = std::max(duration, end);
}

void SequenceCore::ShiftItems(float by) {
    // All starts move by the same amount, so the list stays sorted.
    for (auto& item : items) item.start += by;
    lastInsert += by;
    duration += by;
}

void SequenceCore::Apply(float inLoop, int loop, bool fire) {
    float f = duration > 0 ? inLoop / duration : 1;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) f = 1 - f;
    MoveItems((ease == Ease::Linear ? f : Eased(f)) * duration, fire);
}

// Items are walked by start going forward and in reverse going back, so where items share a value
// the earliest one writes last on the way back.
void SequenceCore::MoveItems(float to, bool fire) {
    const float from = local;
    local = to;
    if (to >= from) {
        for (std::size_t i = 0; i < items.size() && active; ++i) {
            Item& item = items[i];
            if (!item.tween) {
                // The range excludes from and includes to, so a callback on a step's edge fires
                // once. One at 0 fires on the first move because local begins at -1.
                if (fire && from < item.start && item.start <= to) item.callback();
                continue;
            }
            TweenCore& t = *item.tween;
            // An item not reached yet keeps what the rewind before it showed: touching it would put
            // its start over the values of the items before it.
            if (!t.active || to < item.start) continue;
            // A finished item is not shown again past its end, which would overwrite what later
            // items have set.
            if (t.complete && to - item.start >= t.delay + t.TotalDuration()) continue;
            t.GoToInSequence(to - item.start, fire);
        }
    } else {
        for (std::size_t i = items.size(); i-- > 0 && active;) {
            Item& item = items[i];
            if (!item.tween) {
                if (fire && to < item.start && item.start <= from) item.callback();
                continue;
            }
            TweenCore& t = *item.tween;
            if (!t.active || !t.started) continue;
            t.GoToInSequence(std::max(0.0f, to - item.start), fire);
        }
    }
}

void SequenceCore::OnLoopBoundary(int, bool forward) {
    // A yoyo's next loop runs on from where the items already are.
    if (loopType == LoopType::Yoyo) return;
    // A restart puts the items back to their start, quietly, and plays them again.
    if (forward) {
        MoveItems(0, false);
        // Before the start again, so that callbacks at 0 fire in the next loop too.
        local = -1;
    } else {
        MoveItems(duration, false);
    }
}

void SequenceCore::OnKilled() {
    // Items die with their sequence, and their onKill calls come before the sequence's own.
    for (auto& item : items)
        if (item.tween) item.tween->Kill(false);
}

// ---- the running host's tweens ----

namespace {
HostLocal<TweenRun>& RunStorage() {
    static HostLocal<TweenRun> run;
    return run;
}
}  // namespace

TweenRun& TweenRun::Current() { return RunStorage().Get(); }

void Silence(TweenCore& t) {
    // Sets the flags directly instead of calling Kill, which would run onKill and answer the
    // waits.
    t.active = false;
    t.playing = false;
    if (auto* s = dynamic_cast<SequenceCore*>(&t))
        for (auto& item : s->items)
            if (item.tween) Silence(*item.tween);
}

void ResetTweenRun() {
    // Handles kept past the end read their tweens as inactive; nothing is called back.
    TweenRun& run = RunStorage().Get();
    for (auto* list : {&run.tweens, &run.arriving})
        for (auto& t : *list) Silence(*t);
    RunStorage().Reset();
}

void TweenRun::Add(std::shared_ptr<TweenCore> tween) { (walking ? arriving : tweens).push_back(std::move(tween)); }

void TweenRun::RunFrame() {
    walking = true;
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    const int64_t frame = Time::FrameCount();
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        TweenCore& t = *tweens[i];
        if (!t.active || t.nested || t.updateMode == TweenUpdateMode::Manual || t.bornFrame == frame) continue;
        try {
            t.Step(t.updateMode == TweenUpdateMode::Unscaled ? unscaled : scaled);
        } catch (...) {
            // A tween whose getter, setter or callback fails is dropped, so it fails once.
            Debug::LogException(std::current_exception());
            t.Kill(false);
        }
    }
    walking = false;
    // Removal waits for the end of the walk, so indexes hold while callbacks kill tweens. Nested
    // tweens leave too, since their sequence holds and moves them.
    std::erase_if(tweens, [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->nested; });
    for (auto& t : arriving) tweens.push_back(std::move(t));
    arriving.clear();
}

void Register(const std::shared_ptr<TweenCore>& tween, float duration, bool isSequence) {
    TweenRun& run = TweenRun::Current();
    tween->duration = std::max(0.0f, duration);
    tween->ease = isSequence ? Ease::Linear : run.defaultEase;
    tween->bornFrame = Time::FrameCount();
    run.Add(tween);
}

}  // namespace Engine::detail
