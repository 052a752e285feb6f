/*
 * Animates the broken glass pieces of one car side with tween sequences. GlassMove builds the
 * shared move; PlayIdle loops it without end and PlayEnd plays it once, then hides the pieces.
 * Both store the result in _sequence and kill the previous one first, so two moves never pull at
 * the same pieces.
 */
#include "Scripts/Core/Cars/CrazyGlassAnimationCarPart.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"

namespace Geartide {

// The sequence is not copied: it moves the source's pieces, and two owners would each kill it.
CrazyGlassAnimationCarPart::CrazyGlassAnimationCarPart(const CrazyGlassAnimationCarPart& other)
    : AnimatedCarPart(other), _position(other._position), _scale(other._scale) {}

CrazyGlassAnimationCarPart::~CrazyGlassAnimationCarPart() {
    if (_sequence.IsValid()) _sequence.Kill();
}

Engine::Sequence CrazyGlassAnimationCarPart::GlassMove(CarSide side, float duration,
                                                        std::function<void(Engine::Transform&)> done) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Held as Refs because a piece may be destroyed before the sequence completes; the callback
    // then skips it.
    std::vector<Engine::Ref<Engine::Transform>> moved;
    for (const CarVfxTransform& piece : _broken) {
        Engine::Transform* transform = piece.Transform();
        if (!transform || !Includes(piece.Side(), side)) continue;
        transform->GetSceneObject()->SetActive(true);
        glm::vec3 position = _position;
        // Only a side of exactly Left is mirrored, so an x of 0.2 becomes -0.2. A piece carrying
        // Left | Right is moved for either side but keeps x as given.
        if (piece.Side() == CarSide::Left) position.x = -position.x;
        // Every piece moves from the start; each grows over the second half of its move.
        sequence.Insert(0, Engine::TransformTweens::LocalMove(*transform, position, duration).SetEase(Engine::Ease::InOutSine));
        // With a duration of 0.35 the growth starts at 0.175 and ends together with the move.
        sequence.Insert(duration / 2,
                        Engine::TransformTweens::Scale(*transform, _scale, duration / 2).SetEase(Engine::Ease::InOutSine));
        moved.emplace_back(transform);
    }
    if (done) {
        sequence.OnComplete([moved, done] {
            for (const auto& piece : moved)
                if (Engine::Transform* t = piece.Get()) done(*t);
        });
    }
    return sequence;
}

Engine::Task<void> CrazyGlassAnimationCarPart::PlayStart(CarSide carSide) { return PlayIdle(carSide); }

Engine::Task<void> CrazyGlassAnimationCarPart::PlayIdle(CarSide carSide) {
    if (_sequence.IsValid()) _sequence.Kill();
    _sequence = GlassMove(carSide, IdleDuration, {});
    // An empty endless loop would never end its first turn.
    if (_sequence.Duration(false) > 0) {
        _sequence.SetLoops(-1, Engine::LoopType::Yoyo);
    } else {
        _sequence.Kill();
        _sequence = {};
    }
    co_return;
}

Engine::Task<void> CrazyGlassAnimationCarPart::PlayEnd(CarSide carSide) {
    if (_sequence.IsValid()) _sequence.Kill();
    _sequence = GlassMove(carSide, EndDuration,
                          [](Engine::Transform& piece) { piece.GetSceneObject()->SetActive(false); });
    _sequence.SetDelay(EndDelay);
    // The wait uses a local copy of the handle, so it stays with this ending even if a later call
    // puts another sequence into _sequence.
    const Engine::Sequence ending = _sequence;
    co_await ending.AwaitCompletion();
}

std::unique_ptr<AnimatedCarPart> CrazyGlassAnimationCarPart::Clone() const {
    return std::make_unique<CrazyGlassAnimationCarPart>(*this);
}

void CrazyGlassAnimationCarPart::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    AnimatedCarPart::ReadFields(fields, reader);
    reader.Read(fields, "_position", _position);
    reader.Read(fields, "_scale", _scale);
}

}  // namespace Geartide
