/*
 * Plays a list of child animations as one, either together or in order. DoShow and DoHide both go
 * through Run, which waits the delay, raises the matching event and then starts the children from
 * its own copy of the list. Show and Hide pass straight to the children, with no delay and no
 * event.
 */
#include "Scripts/UI/Animations/AnimationsSet.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

namespace {
// When the key is absent the params keep the values they had.
void ReadParams(const nlohmann::json& fields, const char* key, AnimationsSet::Params& params,
                Engine::TemplateReader& reader) {
    auto it = fields.find(key);
    if (it == fields.end()) return;
    reader.Read(*it, "_delay", params._delay);
    reader.Read(*it, "_sequential", params._sequential);
}
}  // namespace

AnimationsSet::AnimationsSet(const AnimationsSet& other)
    : BaseUIAnimation(other),
      _showParams(other._showParams),
      _hideParams(other._hideParams),
      _animations(other._animations) {}

AnimationsSet::~AnimationsSet() = default;

void AnimationsSet::Add(BaseUIAnimation* animation) { _animations.emplace_back(animation); }

void AnimationsSet::AddRange(const std::vector<BaseUIAnimation*>& animations) {
    for (auto* animation : animations) Add(animation);
}

// Takes out the first match only, so an animation added twice still runs once; the others keep
// their order.
void AnimationsSet::Remove(BaseUIAnimation* animation) {
    auto it = std::find_if(_animations.begin(), _animations.end(),
                           [&](const Engine::Ref<BaseUIAnimation>& a) { return a.Get() == animation; });
    if (it != _animations.end()) _animations.erase(it);
}

void AnimationsSet::Show() {
    for (auto& animation : _animations) animation->Show();
}

void AnimationsSet::Hide() {
    for (auto& animation : _animations) animation->Hide();
}

Engine::Task<void> AnimationsSet::DoShow(float delay) { return Run(delay, true); }
Engine::Task<void> AnimationsSet::DoHide(float delay) { return Run(delay, false); }

Engine::Task<void> AnimationsSet::Run(float delay, bool show) {
    Engine::Ref<AnimationsSet> self(this);
    // Copied before the wait, so changing the params meanwhile does not affect this run. A
    // caller's delay of 0.25 and a _delay of 0.5 give one wait of 0.75 s.
    const Params params = show ? _showParams : _hideParams;
    co_await WaitDelay(delay + params.Delay());
    // The set may be destroyed during the wait, and the event is one of its members.
    if (!self) co_return;
    (show ? ShowStarted : HideStarted).Raise();
    // A listener may have destroyed the set, so it is tested again before its list is read. From
    // the copy on, the run uses no member of the set.
    if (!self) co_return;
    // The list as it is now: children added or removed meanwhile do not change this run.
    const auto children = _animations;
    // Every child is called before the first await, so the set lasts as long as its slowest child.
    if (!params.Sequential()) {
        std::vector<Engine::Task<void>> runs;
        runs.reserve(children.size());
        for (const auto& child : children)
            if (child) runs.push_back(show ? child->DoShow(0) : child->DoHide(0));
        co_await Engine::Tasks::WhenAll(runs);
        co_return;
    }
    for (const auto& child : children) {
        // Tested at each turn, because a child can be destroyed while an earlier one plays.
        if (!child) continue;
        auto run = show ? child->DoShow(0) : child->DoHide(0);
        co_await run;
    }
}

void AnimationsSet::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    ReadParams(fields, "_showParams", _showParams, reader);
    ReadParams(fields, "_hideParams", _hideParams, reader);
    reader.ReadRefs(fields, "_animations", _animations);
}

// Each entry is remapped in place, which keeps the run order.
void AnimationsSet::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUIAnimation::RemapReferences(map);
    for (auto& animation : _animations) map.Remap(animation);
}

}  // namespace Geartide
