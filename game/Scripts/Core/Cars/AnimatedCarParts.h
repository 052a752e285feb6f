#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Async/Task.h"
#include "Scripts/Core/Cars/AnimatedCarPart.h"

namespace Engine {
class ReferenceMap;
class TemplateReader;
}  // namespace Engine

namespace Geartide {

// The animated parts of one car and the side of the car being animated.
class AnimatedCarParts {
public:
    AnimatedCarParts() = default;
    AnimatedCarParts(const AnimatedCarParts& other);
    AnimatedCarParts& operator=(const AnimatedCarParts& other);
    AnimatedCarParts(AnimatedCarParts&&) noexcept = default;
    AnimatedCarParts& operator=(AnimatedCarParts&&) noexcept = default;

    CarSide Side() const { return _carSide; }
    void SetCarSide(CarSide side) { _carSide = side; }
    const std::vector<std::unique_ptr<AnimatedCarPart>>& Animations() const { return _animations; }
    void Add(std::unique_ptr<AnimatedCarPart> animation) { _animations.push_back(std::move(animation)); }

    // Starts, or ends, every animation of the placement; completes when all of them have.
    Engine::Task<void> PlayOpen(BreakagePlacement placement);
    Engine::Task<void> PlayClose(BreakagePlacement placement);
    Engine::Task<void> ChangePartStateAnimated(bool isBroken, BreakagePlacement placement);

    // Fields: _animations (a list of {"type", "fields"}), _carSide.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader);
    void RemapReferences(const Engine::ReferenceMap& map);

private:
    std::vector<std::unique_ptr<AnimatedCarPart>> _animations;
    CarSide _carSide = CarSide::Right;
};

}  // namespace Geartide
