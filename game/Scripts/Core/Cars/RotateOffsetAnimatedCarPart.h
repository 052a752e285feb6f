#pragma once

#include <glm/vec3.hpp>

#include "Scripts/Core/Cars/AnimatedCarPart.h"

namespace Geartide {

// A panel that swings open while broken (a hood, a door): the broken panel turns and slides out,
// and the regular one swings back shut from where the broken one stood. Left-side panels turn the
// other way.
class RotateOffsetAnimatedCarPart : public AnimatedCarPart {
public:
    static constexpr float OpenDuration = 0.7f;
    static constexpr float OpenLeadIn = 1.1f;
    // The opening's wait ends this long before its sequence does.
    static constexpr float OpenWaitShortening = 0.5f;
    static constexpr float CloseLeadIn = 0.2f;
    static constexpr float CloseDuration = 0.3f;

    RotateOffsetAnimatedCarPart() = default;

    // Opens the first broken panel of the side; the wait is 1.3 s. No broken panel for the side is
    // a std::out_of_range.
    Engine::Task<void> PlayStart(CarSide carSide) override;
    // Closes the first regular panel of the side from the open place; the wait is 0.3 s.
    Engine::Task<void> PlayEnd(CarSide carSide) override;
    Engine::Task<void> PlayIdle(CarSide carSide) override;

    std::unique_ptr<AnimatedCarPart> Clone() const override;
    // Fields: those of AnimatedCarPart, _offset, _rotation (Euler degrees).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

    // Where the open panel stands: local while opening, its world place once open.
    const glm::vec3& OpenPosition() const { return _openPosition; }

private:
    glm::vec3 _offset{0};
    glm::vec3 _rotation{0};
    glm::vec3 _openPosition{0};
};

}  // namespace Geartide
