#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "Engine/Tweening/Sequence.h"
#include "Scripts/Core/Cars/AnimatedCarPart.h"

namespace Geartide {

// Broken glass: the cracked pieces of the car's side drift out and grow, back and forth without
// end, and when fixed they move once more and vanish. Pieces of the left side drift mirrored.
class CrazyGlassAnimationCarPart : public AnimatedCarPart {
public:
    static constexpr float IdleDuration = 0.35f;
    static constexpr float EndDuration = 0.2f;
    static constexpr float EndDelay = 0.1f;

    CrazyGlassAnimationCarPart() = default;
    CrazyGlassAnimationCarPart(const CrazyGlassAnimationCarPart& other);
    ~CrazyGlassAnimationCarPart() override;

    // PlayIdle; completes at once.
    Engine::Task<void> PlayStart(CarSide carSide) override;
    // Ends the drift, moves the side's pieces once more and switches them off; completes when that
    // move completes or is killed.
    Engine::Task<void> PlayEnd(CarSide carSide) override;
    // The endless drift of the side's pieces; completes at once.
    Engine::Task<void> PlayIdle(CarSide carSide) override;

    std::unique_ptr<AnimatedCarPart> Clone() const override;
    // Fields: those of AnimatedCarPart, _position and _scale (local, where the pieces drift to).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    // A sequence moving the side's pieces; `done` runs for each of them when it completes.
    Engine::Sequence GlassMove(CarSide side, float duration, std::function<void(Engine::Transform&)> done);

    glm::vec3 _position{0};
    glm::vec3 _scale{1};
    Engine::Sequence _sequence;
};

}  // namespace Geartide
