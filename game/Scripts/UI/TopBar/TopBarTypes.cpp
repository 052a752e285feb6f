/*
 * Makes the top bar's classes known to the type registry by name. Three groups are treated
 * differently: base classes get a name alone, concrete bars go through the component macro, and
 * the service is registered under its service base. A new bar class needs its own line here.
 */
#include "Scripts/UI/TopBar/TopBarTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Services/Service.h"
#include "Scripts/UI/TopBar/AnimatedCurrencyIndicator.h"
#include "Scripts/UI/TopBar/BaseTopBar.h"
#include "Scripts/UI/TopBar/BucksBar.h"
#include "Scripts/UI/TopBar/ExperienceTokensBar.h"
#include "Scripts/UI/TopBar/GemsBar.h"
#include "Scripts/UI/TopBar/LevelBar.h"
#include "Scripts/UI/TopBar/MainTopBar.h"
#include "Scripts/UI/TopBar/MultiAnimatedCurrencyIndicator.h"
#include "Scripts/UI/TopBar/StonesBar.h"
#include "Scripts/UI/TopBar/TopBarService.h"

namespace Geartide {

void RegisterTopBarTypes() {
    using Engine::TypeRegistry;
    // RegisterName ties the class to its short and its qualified name; the concrete bars below use
    // the component macro instead.
    TypeRegistry::RegisterName<AnimatedCurrencyIndicator>("AnimatedCurrencyIndicator",
                                                          "Geartide.AnimatedCurrencyIndicator");
    TypeRegistry::RegisterName<MultiAnimatedCurrencyIndicator>("MultiAnimatedCurrencyIndicator",
                                                               "Geartide.MultiAnimatedCurrencyIndicator");
    TypeRegistry::RegisterName<BaseTopBar>("BaseTopBar", "Geartide.BaseTopBar");
    ENGINE_REGISTER_COMPONENT(Geartide::BucksBar);
    ENGINE_REGISTER_COMPONENT(Geartide::GemsBar);
    ENGINE_REGISTER_COMPONENT(Geartide::StonesBar);
    ENGINE_REGISTER_COMPONENT(Geartide::ExperienceTokensBar);
    ENGINE_REGISTER_COMPONENT(Geartide::LevelBar);
    ENGINE_REGISTER_COMPONENT(Geartide::MainTopBar);
    // Registered against Tools::Service, the base it is to be found under, and not as a component.
    TypeRegistry::Register<Tools::Service, TopBarService>("TopBarService", "Geartide.TopBarService");
}

}  // namespace Geartide
