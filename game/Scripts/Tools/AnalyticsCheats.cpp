/*
 * Shows one console property bound to the analytics service's static log switch. No copy is kept
 * here, so the console reads the current state, and text that ParseBool refuses leaves it
 * unchanged.
 */
#include "Scripts/Tools/AnalyticsCheats.h"

#include "Scripts/Analytics/AnalyticsService.h"

namespace Geartide::Tools {

AnalyticsCheats::AnalyticsCheats() {
    Show({"AnalyticsCheats",
          {{"EnableAnalyticsLog", "Analytics", "EnableAnalyticsLog", [this] { return Text(EnableAnalyticsLog()); },
            [this](const std::string& value) { SetEnableAnalyticsLog(ParseBool(value)); }}},
          {}});
}

bool AnalyticsCheats::EnableAnalyticsLog() const { return Analytics::AnalyticsService::EnableAnalyticsLog(); }

void AnalyticsCheats::SetEnableAnalyticsLog(bool value) { Analytics::AnalyticsService::SetEnableAnalyticsLog(value); }

}  // namespace Geartide::Tools
