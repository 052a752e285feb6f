/*
 * Registers CheatService as a kind of Service under a short and a qualified name.
 */
#include "Scripts/Tools/CheatTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Tools/CheatService.h"

namespace Geartide::Tools {

void RegisterCheatTypes() { Engine::TypeRegistry::Register<Service, CheatService>("CheatService", "Tools.CheatService"); }

}  // namespace Geartide::Tools
