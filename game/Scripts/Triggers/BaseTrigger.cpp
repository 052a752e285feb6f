/*
 * Records the firing before announcing it, since a Triggered handler may destroy this object.
 */
#include "Scripts/Triggers/BaseTrigger.h"

namespace Geartide::Triggers {

void BaseTrigger::Trigger() {
    _isTriggered = true;
    Triggered.Raise();
}

}  // namespace Geartide::Triggers
