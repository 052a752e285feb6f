#pragma once

#include <string>

#include "Scripts/Triggers/ILeveledTarget.h"

namespace Geartide::Triggers {

// The world system of the room slots, as the room triggers find it in the world.
class IRoomSource {
public:
    virtual ~IRoomSource() = default;
    // The room slot of any kind with that id, or null.
    virtual ILeveledTarget* GetRoom(const std::string& id) = 0;
};

}  // namespace Geartide::Triggers
