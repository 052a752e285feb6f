#pragma once

#include <cstdint>
#include <string>

namespace Geartide::Analytics {

// What a bought floor marker tells analytics: the analytics service counts the purchase in the
// location's saved statistics, then reports it with the marker's id and level, so the counts
// reported include this purchase.
class IMarkerPurchaseAnalytics {
public:
    virtual ~IMarkerPurchaseAnalytics() = default;
    virtual void OnMarkerPurchased(const std::string& markerId, int32_t level, int32_t location) = 0;
};

}  // namespace Geartide::Analytics
