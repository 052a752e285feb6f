/*
 * Builds tweens and sequences and offers the controls that work on all of them at once. The To
 * overloads differ only in value type and interpolation and meet in MakeValue, which fills a core,
 * registers it with the current run and wraps it in a handle. The kill methods share KillWhere,
 * which searches both of the run's lists, since tweens made during a frame walk wait in the second
 * one.
 */
#include "Engine/Tweening/Tweens.h"

#include <cmath>

#include "Engine/Core/Object.h"
#include "Engine/Tweening/TweenCore.h"

namespace Engine {
namespace {

template <class T, class Lerp>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration, Lerp lerp) {
    auto core = std::make_shared<detail::ValueCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->lerp = lerp;
    core->end = end;
    // The run's list takes its own reference here, so the tween plays on even if the caller drops
    // the handle.
    detail::Register(core, duration);
    return Tween(core);
}

template <class T>
T Mix(const T& a, const T& b, float t) {
    // t is not limited to 0..1: Mix(2, 6, 1.5) is 8. Incremental loops need this, as they ask for
    // whole multiples of the change.
    return a + (b - a) * t;
}

// Counts the tweens of a run, a sequence with its items.
int CountActive(const detail::TweenCore& t) {
    // An inactive sequence counts as 0 together with its items; an active one with three active
    // items counts as 4.
    if (!t.active) return 0;
    int n = 1;
    if (auto* s = dynamic_cast<const detail::SequenceCore*>(&t))
        for (const auto& item : s->items)
            if (item.tween) n += CountActive(*item.tween);
    return n;
}

template <class Match>
int KillWhere(Match match, bool complete) {
    auto& run = detail::TweenRun::Current();
    // Callbacks may add tweens meanwhile: only those there at the call are looked at.
    const std::size_t count = run.tweens.size();
    const std::size_t arriving = run.arriving.size();
    // Matches are gathered before the first Kill, because its callbacks may change the lists. The
    // shared pointers keep each hit alive meanwhile, and a hit that an earlier callback has ended
    // is still counted. The lists themselves are tidied by the next RunFrame.
    std::vector<std::shared_ptr<detail::TweenCore>> hits;
    for (std::size_t i = 0; i < count; ++i)
        if (run.tweens[i]->active && !run.tweens[i]->nested && match(*run.tweens[i])) hits.push_back(run.tweens[i]);
    for (std::size_t i = 0; i < arriving; ++i)
        if (run.arriving[i]->active && !run.arriving[i]->nested && match(*run.arriving[i]))
            hits.push_back(run.arriving[i]);
    for (auto& t : hits) t->Kill(complete);
    return static_cast<int>(hits.size());
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeValue<float>(std::move(getter), std::move(setter), end, duration, Mix<float>);
}

Tween Tweens::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 end,
                 float duration) {
    return MakeValue<glm::vec2>(std::move(getter), std::move(setter), end, duration, Mix<glm::vec2>);
}

Tween Tweens::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 end,
                 float duration) {
    return MakeValue<glm::vec3>(std::move(getter), std::move(setter), end, duration, Mix<glm::vec3>);
}

Tween Tweens::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 end,
                 float duration) {
    return MakeValue<glm::vec4>(std::move(getter), std::move(setter), end, duration, Mix<glm::vec4>);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    // Unclamped for the same reason as Mix: a factor above 1 has to carry on past the end colour.
    return MakeValue<Color>(std::move(getter), std::move(setter), end, duration, Color::LerpUnclamped);
}

Tween Tweens::To(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat end,
                 float duration) {
    return MakeValue<glm::quat>(std::move(getter), std::move(setter), end, duration,
                                [](const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); });
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration) {
    // Both lambdas need the getter, so a copy is taken before the original is moved away.
    auto read = getter;
    return MakeValue<float>([getter = std::move(getter)] { return getter().a; },
                            [read = std::move(read), setter = std::move(setter)](float a) { setter(read().WithAlpha(a)); },
                            endAlpha, duration, Mix<float>);
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Starts with no length; each Insert stretches the duration to the latest end. Left empty, it
    // completes on its first step.
    detail::Register(core, 0, /*isSequence=*/true);
    return Sequence(core);
}

int Tweens::Kill(const Object& target, bool complete) {
    const detail::ObjectControl* control = target.Control().get();
    // Matches by the identity of the control object, not by anything stored in it.
    return KillWhere([control](const detail::TweenCore& t) { return t.target.get() == control; }, complete);
}

int Tweens::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const detail::TweenCore& t) { return t.id == id; }, complete);
}

int Tweens::ActiveCount() {
    auto& run = detail::TweenRun::Current();
    int n = 0;
    for (auto* list : {&run.tweens, &run.arriving})
        for (const auto& t : *list)
            if (!t->nested) n += CountActive(*t);
    return n;
}

Ease Tweens::DefaultEase() { return detail::TweenRun::Current().defaultEase; }

void Tweens::SetDefaultEase(Ease ease) {
    // Register copies the default into each tween, so those already made keep their ease.
    detail::TweenRun::Current().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

void Tweens::RunFrame() { detail::TweenRun::Current().RunFrame(); }

void Tweens::Reset() { detail::ResetTweenRun(); }

Tween detail::ShapeTween(std::function<void()> startup, std::function<void(float)> apply, float duration) {
    auto core = std::make_shared<ShapeCore>();
    core->startup = std::move(startup);
    // ShapeCore calls this one without a test, so it must hold a function; startup may be empty.
    core->apply = std::move(apply);
    Register(core, duration);
    return Tween(core);
}

}  // namespace Engine
