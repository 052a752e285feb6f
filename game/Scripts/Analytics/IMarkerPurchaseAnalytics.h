#pragma once

#include <cstdint>
#include <string>

namespace Geartide::Analytics {

// The analytics of bought markers, as the analytics service answers them: counts the purchase in
// the location's saved statistics, then reports it with the marker's id and level. Without one
// nothing is counted or reported.
class IMarkerPurchaseAnalytics {
public:
    virtual ~IMarkerPurchaseAnalytics() = default;
    virtual void ReportMarkerPurchase(const std::string& markerId, int32_t level, int32_t location) = 0;
};

}  // namespace Geartide::Analytics
