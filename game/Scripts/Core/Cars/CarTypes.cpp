#include "Scripts/Core/Cars/CarTypes.h"

#include "Engine/Core/EnumRegistry.h"

namespace Geartide {

void RegisterCarTypes() {
    using Engine::EnumRegistry;
    EnumRegistry::Register<CarType>("Geartide.CarType",
                                    {{"None", CarType::None}, {"Common", CarType::Common}, {"Gold", CarType::Gold}});
    EnumRegistry::Register<CarSide>("Geartide.CarSide",
                                    {{"Left", CarSide::Left}, {"Right", CarSide::Right}, {"All", CarSide::All}});
}

}  // namespace Geartide
