#pragma once

#include "Engine/Async/Task.h"

namespace Geartide {

// The premium decor offer, as the screens open it (the offer popups' service): true when the
// player took it. Without one the offer is not there, which a pad treats as declined.
class IPremiumRoomOffer {
public:
    virtual ~IPremiumRoomOffer() = default;
    virtual Engine::Task<bool> OpenPremiumRoom() = 0;
};

}  // namespace Geartide
