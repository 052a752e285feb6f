#pragma once

#include <string>

namespace Geartide::Shop {

// Why a purchase started: where the player was (the top page's, popup's and message box's class
// names joined with "/", each only when one is open; PurchaseService::MakeReason fills it), or
// "Deferred" for a purchase the store delivered later.
struct PurchaseReason {
    std::string Source;
    bool IsUserCaused = false;
};

}  // namespace Geartide::Shop
