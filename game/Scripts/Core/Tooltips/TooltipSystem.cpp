/*
 * Passes each update on to the activators in Actors1, ignoring delta time.
 */
#include "Scripts/Core/Tooltips/TooltipSystem.h"

namespace Geartide::Core::Tooltips {

void TooltipSystem::ManualUpdate(float) {
    for (TooltipActivator* activator : Actors1) activator->ManualUpdate();
}

}  // namespace Geartide::Core::Tooltips
