#pragma once

#include "Scripts/Tools/CheatOptions.h"

namespace Geartide::Tools {

// The analytics service's event log switch.
class AnalyticsCheats : public CheatOptions {
public:
    AnalyticsCheats();

    bool EnableAnalyticsLog() const;
    void SetEnableAnalyticsLog(bool value);
};

}  // namespace Geartide::Tools
