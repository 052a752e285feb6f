#include "Scripts/Configs/ConfigTypes.h"

#include "Engine/Core/EnumRegistry.h"
#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Configs/ConstantsConfig.h"
#include "Scripts/Configs/LevelsConfig.h"
#include "Scripts/Currency/Currency.h"

namespace Geartide::Configs {

void RegisterConfigTypes() {
    RegisterCurrencyTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<LoadableConfig, ConstantsConfig>("ConstantsConfig", "Geartide.Configs.ConstantsConfig");
    TypeRegistry::Register<LoadableConfig, LevelsConfig>("LevelsConfig", "Geartide.Configs.LevelsConfig");
    using C = GlobalLevel::ContentType;
    Engine::EnumRegistry::Register<C>("Configs.GlobalLevel.ContentType", {{"None", C::None},
                                                                           {"Vehicle", C::Vehicle},
                                                                           {"Design", C::Design},
                                                                           {"Area", C::Area},
                                                                           {"Character", C::Character}});
}

}  // namespace Geartide::Configs
