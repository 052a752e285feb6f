/*
 * Registers with the engine the names by which car templates refer to enum values, animated parts
 * and components. It keeps no state of its own and only fills the engine's registries, so it has
 * to run before a car template that uses these names is read.
 */
#include "Scripts/Core/Cars/CarTypes.h"

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/Cars/AnimatedCarPart.h"
#include "Scripts/Core/Cars/BreakageVfx.h"
#include "Scripts/Core/Cars/CarBreakageAnimationView.h"
#include "Scripts/Core/Cars/CarVfxTransform.h"
#include "Scripts/Core/Cars/CarView.h"

namespace Geartide {

void RegisterCarTypes() {
    using Engine::EnumRegistry;
    // Left | Right is 3 and has no name in this list, so a template writes an element meant for
    // both sides as the number 3. "All" is the separate bit 4 and does not stand for that pair.
    EnumRegistry::Register<CarSide>("Geartide.CarSide",
                                    {{"Left", CarSide::Left}, {"Right", CarSide::Right}, {"All", CarSide::All}});
    using N = CarBreakageTransformName;
    // The strings repeat the enumerators by hand. A new anchor needs an entry here as well as in
    // the enum, or its name stays unregistered; renaming a string breaks the templates that spell
    // it the old way.
    EnumRegistry::Register<N>("Geartide.CarBreakageTransformName", {{"LightLeft", N::LightLeft},
                                                                     {"LightRight", N::LightRight},
                                                                     {"LightBackRight", N::LightBackRight},
                                                                     {"LightSideRight", N::LightSideRight},
                                                                     {"Engine", N::Engine},
                                                                     {"Door", N::Door},
                                                                     {"WindowFront", N::WindowFront},
                                                                     {"Bumper", N::Bumper},
                                                                     {"ExhaustPipe", N::ExhaustPipe},
                                                                     {"BumperUnder", N::BumperUnder},
                                                                     {"TireBackRight", N::TireBackRight},
                                                                     {"TireFrontRight", N::TireFrontRight},
                                                                     {"TireBackLeft", N::TireBackLeft},
                                                                     {"TireFrontLeft", N::TireFrontLeft},
                                                                     {"LightSideLeft", N::LightSideLeft},
                                                                     {"LightBackLeft", N::LightBackLeft},
                                                                     {"Wipers", N::Wipers},
                                                                     {"None", N::None}});
    // Animated parts are cloned through their own Clone and are not registered as components, so
    // they go through a separate function.
    RegisterAnimatedCarParts();
    ENGINE_REGISTER_COMPONENT(Geartide::CarView);
    ENGINE_REGISTER_COMPONENT(Geartide::CarBreakageAnimationView);
    ENGINE_REGISTER_COMPONENT(Geartide::BreakageVfx);
}

}  // namespace Geartide
