/*
 * Swings the broken wipers in one endless sequence, whose handle _sequence is the only runtime
 * state. PlayStart and PlayIdle both build it anew, and PlayEnd and the destructor kill it. None
 * of the methods waits for the swing, since an endless loop has no end to wait for.
 */
#include "Scripts/Core/Cars/WipersAnimatedAnimatedCarPart.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide {

// Leaves _sequence out, so destroying or restarting a clone does not kill the swing of its source.
WipersAnimatedAnimatedCarPart::WipersAnimatedAnimatedCarPart(const WipersAnimatedAnimatedCarPart& other)
    : AnimatedCarPart(other), _rotation(other._rotation) {}

WipersAnimatedAnimatedCarPart::~WipersAnimatedAnimatedCarPart() {
    if (_sequence.IsValid()) _sequence.Kill();
}

Engine::Task<void> WipersAnimatedAnimatedCarPart::PlayStart(CarSide carSide) { return PlayIdle(carSide); }

Engine::Task<void> WipersAnimatedAnimatedCarPart::PlayEnd(CarSide) {
    if (_sequence.IsValid()) _sequence.Kill();
    co_return;
}

Engine::Task<void> WipersAnimatedAnimatedCarPart::PlayIdle(CarSide) {
    // Kills the old loop first; otherwise two loops would turn the same wipers.
    if (_sequence.IsValid()) _sequence.Kill();
    _sequence = {};
    // An empty endless loop would never end its first turn.
    if (_broken.empty()) co_return;
    _sequence = Engine::Tweens::NewSequence();
    for (const CarVfxTransform& wiper : _broken) {
        Engine::Transform* transform = wiper.Transform();
        if (!transform) continue;
        glm::vec3 rotation = _rotation;
        // Only the turn about y is mirrored: (10, 60, 0) becomes (10, -60, 0).
        if (wiper.Side() == CarSide::Left) rotation.y = -rotation.y;
        _sequence.Join(Engine::TransformTweens::LocalRotate(*transform, rotation, SwingDuration)
                           .SetEase(Engine::Ease::InOutSine));
    }
    // Yoyo plays every second loop backwards, so a full swing out and back takes 0.8 s.
    _sequence.SetLoops(-1, Engine::LoopType::Yoyo);
    co_return;
}

std::unique_ptr<AnimatedCarPart> WipersAnimatedAnimatedCarPart::Clone() const {
    return std::make_unique<WipersAnimatedAnimatedCarPart>(*this);
}

void WipersAnimatedAnimatedCarPart::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    AnimatedCarPart::ReadFields(fields, reader);
    reader.Read(fields, "_rotation", _rotation);
}

}  // namespace Geartide
