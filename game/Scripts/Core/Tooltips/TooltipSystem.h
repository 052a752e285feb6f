#pragma once

#include "Scripts/Core/Tooltips/TooltipActivator.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Tooltips {

// Lets every tooltip activator check, each frame of world time, whether its character stands
// still in a tooltip zone.
class TooltipSystem : public Brannock::BaseSystem<TooltipActivator> {
public:
    void ManualUpdate(float deltaTime) override;
};

}  // namespace Geartide::Core::Tooltips
