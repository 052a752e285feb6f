/*
 * Wraps common tweens in single calls and adds curve-driven and Bezier moves. The image, scale and
 * shake calls forward to the tween library, while the others supply their own getter and setter
 * around a Ref, so a step does nothing once its object is gone. The curve and Bezier moves tween a
 * shared progress number from 0 to 1 at linear ease and derive the position from it. CurvedMove
 * feeds that number through FindImprovedPoint, which gets its control points from ControlPoints
 * and evaluates them with CubeBezierPoint.
 */
#include "Scripts/Extensions/TweenShortcuts.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "EngineExtensions/Extensions/TransformExtensions.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Extensions/Tweens/GraphicTweens.h"
#include "UIFramework/Text/Text.h"

namespace Geartide {

namespace UI = Brannock::UI;

Engine::Tween TweenShortcuts::ColorTo(UI::Image& image, const Engine::Color& color, float duration) {
    return UI::GraphicTweens::ColorTo(image, color, duration);
}

Engine::Tween TweenShortcuts::ColorTo(UI::Image& image, const Engine::Gradient& gradient, float duration) {
    return UI::GraphicTweens::ColorTo(image, gradient, duration);
}

Engine::Tween TweenShortcuts::FadeTo(UI::Image& image, float alpha, float duration) {
    return UI::GraphicTweens::FadeTo(image, alpha, duration);
}

Engine::Tween TweenShortcuts::ColorTo(UI::Text& text, const Engine::Color& color, float duration) {
    Engine::Ref<UI::Text> ref(&text);
    // The text stores a Color32 while the tween runs on Color, hence the conversion in both
    // directions.
    return Engine::Tweens::To(
        [ref] { return ref ? Engine::ToColor(ref->Color()) : Engine::Color(); },
        [ref](Engine::Color c) {
            if (ref) ref->SetColor(Engine::ToColor32(c));
        },
        color, duration);
}

Engine::Tween TweenShortcuts::FadeTo(UI::Text& text, float alpha, float duration) {
    Engine::Ref<UI::Text> ref(&text);
    // Taken once: each step writes these channels back with the new alpha, so a colour set by
    // other code during the fade does not last.
    const Engine::Color32 rgb = text.Color();
    return Engine::Tweens::To(
        [ref] { return ref ? ref->Color().a / 255.0f : 0.0f; },
        [ref, rgb](float a) {
            if (!ref) return;
            Engine::Color c = Engine::ToColor(rgb);
            c.a = a;
            ref->SetColor(Engine::ToColor32(c));
        },
        alpha, duration);
}

Engine::Tween TweenShortcuts::OutlineColorTo(UI::Text& text, const Engine::Color& color, float duration) {
    Engine::Ref<UI::Text> ref(&text);
    Engine::Tween tween = Engine::Tweens::To(
        [ref] { return ref ? ref->OutlineData().color : Engine::Color(); },
        [ref](Engine::Color c) {
            if (!ref) return;
            ref->OutlineData().color = c;
            // Changing the outline data alone is not enough; the rebuild brings it into the text.
            ref->Rebuild();
        },
        color, duration);
    tween.SetTarget(&text);
    return tween;
}

Engine::Tween TweenShortcuts::SizeTo(Engine::SpriteRenderer& renderer, const glm::vec2& size, float duration) {
    Engine::Ref<Engine::SpriteRenderer> ref(&renderer);
    Engine::Tween tween = Engine::Tweens::To(
        [ref] { return ref ? ref->Size() : glm::vec2(0, 0); },
        [ref](glm::vec2 v) {
            if (ref) ref->SetSize(v);
        },
        size, duration);
    tween.SetTarget(&renderer);
    return tween;
}

Engine::Tween TweenShortcuts::ScaleXYTo(Engine::Transform& transform, float scale, float duration) {
    return ScaleXYTo(transform, scale, scale, duration);
}

Engine::Tween TweenShortcuts::ScaleXYTo(Engine::Transform& transform, const glm::vec2& scale, float duration) {
    return ScaleXYTo(transform, scale.x, scale.y, duration);
}

Engine::Tween TweenShortcuts::ScaleXYTo(Engine::Transform& transform, float x, float y, float duration) {
    // All three overloads end here. The whole vector is tweened, so a z scale set by other code
    // during the tween is overwritten with the one read now.
    return Engine::TransformTweens::Scale(transform, glm::vec3(x, y, transform.LocalScale().z), duration);
}

Engine::Tween TweenShortcuts::MoveXYTo(Engine::Transform& transform, const glm::vec2& position,
                                       const Engine::AnimationCurve& curveX, const Engine::AnimationCurve& curveY,
                                       float duration) {
    Engine::Ref<Engine::Transform> ref(&transform);
    const glm::vec3 s = transform.Position();
    // The linear curve hands progress through unchanged, leaving the shape to curveX and curveY.
    // From x 2 to x 10, a curve value of 0.25 gives 4. The move ends on the target only if both
    // curves are 1 at time 1; values above 1 overshoot it.
    return PlayCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1), duration, [=](float v) {
        if (!ref) return;
        Brannock::TransformExtensions::SetPositionXY(*ref, s.x + (position.x - s.x) * curveX.Evaluate(v),
                                                     s.y + (position.y - s.y) * curveY.Evaluate(v));
    });
}

