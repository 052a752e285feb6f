#pragma once

#include "Scripts/Triggers/IBoxSource.h"
#include "Scripts/Triggers/StationObjectTrigger.h"

namespace Geartide::Triggers {

// Fires when the repair bay with the id is in the world at the level or above.
using BoxTrigger = LeveledObjectTrigger<IBoxSource, &IBoxSource::GetBox>;

}  // namespace Geartide::Triggers
