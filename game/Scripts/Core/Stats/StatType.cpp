/*
 * Registers the names through which configs can refer to the stat, modifier and unit enumerations.
 */
#include "Scripts/Core/Stats/StatType.h"

#include "Engine/Core/EnumRegistry.h"
#include "Scripts/Extensions/MeasurementUnit.h"

namespace Geartide {

void RegisterStatTypes() {
    using Engine::EnumRegistry;
    // StatType stands for all three, since they are registered together here. A new enumeration
    // belongs after this check, and its names must match the text used in configs.
    if (EnumRegistry::Find<StatType>()) return;
    EnumRegistry::Register<StatType>(
        "Geartide.StatType",
        {{"None", StatType::None}, {"CTO_Income", StatType::CTO_Income}, {"Movement_Speed", StatType::Movement_Speed}});
    using M = StatModifierType;
    EnumRegistry::Register<M>("Geartide.StatModifierType",
                              {{"Add", M::Add}, {"MpyInitial", M::MpyInitial}, {"MpyTotal", M::MpyTotal},
                               {"SimpleMpy", M::SimpleMpy}});
    using U = MeasurementUnit;
    EnumRegistry::Register<U>("Geartide.MeasurementUnit",
                              {{"Number", U::Number}, {"Percent", U::Percent}, {"Seconds", U::Seconds}});
}

}  // namespace Geartide
