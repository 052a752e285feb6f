#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"

namespace Geartide {

enum class StepType : int32_t { Concrete = 1, Carpet = 2, Lobby = 3, Storage = 4 };

// On a floor trigger volume: the kind of floor footsteps sound of there.
class StepsZone : public Engine::Component {
    ENGINE_COMPONENT(StepsZone)

public:
    StepsZone() = default;
    StepsZone(const StepsZone& other) = default;

    StepType GetStepType() const { return _stepType; }
    void SetStepType(StepType type) { _stepType = type; }

    // Fields: _stepType (a number).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    StepType _stepType = StepType::Concrete;
};

}  // namespace Geartide
