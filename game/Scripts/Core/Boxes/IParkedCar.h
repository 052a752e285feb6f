#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Core/Cars/ICarActor.h"

namespace Geartide {

// A car as the bay it stands in sees it: how long it is, when its job is done and its finish
// effect.
class IParkedCar : public ICarActor {
public:
    // Raised once every breakage is fixed and every asked-for part delivered.
    Engine::Event<IParkedCar*> JobFinished;

    // The view's length along z times the car's own z scale.
    virtual float Length() const = 0;
    virtual void PlayFinishVfx() = 0;
};

}  // namespace Geartide
