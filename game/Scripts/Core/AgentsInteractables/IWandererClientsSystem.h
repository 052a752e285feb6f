#pragma once

namespace Geartide {

// The wanderers' keeper as the clients queue asks it. Without one in the world there are no
// wanderers.
class IWandererClientsSystem {
public:
    virtual ~IWandererClientsSystem() = default;

    // Wanderers in the world.
    virtual int CurrentWanderClientsCount() const = 0;
    // A fresh draw agrees and the share of wanderers among the active clients is below the cap.
    virtual bool CanCreateWanderClient(float currentPercent) = 0;
};

}  // namespace Geartide
