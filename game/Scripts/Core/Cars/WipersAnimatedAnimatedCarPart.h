#pragma once

#include <glm/vec3.hpp>

#include "Engine/Tweening/Sequence.h"
#include "Scripts/Core/Cars/AnimatedCarPart.h"

namespace Geartide {

// Wipers gone mad: every broken wiper swings back and forth at once until the breakage is fixed,
// where they stop as they are. Left-side wipers swing mirrored.
class WipersAnimatedAnimatedCarPart : public AnimatedCarPart {
public:
    static constexpr float SwingDuration = 0.4f;

    WipersAnimatedAnimatedCarPart() = default;
    WipersAnimatedAnimatedCarPart(const WipersAnimatedAnimatedCarPart& other);
    ~WipersAnimatedAnimatedCarPart() override;

    // Starts the swing; completes at once.
    Engine::Task<void> PlayStart(CarSide carSide) override;
    // Stops the swing; completes at once.
    Engine::Task<void> PlayEnd(CarSide carSide) override;
    // A new endless swing of every broken wiper, whatever the side; completes at once.
    Engine::Task<void> PlayIdle(CarSide carSide) override;

    std::unique_ptr<AnimatedCarPart> Clone() const override;
    // Fields: those of AnimatedCarPart, _rotation (Euler degrees of the swing's far end).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

    bool IsSwinging() const { return _sequence.IsValid() && _sequence.IsActive(); }

private:
    glm::vec3 _rotation{0};
    Engine::Sequence _sequence;
};

}  // namespace Geartide
