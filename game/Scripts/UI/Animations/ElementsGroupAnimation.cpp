/*
 * Scales a list of elements one after another and can switch their objects on and off along the
 * way. Instant states finish the running sequence and write the scales directly. Timed runs wait,
 * replace the stored sequence with a new one built from the list, and await it. Both paths share
 * that one stored sequence.
 */
#include "Scripts/UI/Animations/ElementsGroupAnimation.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "Scripts/Extensions/TweenShortcuts.h"

namespace Geartide {

namespace {
void ReadParams(const nlohmann::json& fields, const char* key, ElementsGroupAnimation::Params& params,
                Engine::TemplateReader& reader) {
    auto it = fields.find(key);
    // Without the key the params keep the values they had.
    if (it == fields.end()) return;
    params.Read(*it, reader);
    reader.Read(*it, "_interval", params._interval);
    reader.Read(*it, "_scale", params._scale);
}

void SetActive(const Engine::Ref<Engine::Transform>& element, bool active) {
    if (element) element->GetSceneObject()->SetActive(active);
}
}  // namespace

ElementsGroupAnimation::~ElementsGroupAnimation() = default;

void ElementsGroupAnimation::SetState(const Params& params, bool show) {
    // Finished before the loop, because a sequence still playing would write over the scales set
    // there.
    if (_animation.IsActive()) _animation.Complete();
    for (auto& element : _elements) {
        if (!element) continue;
        Brannock::TransformExtensions::SetLocalScaleXY(*element, params._scale);
        if (_disableElements) SetActive(element, show);
    }
}

Engine::Task<void> ElementsGroupAnimation::Run(Params params, bool show, float delay) {
    Engine::Ref<ElementsGroupAnimation> self(this);
    co_await WaitDelay(delay + params.Delay());
    if (!self) co_return;
    // Stopped after the wait, not before it, so an earlier run keeps playing through this one's
    // delay.
    if (_animation.IsValid()) _animation.Kill();
    auto sequence = Engine::Tweens::NewSequence();
    for (size_t i = 0; i < _elements.size(); ++i) {
        const auto& element = _elements[i];
        if (!element) continue;
        // The index counts empty slots too: with an interval of 0.1 and the second slot empty, the
        // third element still starts at 0.2.
        const float at = static_cast<float>(i) * params._interval;
        // The callbacks hold their own copy of the reference, which SetActive tests again, as an
        // element may go while the sequence plays. With a duration of 0.3, an element placed at
        // 0.2 is switched on at 0.2 in a show, or off at 0.5 in a hide.
        if (_disableElements && show) sequence.InsertCallback(at, [element] { SetActive(element, true); });
        sequence.Insert(at, params.SetupEase(TweenShortcuts::ScaleXYTo(*element, params._scale, params.Duration())));
        if (_disableElements && !show)
            sequence.InsertCallback(at + params.Duration(), [element] { SetActive(element, false); });
    }
    sequence.SetTarget(this);
    _animation = sequence;
    co_await Await(sequence);
}

void ElementsGroupAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    ReadParams(fields, "_showParams", _showParams, reader);
    ReadParams(fields, "_hideParams", _hideParams, reader);
    reader.Read(fields, "_disableElements", _disableElements);
    reader.ReadRefs(fields, "_elements", _elements);
}

void ElementsGroupAnimation::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUIAnimation::RemapReferences(map);
    map.Remap(_elements);
}

}  // namespace Geartide
