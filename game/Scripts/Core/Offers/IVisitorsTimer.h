#pragma once

namespace Geartide::Core::Offers {

// The visitors' cycle as offer time drives it: the visitors' system, which stands above the offers.
class IVisitorsTimer {
public:
    virtual ~IVisitorsTimer() = default;
    virtual void UpdateTimer(float deltaTime) = 0;
};

}  // namespace Geartide::Core::Offers
