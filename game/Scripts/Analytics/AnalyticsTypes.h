#pragma once

namespace Geartide::Analytics {

// The analytics service, its back ends and the statistics service. Idempotent.
void RegisterAnalyticsTypes();

}  // namespace Geartide::Analytics