Engine::Tween TweenShortcuts::PlayCurve(const Engine::AnimationCurve& curve, float duration,
                                        std::function<void(float)> onUpdate) {
    // Getter and setter are separate closures, so the progress they share lives on the heap for as
    // long as either exists.
    auto v = std::make_shared<float>(0);
    return Engine::Tweens::To(
               [v] { return *v; },
               [v, curve, onUpdate = std::move(onUpdate)](float x) {
                   *v = x;
                   // The callback receives the curve's value, not the progress. Linear ease below
                   // keeps the curve the only thing that shapes it.
                   if (onUpdate) onUpdate(curve.Evaluate(x));
               },
               1.0f, duration)
        .SetEase(Engine::Ease::Linear);
}

Engine::Tween TweenShortcuts::ShakePositionXY(Engine::Transform& transform, float duration, float strength,
                                              int vibrato, float randomness, bool snapping, bool fadeOut) {
    return Engine::TransformTweens::ShakePosition(transform, duration, glm::vec3(strength, strength, 0), vibrato,
                                                  randomness, snapping, fadeOut);
}

glm::vec3 TweenShortcuts::CubeBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                          const glm::vec3& p3) {
    const float u = 1 - t;
    // The weights sum to 1. At t 0 only p0 counts and at t 1 only p3; at 0.5 they are 1/8, 3/8,
    // 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::pair<glm::vec3, glm::vec3> TweenShortcuts::ControlPoints(const glm::vec3& point0, const glm::vec3& point1,
                                                              const glm::vec3& point2, const glm::vec3& point3,
                                                              float factor) {
    const float d01 = glm::distance(point0, point1);
    const float d12 = glm::distance(point1, point2);
    const float d23 = glm::distance(point2, point3);
    // Needs point1 and point2 apart and a factor other than 0, as both end up in a divisor. A
    // larger factor pulls the control points towards the ends and flattens the arc. For points at
    // 0, 1, 2 and 3 on a line with factor 3, k1 and k2 are 6 and the control points 1.333 and
    // 1.667.
    const float k1 = factor * d01 / d12 + factor;
    const float k2 = factor * d23 / d12 + factor;
    return {point1 + (point2 - point0) / k1, point2 + (point1 - point3) / k2};
}

glm::vec3 TweenShortcuts::FindImprovedPoint(float t, const glm::vec3& point0, const glm::vec3& point1,
                                            const glm::vec3& point2, const glm::vec3& point3, float factor) {
    // Coinciding ends give no arc (and would divide by zero): the target itself.
    if (glm::distance(point1, point2) <= 1e-6f) return point2;
    // The curve runs from point1 to point2; point0 and point3 are not on it and only set the
    // direction in which it leaves and arrives.
    const auto [c1, c2] = ControlPoints(point0, point1, point2, point3, factor);
    return CubeBezierPoint(t, point1, c1, c2, point2);
}

float TweenShortcuts::GetRotationPositionZ(const glm::vec3& currentPosition, const glm::vec3& targetPosition) {
    // Between -180 and 180: from the origin, (1, 1) gives 45 and (0, -1) gives -90. Coinciding
    // points give 0.
    return std::atan2(targetPosition.y - currentPosition.y, targetPosition.x - currentPosition.x) * 57.29578f;
}

Engine::Tween TweenShortcuts::CurvedMove(Engine::Transform& transform, const CurveFactor& factor,
                                         const glm::vec3& from, std::function<glm::vec3()> getPosition,
                                         float duration, bool rotateToward) {
    // Both factors are drawn once per call, so an arc keeps them for its whole run while two calls
    // can differ.
    const float s = Engine::Random::Range(factor.MinSmooth, factor.MaxSmooth);
    const float c = Engine::Random::Range(factor.MinCircle, factor.MaxCircle);
    // getPosition is called here at once and again in each step, so it must not be empty and must
    // stay callable while the tween runs.
    const glm::vec3 d = getPosition() - from;
    const glm::vec3 u(0, glm::length(d) * c, d.z * c);
    // The offsets place the outer points behind the start and beyond the target, both shifted by
    // -u, which bends the arc towards +y for positive factors. With from at 0, d (4, 0, 0) and c
    // 0.5, u is (0, 2, 0) and the outer points are (-8, -2, 0) and (12, -2, 0).
    const glm::vec3 p0Offset = d / c + u;
    const glm::vec3 p3Offset = u - d / c;
    Engine::Ref<Engine::Transform> ref(&transform);
    auto t = std::make_shared<float>(0);
    return Engine::Tweens::To(
               [t] { return *t; },
               [=](float value) {
                   *t = value;
                   if (!ref) return;
                   // Read once per step, so the end point and the outer point behind it move
                   // together with a moving target. The offsets keep their values from the start.
                   const glm::vec3 target = getPosition();
                   const glm::vec3 next = FindImprovedPoint(value, from - p0Offset, from, target,
                                                            target - p3Offset, s);
                   // Must come before SetPosition: the angle runs from the old position to the
                   // next one, and after the move the two would coincide and give 0.
                   if (rotateToward)
                       ref->SetRotation(glm::angleAxis(glm::radians(GetRotationPositionZ(ref->Position(), next)),
                                                       glm::vec3(0, 0, 1)));
                   ref->SetPosition(next);
               },
               1.0f, duration)
        .SetEase(Engine::Ease::Linear);
}

}  // namespace Geartide
