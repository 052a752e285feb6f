/*
 * Registers the request button service in the type registry under its base type, with a short and
 * a namespaced name.
 */
#include "Scripts/Core/RequestHints/RequestHintTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Core/RequestHints/ObjectAdditionalService.h"

namespace Geartide {

void RegisterRequestHintTypes() {
    Engine::TypeRegistry::Register<Tools::Service, ObjectAdditionalService>("ObjectAdditionalService",
                                                                            "Geartide.ObjectAdditionalService");
}

}  // namespace Geartide
