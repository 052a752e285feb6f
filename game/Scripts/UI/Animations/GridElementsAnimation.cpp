/*
 * Builds one paused sequence that fades and scales a grid's cells at staggered times, then plays
 * it in either direction. Show and Hide jump to its ends; timed runs wait, play it forwards or
 * backwards and return when it stops. All of them first go through EnsureBuilt, which builds when
 * there is no valid sequence. The cells' order and positions are read at build time, so a change
 * to them needs another Initialize.
 */
#include "Scripts/UI/Animations/GridElementsAnimation.h"

#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/UI/Animations/IElementAnimation.h"
#include "UIFramework/Groups/FadeGroup.h"

namespace Geartide {

namespace {
// Drops the tween's result so that this wait can share a list of Task<void> with the other one.
Engine::Task<void> Ended(Engine::Task<Engine::TweenEnd> end) { co_await end; }
}  // namespace

GridElementsAnimation::~GridElementsAnimation() = default;

void GridElementsAnimation::Initialize(bool complete) {
    if (_animation.IsValid()) _animation.Kill(complete);
    // With no cells the old sequence is still stopped, but no new one is built.
    if (_elements.empty()) return;
    const auto& params = _animationParams;
    auto sequence = Engine::Tweens::NewSequence();
    // Auto-kill is off because the sequence must outlive its end to be played backwards later.
    sequence.Pause().SetAutoKill(false).SetTarget(this);
    float offsetX = 0;
    float offsetY = 0;
    float rowY = std::numeric_limits<float>::max();
    for (const auto& cell : _elements) {
        if (!cell) continue;
        const float y = cell->GetTransform()->LocalPosition().y;
        // A lower y than the current row's starts a new row; an equal or higher y continues it.
        // The first cell always counts as a new row, so nothing starts at 0: with the default
        // intervals, the first row starts at 0.13, 0.20, 0.27 and the second at 0.26, 0.33.
        if (y < rowY) {
            rowY = y;
            offsetY += params._interval.y;
            offsetX = 0;
        } else {
            offsetX += params._interval.x;
        }
        const float at = offsetX + offsetY;

        Brannock::UI::FadeGroup* fade = nullptr;
        // A cell that doesn't implement IElementAnimation is scaled by its own transform and
        // doesn't fade.
        Engine::Transform* target = cell->GetTransform();
        if (auto* parts = dynamic_cast<IElementAnimation*>(cell.Get())) {
            fade = parts->FadeGroup();
            target = parts->ContentTransform();
        }
        if (fade) {
            // Hidden right now, since the sequence is paused and its callback won't run until it
            // is played. The callback sets 0 again at the cell's turn, whatever the alpha has
            // become since.
            fade->SetAlpha(0);
            Engine::Ref<Brannock::UI::FadeGroup> group(fade);
            sequence.InsertCallback(at, [group] {
                if (group) group->SetAlpha(0);
            });
            sequence.Insert(at, fade->FadeTo(1, params._fadeDuration, Brannock::UI::FadeGroup::FadeElements::All));
        }
        if (target) {
            // From the start scale whatever the scale is when the tween first plays.
            const glm::vec3 from = params._startScale;
            target->SetLocalScale(from);
            Engine::Ref<Engine::Transform> scaled(target);
            auto grow = Engine::Tweens::To([] { return 0.0f; },
                                           [scaled, from](float t) {
                                               // Blends from the start scale to 1: from 0.5, a t of
                                               // 0.5 gives 0.75.
                                               if (scaled) scaled->SetLocalScale(from + (glm::vec3(1) - from) * t);
                                           },
                                           1, params.Duration());
            sequence.Insert(at, params.SetupEase(grow));
        }
    }
    _animation = sequence;
}

void GridElementsAnimation::Clear() {
    if (_animation.IsValid()) _animation.Kill(true);
    // An empty handle makes the next EnsureBuilt build again once there are cells.
    _animation = Engine::Sequence();
    _elements.clear();
}

void GridElementsAnimation::EnsureBuilt() {
    if (!_animation.IsValid()) Initialize(true);
}

void GridElementsAnimation::Show() {
    EnsureBuilt();
    // Still tested after EnsureBuilt, which leaves no sequence when the list is empty.
    if (_animation.IsActive()) _animation.Complete();
}

void GridElementsAnimation::Hide() {
    EnsureBuilt();
    if (_animation.IsActive()) _animation.Rewind();
}

Engine::Task<void> GridElementsAnimation::DoShow(float delay) { return Run(delay + _animationParams.Delay(), true); }

Engine::Task<void> GridElementsAnimation::DoHide(float delay) {
    return Run(delay + _animationParams._hideDelay, false);
}

Engine::Task<void> GridElementsAnimation::Run(float delay, bool show) {
    // An empty grid ends at once, without waiting the delay.
    if (_elements.empty()) co_return;
    Engine::Ref<GridElementsAnimation> self(this);
    EnsureBuilt();
    co_await WaitDelay(delay);
    if (!self || !_animation.IsActive()) co_return;
    // Taken after the wait, so a sequence rebuilt during the delay is the one played; the local
    // handle then stays with it even if the member is replaced.
    auto sequence = _animation;
    if (show) {
        // Already fully shown, so there is nothing to play.
        if (sequence.IsComplete() && !sequence.IsBackwards()) co_return;
        // Undoes the speed that an earlier hide left on the shared sequence.
        sequence.SetTimeScale(1);
        sequence.PlayForward();
    } else {
        // Already at the start, thus hidden.
        if (sequence.Elapsed() <= 0 && !sequence.IsComplete()) co_return;
        sequence.SetTimeScale(_animationParams._hideSpeed);
        sequence.PlayBackwards();
    }
    // Its own end, or the sequence stopping anywhere else: a run overtaken by Show, Hide or the
    // opposite run must not hang.
    std::function<bool()> stopped = [sequence] { return !sequence.IsPlaying(); };
    std::vector<Engine::Task<void>> ends;
    ends.push_back(Ended(show ? sequence.AwaitCompletion() : sequence.AwaitRewind()));
    ends.push_back(Engine::Tasks::WaitUntil(stopped));
    co_await Engine::Tasks::WhenAny(ends);
}

void GridElementsAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    if (auto it = fields.find("_animationParams"); it != fields.end()) {
        _animationParams.Read(*it, reader);
        reader.Read(*it, "_interval", _animationParams._interval);
        reader.Read(*it, "_fadeDuration", _animationParams._fadeDuration);
        reader.Read(*it, "_startScale", _animationParams._startScale);
        reader.Read(*it, "_hideDelay", _animationParams._hideDelay);
        reader.Read(*it, "_hideSpeed", _animationParams._hideSpeed);
    }
    reader.ReadRefs(fields, "_elements", _elements);
}

void GridElementsAnimation::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUIAnimation::RemapReferences(map);
    map.Remap(_elements);
}

}  // namespace Geartide
