/*
 * Registers the popup's types first, then the service under its base Tools::Service, so one call
 * covers the whole feature.
 */
#include "Scripts/LevelUp/LevelUpTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/LevelUp/LevelUpService.h"
#include "Scripts/UI/Popup/LevelUp/LevelUpPopupTypes.h"

namespace Geartide {

void RegisterLevelUpTypes() {
    UI::LevelUp::RegisterLevelUpPopupTypes();
    Engine::TypeRegistry::Register<Tools::Service, LevelUpService>("LevelUpService", "Geartide.LevelUpService");
}

}  // namespace Geartide
