/*
 * Enters the analytics classes in the engine's type registry, each service and back end with a
 * short name and a namespaced one. The base class given first sets the kind: services go under
 * Tools::Service and back ends under IAnalyticsProvider.
 */
#include "Scripts/Analytics/AnalyticsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Analytics/AnalyticsService.h"
#include "Scripts/Analytics/AppMetricaAnalyticsProvider.h"
#include "Scripts/Analytics/AppsFlyerAnalyticsProvider.h"
#include "Scripts/Analytics/Statistics/StatisticsService.h"

namespace Geartide::Analytics {

void RegisterAnalyticsTypes() {
    Engine::TypeRegistry::Register<Tools::Service, AnalyticsService>("AnalyticsService", "Geartide.Analytics.AnalyticsService");
    Engine::TypeRegistry::Register<Tools::Service, StatisticsService>("StatisticsService",
                                                                      "Geartide.Analytics.StatisticsService");
    // The base here is the type AnalyticsService holds its back ends by, so a further back end is
    // registered in the same way.
    Engine::TypeRegistry::Register<IAnalyticsProvider, AppMetricaAnalyticsProvider>(
        "AppMetricaAnalyticsProvider", "Geartide.Analytics.AppMetricaAnalyticsProvider");
    Engine::TypeRegistry::Register<IAnalyticsProvider, AppsFlyerAnalyticsProvider>(
        "AppsFlyerAnalyticsProvider", "Geartide.Analytics.AppsFlyerAnalyticsProvider");
    ENGINE_REGISTER_COMPONENT(Geartide::Analytics::TechnicalStatistics::ApplicationBehaviour);
}

}  // namespace Geartide::Analytics
