#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Async/Task.h"
#include "Scripts/Core/Cars/CarTypes.h"
#include "Scripts/Core/Cars/CarVfxTransform.h"

namespace Engine {
class ReferenceMap;
class TemplateReader;
}  // namespace Engine

namespace Geartide {

// A part of a car that moves while a breakage shows: its broken objects are shown and moved, its
// regular ones are the intact look. Templates pick the kind of each entry by its registered name.
class AnimatedCarPart {
public:
    virtual ~AnimatedCarPart() = default;

    BreakagePlacement Placement() const { return _placement; }
    const std::vector<CarVfxTransform>& BrokenParts() const { return _broken; }
    const std::vector<CarVfxTransform>& RegularParts() const { return _regular; }

    virtual Engine::Task<void> PlayStart(CarSide carSide) = 0;
    virtual Engine::Task<void> PlayEnd(CarSide carSide) = 0;
    virtual Engine::Task<void> PlayIdle(CarSide carSide) = 0;

    // A copy of the settings for a cloned car; running tweens stay with the original.
    virtual std::unique_ptr<AnimatedCarPart> Clone() const = 0;
    // Fields: _placement, _broken and _regular (lists of {_side, _transform}).
    virtual void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader);
    void RemapReferences(const Engine::ReferenceMap& map);

    // Reads one entry {"type": <kind>, "fields": {...}}; null (after logging) for an unknown kind.
    static std::unique_ptr<AnimatedCarPart> Read(const nlohmann::json& entry, Engine::TemplateReader& reader);

protected:
    AnimatedCarPart() = default;
    AnimatedCarPart(const AnimatedCarPart&) = default;

    BreakagePlacement _placement = BreakagePlacement::None;
    std::vector<CarVfxTransform> _broken;
    std::vector<CarVfxTransform> _regular;
};

// The kinds of animated car part, by name.
void RegisterAnimatedCarParts();

}  // namespace Geartide
