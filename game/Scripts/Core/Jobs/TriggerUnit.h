#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Core/Jobs/BaseJobUnit.h"

namespace Geartide {

// Beside a unit's detector: maps the detected object to the worker it belongs to.
class TriggerUnit : public Engine::Behaviour {
    ENGINE_COMPONENT(TriggerUnit)

public:
    TriggerUnit() = default;
    TriggerUnit(const TriggerUnit& other) = default;

    BaseJobUnit* Unit() const { return _unit.Get(); }
    void SetUnit(BaseJobUnit* unit) { _unit = unit; }

    // Fields: unit (a reference to a BaseJobUnit component).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<BaseJobUnit> _unit;
};

}  // namespace Geartide
