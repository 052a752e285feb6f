#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Math/AnimationCurve.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Tweening/Tween.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}
namespace Brannock::UI {
class Image;
class Text;
}  // namespace Brannock::UI

namespace Geartide {

// One-call tweens of UI graphics and transforms, and the Bezier curved move. Each returns its
// tween as created, unawaited.
class TweenShortcuts {
public:
    TweenShortcuts() = delete;

    // The ranges a curved move draws its smoothing and circle factors from (circle never 0).
    struct CurveFactor {
        float MinSmooth = 0;
        float MaxSmooth = 0;
        float MinCircle = 0;
        float MaxCircle = 0;
    };

    static Engine::Tween ColorTo(Brannock::UI::Image& image, const Engine::Color& color, float duration);
    static Engine::Tween ColorTo(Brannock::UI::Image& image, const Engine::Gradient& gradient, float duration);
    static Engine::Tween FadeTo(Brannock::UI::Image& image, float alpha, float duration);
    static Engine::Tween ColorTo(Brannock::UI::Text& text, const Engine::Color& color, float duration);
    // With the red, green and blue the text had when the tween was made. No target.
    static Engine::Tween FadeTo(Brannock::UI::Text& text, float alpha, float duration);
    // The text is rebuilt after every step so its outline copies take the colour.
    static Engine::Tween OutlineColorTo(Brannock::UI::Text& text, const Engine::Color& color, float duration);
    static Engine::Tween SizeTo(Engine::SpriteRenderer& renderer, const glm::vec2& size, float duration);

    // z stays the local z scale at the call.
    static Engine::Tween ScaleXYTo(Engine::Transform& transform, float scale, float duration);
    static Engine::Tween ScaleXYTo(Engine::Transform& transform, const glm::vec2& scale, float duration);
    static Engine::Tween ScaleXYTo(Engine::Transform& transform, float x, float y, float duration);
    // World x and y from the position at the call towards the target, each shaped by its curve.
    static Engine::Tween MoveXYTo(Engine::Transform& transform, const glm::vec2& position,
                                  const Engine::AnimationCurve& curveX, const Engine::AnimationCurve& curveY,
                                  float duration);
    static Engine::Tween PlayCurve(const Engine::AnimationCurve& curve, float duration,
                                   std::function<void(float)> onUpdate);
    // The library's position shake without z; nothing (an invalid tween) for a duration of 0 or less.
    static Engine::Tween ShakePositionXY(Engine::Transform& transform, float duration, float strength,
                                         int vibrato = 10, float randomness = 90, bool snapping = false,
                                         bool fadeOut = true);

    // Along a Bezier arc from `from` to the point getPosition gives at every step. When start and
    // target coincide the arc has no shape: the step goes straight to the target.
    static Engine::Tween CurvedMove(Engine::Transform& transform, const CurveFactor& factor, const glm::vec3& from,
                                    std::function<glm::vec3()> getPosition, float duration,
                                    bool rotateToward = false);

    static glm::vec3 CubeBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                     const glm::vec3& p3);
    // The two inner control points of the arc through point1 and point2.
    static std::pair<glm::vec3, glm::vec3> ControlPoints(const glm::vec3& point0, const glm::vec3& point1,
                                                         const glm::vec3& point2, const glm::vec3& point3,
                                                         float factor);
    static glm::vec3 FindImprovedPoint(float t, const glm::vec3& point0, const glm::vec3& point1,
                                       const glm::vec3& point2, const glm::vec3& point3, float factor);
    // Degrees of the direction from current to target in the x-y plane.
    static float GetRotationPositionZ(const glm::vec3& currentPosition, const glm::vec3& targetPosition);
};

}  // namespace Geartide
