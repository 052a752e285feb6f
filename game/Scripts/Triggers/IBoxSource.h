#pragma once

#include <string>

#include "Scripts/Triggers/ILeveledTarget.h"

namespace Geartide::Triggers {

// The world system of the repair bays, as the box triggers find it in the world.
class IBoxSource {
public:
    virtual ~IBoxSource() = default;
    // The bay with that id, or null.
    virtual ILeveledTarget* GetBox(const std::string& id) = 0;
};

}  // namespace Geartide::Triggers
