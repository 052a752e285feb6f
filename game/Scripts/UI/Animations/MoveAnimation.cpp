/*
 * Moves an object to its default local position plus a show or hide offset, at once or with a
 * tween. Both ways take the default from DefaultPosition, which records it once, so offsets never
 * add up over repeated runs.
 */
#include "Scripts/UI/Animations/MoveAnimation.h"

#include <nlohmann/json.hpp>

#include "Engine/Math/JsonMath.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"

namespace Geartide {

namespace {
void ReadParams(const nlohmann::json& fields, const char* key, MoveAnimation::Params& params,
                Engine::TemplateReader& reader) {
    auto it = fields.find(key);
    if (it == fields.end()) return;
    params.Read(*it, reader);
    reader.Read(*it, "_offset", params._offset);
}
}  // namespace

MoveAnimation::~MoveAnimation() = default;

const glm::vec3& MoveAnimation::DefaultPosition() {
    // With a default x of 100 and a hide offset of -50, hiding goes to 50 however often it runs.
    if (!_defaultPosition) _defaultPosition = GetTransform()->LocalPosition();
    return *_defaultPosition;
}

void MoveAnimation::SetState(const Params& params) {
    GetTransform()->SetLocalPosition(DefaultPosition() + params.Offset());
}

Engine::Task<void> MoveAnimation::Run(Params params, float delay) {
    Engine::Ref<MoveAnimation> self(this);
    // Worked out before the wait, so the default is recorded before another animation can move the
    // object during the delay.
    const glm::vec3 target = DefaultPosition() + params.Offset();
    co_await WaitDelay(delay + params.Delay());
    if (!self) co_return;
    // Two tweens on one position would both write it, so the earlier one is stopped first.
    if (_animation.IsValid()) _animation.Kill();
    auto tween = Engine::TransformTweens::LocalMove(*GetTransform(), target, params.Duration());
    params.SetupEase(tween).SetTarget(this);
    _animation = tween;
    co_await Await(tween);
}

void MoveAnimation::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUIAnimation::ReadFields(fields, reader);
    ReadParams(fields, "_showParams", _showParams, reader);
    ReadParams(fields, "_hideParams", _hideParams, reader);
}

}  // namespace Geartide
