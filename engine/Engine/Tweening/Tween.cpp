/*
 * Implements the handle shared by tweens and sequences as thin calls on a TweenCore. Core() is the
 * way in: it throws for an empty handle, so the methods here need no null check of their own.
 * Settings write fields and return the concrete handle type; controls change the playing and
 * direction flags or hand over to the core's own methods. The awaits answer at once when the
 * outcome is already known and otherwise return a task from a wait kept in the core.
 */
#include "Engine/Tweening/Tween.h"

#include <stdexcept>

#include "Engine/Core/Object.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tweens.h"

namespace Engine {

template <class Self>
detail::TweenCore& TweenControl<Self>::Core() const {
    if (!_core) throw std::logic_error("The tween handle is empty.");
    return *_core;
}

template <class Self>
float TweenControl<Self>::Duration(bool includeLoops) const {
    return includeLoops ? Core().TotalDuration() : Core().duration;
}

template <class Self>
float TweenControl<Self>::Elapsed(bool includeLoops) const {
    const auto& c = Core();
    if (includeLoops) return c.position;
    // Takes off the loops already finished: with a duration of 2, two loops lie behind a position
    // of 5, leaving 1.
    return c.position - static_cast<float>(c.LoopAt(c.position)) * c.duration;
}

template <class Self>
int TweenControl<Self>::CompletedLoops() const {
    const auto& c = Core();
    return c.complete ? c.loops : c.LoopAt(c.position);
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    auto& c = Core();
    // The default is looked up now, so changing it later does not affect this tween.
    c.ease = ease == Ease::Unset ? Tweens::DefaultEase() : ease;
    c.overshoot = overshootOrAmplitude;
    c.period = period;
    return This();
}

template <class Self>
Self& TweenControl<Self>::SetEase(AnimationCurve curve) {
    auto& c = Core();
    c.ease = Ease::CustomCurve;
    c.curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return This();
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    Core().delay = seconds > 0 ? seconds : 0;
    return This();
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int loops, LoopType type) {
    auto& c = Core();
    // -5 becomes -1 (endless), 0 becomes 1 and 3 stays 3, so a count of 0 cannot reach the core
    // this way.
    c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c.loopType = type;
    return This();
}

template <class Self>
Self& TweenControl<Self>::SetTimeScale(float scale) {
    Core().timeScale = scale;
    return This();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(TweenUpdateMode mode) {
    Core().updateMode = mode;
    return This();
}

template <class Self>
Self& TweenControl<Self>::SetAutoKill(bool autoKill) {
    Core().autoKill = autoKill;
    return This();
}

template <class Self>
Self& TweenControl<Self>::SetId(std::string id) {
    Core().id = std::move(id);
    return This();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(const Object* target) {
    Core().target = target ? target->Control() : nullptr;
    return This();
}

// A second call replaces the earlier callback rather than adding to it.
#define ENGINE_TWEEN_CALLBACK(Name, field)                                \
    template <class Self>                                                 \
    Self& TweenControl<Self>::Name(std::function<void()> callback) {      \
        Core().field = std::move(callback);                               \
        return This();                                                    \
    }
ENGINE_TWEEN_CALLBACK(OnStart, onStart)
ENGINE_TWEEN_CALLBACK(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
ENGINE_TWEEN_CALLBACK(OnComplete, onComplete)
ENGINE_TWEEN_CALLBACK(OnKill, onKill)
ENGINE_TWEEN_CALLBACK(OnRewind, onRewind)
#undef ENGINE_TWEEN_CALLBACK

template <class Self>
Self& TweenControl<Self>::Play() {
    auto& c = Core();
    if (c.active && !c.nested && !c.complete) c.playing = true;
    return This();
}

template <class Self>
Self& TweenControl<Self>::Pause() {
    Core().playing = false;
    return This();
}

template <class Self>
Self& TweenControl<Self>::PlayForward() {
    auto& c = Core();
    c.backwards = false;
    return Play();
}

template <class Self>
Self& TweenControl<Self>::PlayBackwards() {
    auto& c = Core();
    // Does not go through Play, which refuses a complete tween; running back from the end is
    // allowed here. A nested tween is left to its sequence.
    if (!c.active || c.nested) return This();
    c.backwards = true;
    c.playing = true;
    return This();
}

template <class Self>
Self& TweenControl<Self>::Rewind() {
    Core().Rewind();
    return This();
}

template <class Self>
Self& TweenControl<Self>::Restart() {
    auto& c = Core();
    c.Rewind();
    c.backwards = false;
    return Play();
}

template <class Self>
Self& TweenControl<Self>::Complete() {
    Core().Complete();
    return This();
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    Core().Kill(complete);
}

template <class Self>
void TweenControl<Self>::ManualUpdate(float deltaTime) {
    auto& c = Core();
    if (c.updateMode != TweenUpdateMode::Manual)
        throw std::logic_error("Only a tween in manual update mode is stepped by hand.");
    c.Step(deltaTime);
}

template <class Self>
Task<TweenEnd> TweenControl<Self>::AwaitCompletion() const {
    auto& c = Core();
    // An inactive tween has nothing left to wait for, so the task is made with the recorded
    // ending. The next test covers a tween kept after completing because auto-kill is off.
    if (!c.active) return Task<TweenEnd>::FromResult(c.endedByCompletion ? TweenEnd::Completed : TweenEnd::Killed);
    if (c.complete) return Task<TweenEnd>::FromResult(TweenEnd::Completed);
    // Made at the first wait and reused by later ones, since emplacing again would discard the
    // source of tasks already handed out.
    if (!c.completionWait) c.completionWait.emplace();
    return c.completionWait->Task();
}

template <class Self>
Task<TweenEnd> TweenControl<Self>::AwaitRewind() const {
    auto& c = Core();
    if (!c.active) return Task<TweenEnd>::FromResult(TweenEnd::Killed);
    // A tween already at its start gets no immediate answer: the task waits for the next rewind.
    if (!c.rewindWait) c.rewindWait.emplace();
    return c.rewindWait->Task();
}

// The member definitions live in this source file, so a new handle type needs its own line here or
// its calls fail to link. These lines must follow the definitions, since an explicit instantiation
// covers the members defined before it.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

}  // namespace Engine
