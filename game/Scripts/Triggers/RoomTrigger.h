#pragma once

#include "Scripts/Triggers/IRoomSource.h"
#include "Scripts/Triggers/StationObjectTrigger.h"

namespace Geartide::Triggers {

// Fires when the room slot with the id is in the world at the level or above.
using RoomTrigger = LeveledObjectTrigger<IRoomSource, &IRoomSource::GetRoom>;

}  // namespace Geartide::Triggers
