#pragma once

#include "Scripts/Configs/CarriableType.h"
#include "Scripts/Core/Markers/BaseProgressMarkerActor.h"

namespace Geartide {

// A pad that takes items of its type from carriers, at the unloading rate.
class UnloadingProgressMarkerActor : public BaseProgressMarkerActor {
    ENGINE_COMPONENT(UnloadingProgressMarkerActor)

public:
    UnloadingProgressMarkerActor() = default;
    UnloadingProgressMarkerActor(const UnloadingProgressMarkerActor& other)
        : IActor(other), BaseProgressMarkerActor(other), _type(other._type) {}

    CarriableType Type() const { return _type; }
    void SetType(CarriableType type) { _type = type; }

    float Factor() const override;
    bool CanStartWork(const BaseCarryController* carrier) const override;

    // Fields: those of the base, _type.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    CarriableType _type = CarriableType::Absorber;
};

}  // namespace Geartide
