/*
 * Registers the service and the config in the type registry, each under its base type with a short
 * and a namespace-qualified name, so the names here must match those used for lookup.
 */
#include "Scripts/ExchangeRate/ExchangeRateTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/ExchangeRate/ExchangeRateConfig.h"
#include "Scripts/ExchangeRate/ExchangeRateService.h"

namespace Geartide::ExchangeRate {

void RegisterExchangeRateTypes() {
    Engine::TypeRegistry::Register<Tools::Service, ExchangeRateService>("ExchangeRateService",
                                                                        "Geartide.ExchangeRate.ExchangeRateService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, ExchangeRateConfig>(
        "ExchangeRateConfig", "Geartide.ExchangeRate.ExchangeRateConfig");
}

}  // namespace Geartide::ExchangeRate
