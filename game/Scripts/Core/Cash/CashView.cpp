/*
 * Animates one bundle through its two movements, the throw onto the pile and the flight to the
 * player, and resets it for the pool. Send builds a single sequence from overlapping tweens: the
 * bundle shoots up and spins, then homes in on the target while it shrinks. The tween handles are
 * kept as members so that OnReleased can stop whatever still moves the bundle. Crediting is left
 * to whoever calls Send, through the returned tween.
 */
#include "Scripts/Core/Cash/CashView.h"

#include <algorithm>
#include <memory>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "World/IWorld.h"

namespace Geartide {

namespace {

// Homing starts 0.1 s before the rise ends, so 0.35 s of it gives the 0.25 s of FlightTail.
constexpr float HomingTime = 0.35f;
constexpr float HomingHeight = 1.5f;

// Up and a little back, tilted at random so that a collection fans out.
glm::vec3 ThrowDirection() {
    const float yaw = Engine::Random::Range(-12.0f, 12.0f);
    const float roll = Engine::Random::Range(-15.0f, 15.0f);
    const glm::quat turn = Engine::MathUtil::Euler(0, yaw, roll);
    const glm::vec3 direction = turn * glm::vec3(0.05f, 1, -0.2f);
    const float length = glm::length(direction);
    // Normalised, so the random factor in Send alone sets how far the bundle rises; the check
    // avoids a division by zero.
    return length > 1e-5f ? direction / length : glm::vec3(0);
}

}  // namespace

void CashView::Drop(const glm::vec3& endPoint) {
    Engine::Transform& transform = *Transform();
    // Starts at half size and grows to full in 0.3 s, before the 0.5 s jump lands.
    transform.SetLocalScale(glm::vec3(0.5f));
    _throwScale = Engine::TransformTweens::Scale(transform, 1.0f, 0.3f);
    _throwJump = Engine::TransformTweens::Jump(transform, endPoint, 1, 1, ThrowDuration);
    Extensions::AudiClipExtensions::PlaySoundAttached(Brannock::Gameplay_Money_Drop, &transform);
}

Engine::Tween CashView::Send(Engine::Transform* target, bool playSound) {
    using Engine::TransformTweens;
    Engine::Transform& transform = *Transform();
    const float r = Engine::Random::Range(-0.1f, 0.1f);
    // r lies within ±0.1, so d runs from 0.45 to 0.55 s and the whole flight, d + 0.25, from 0.70
    // to 0.80 s.
    const float d = 0.5f + 0.5f * r;
    const glm::vec3 position = transform.Position();
    // Shared between the callback that writes it and the homing tween that reads it, both of which
    // outlive this call.
    const auto homingStart = std::make_shared<glm::vec3>(position);
    const auto spin = glm::vec3(50 - Engine::Random::Range(0, 100), Engine::Random::Range(-180, 180),
                                Engine::Random::Range(-60, 60));
    const glm::vec3 direction = ThrowDirection();
    const float k = Engine::Random::Range(3.0f, 5.0f);

    // A second Send replaces the first; two sequences would pull the bundle to different places.
    if (_tween.IsValid()) _tween.Kill();

    const glm::vec3 start = transform.EulerAngles();
    const float twist = 100 * r;
    Engine::Sequence flight = Engine::Tweens::NewSequence();
    flight.Insert(0, TransformTweens::Move(transform, position + direction * k + glm::vec3(0, position.y, 0), d)
                         .SetEase(Engine::Ease::OutCubic));
    // A quick tilt over the first 30% of the rise; the long spin inserted at 0.3 * d takes over
    // from it.
    flight.Insert(0, TransformTweens::Rotate(transform, glm::vec3(twist - 30, twist + 20, twist - 20), 0.3f * d)
                         .SetEase(Engine::Ease::OutSine));
    flight.Insert(0, TransformTweens::Scale(transform, 1.05f, d).SetEase(Engine::Ease::InOutSine));
    flight.Insert(0.3f * d, TransformTweens::Rotate(transform, start + glm::vec3(twist) + spin, 0.7f * d + 0.245f)
                                .SetEase(Engine::Ease::OutSine));
    // Records where the rise has brought the bundle at the moment homing begins. Without it the
    // blend would start from the resting place and the bundle would jump back.
    flight.InsertCallback(d - 0.1f, [&transform, homingStart] { *homingStart = transform.Position(); });
    // From here on the bundle homes in on wherever the target is now.
    auto homing = std::make_shared<float>(0.0f);
    Engine::Ref<Engine::Transform> follow(target);
    flight.Insert(d - 0.1f, Engine::Tweens::To([homing] { return *homing; },
                                                [homing, homingStart, follow, &transform](float v) {
                                                    *homing = v;
                                                    // The target is looked up on every update, so a
                                                    // walking player is followed. If he is gone, the
                                                    // bundle stays put but the sequence still runs to
                                                    // its end.
                                                    const Engine::Transform* to = follow.Get();
                                                    if (!to) return;
                                                    const glm::vec3 end = to->Position() + glm::vec3(0, HomingHeight, 0);
                                                    transform.SetPosition(
                                                        glm::mix(*homingStart, end, std::clamp(v, 0.0f, 1.0f)));
                                                },
                                                1.0f, HomingTime)
                                 .SetEase(Engine::Ease::InQuad)
                                 .SetTarget(&transform));
    // Shrinks from d - 0.15 to d + 0.06, so the bundle is already small for the last part of the
    // homing.
    flight.Insert(d - 0.15f, TransformTweens::Scale(transform, 0.55f, 0.21f).SetEase(Engine::Ease::Linear));
    flight.SetTarget(&transform);

    if (Brannock::IWorld* world = FlightWorld()) {
        if (auto* tweens = world->GetSystem<TweenSystem>()) tweens->Add(flight);
    }
    if (playSound) Extensions::AudiClipExtensions::PlaySoundAttached(Brannock::Gameplay_Money_PickUp, &transform);
    // The handles refer to the same sequence, so a delay or completion the caller sets on the
    // returned one applies to this flight.
    _tween = flight;
    return _tween;
}

void CashView::OnReleased() {
    // Tweens are killed before the reset below; one still running would overwrite it.
    for (Engine::Tween* tween : {&_tween, &_throwScale, &_throwJump}) {
        if (tween->IsValid()) tween->Kill();
        *tween = {};
    }
    // The resource and the flight world are not cleared; the next user sets them through SetData
    // and SetFlightWorld.
    Engine::Transform& transform = *Transform();
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(glm::vec3(1));
}

}  // namespace Geartide
