/*
 * Shrinks the button's container on a press and lets it grow back on release, tweening the x and y
 * scale separately. OnDown and OnUp both go through Squash, which stops the tweens under way
 * before it starts two new ones. The tweens carry the container as their target, which is how
 * StopTweens finds them.
 */
#include "Scripts/UI/Buttons/NiceUiButton.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide::UI::Buttons {

namespace {

// One axis of the transform's local scale from start to end, targeted at the transform.
Engine::Tween ScaleAxis(Engine::Transform& transform, int axis, float start, float end, float duration,
                        Engine::Ease ease) {
    Engine::Transform* t = &transform;
    return Engine::Tweens::To([start] { return start; },
                              [t, axis](float value) {
                                  // The scale is read afresh and one component changed, so the x
                                  // and y tweens run side by side without undoing each other.
                                  glm::vec3 scale = t->LocalScale();
                                  scale[axis] = value;
                                  t->SetLocalScale(scale);
                              },
                              end, duration)
        .SetEase(ease)
        .SetTarget(t);
}

}  // namespace

NiceUiButton::~NiceUiButton() = default;

void NiceUiButton::OnDown(const Brannock::UI::InputPoint& input) {
    BaseUiButton::OnDown(input);
    // x eases straight to 0.9, while y, on OutBack, goes slightly past 0.9 before it settles
    // there.
    Squash(PressedScale, PressedScale, 0.15f, 0.2f, Engine::Ease::InCubic, Engine::Ease::OutBack);
}

void NiceUiButton::OnUp(const Brannock::UI::InputPoint& input) {
    BaseUiButton::OnUp(input);
    Squash(1, 1, 0.15f, 0.15f, Engine::Ease::OutCubic, Engine::Ease::InBack);
}

void NiceUiButton::Squash(float x, float y, float durationX, float durationY, Engine::Ease easeX,
                          Engine::Ease easeY) {
    Engine::Transform* container = _container.Get();
    if (!container) return;
    StopTweens(false);
    // Read after the stop, so a release that comes at 0.95 grows from 0.95 to 1 without a jump.
    const glm::vec3 start = container->LocalScale();
    ScaleAxis(*container, 0, start.x, x, durationX, easeX);
    ScaleAxis(*container, 1, start.y, y, durationY, easeY);
}

void NiceUiButton::StopTweens(bool complete) {
    if (Engine::Transform* container = _container.Get()) Engine::Tweens::Kill(*container, complete);
}

void NiceUiButton::OnDisable() {
    BaseUiButton::OnDisable();
    // Destruction switches the button off first; a destroyed button's squash stops where it is.
    StopTweens(!IsDestroyed());
}

void NiceUiButton::OnDestroy() {
    // The tweens' setters hold a plain pointer to the container, so they are stopped before the
    // base class handles the destruction.
    StopTweens(false);
    BaseUiButton::OnDestroy();
}

void NiceUiButton::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseUiButton::ReadFields(fields, reader);
    reader.ReadRef(fields, "_container", _container);
    reader.Read(fields, "_hasCustomSound", _hasCustomSound);
}

void NiceUiButton::RemapReferences(const Engine::ReferenceMap& map) {
    BaseUiButton::RemapReferences(map);
    map.Remap(_container);
}

}  // namespace Geartide::UI::Buttons
