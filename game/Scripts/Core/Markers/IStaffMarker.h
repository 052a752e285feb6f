#pragma once

#include <cstdint>

#include "Scripts/Configs/AgentType.h"

namespace Geartide {

// A pad that hires and trains staff of one kind, as the marker system finds it.
class IStaffMarker {
public:
    virtual ~IStaffMarker() = default;
    virtual AgentType HiredAgentType() const = 0;
};

}  // namespace Geartide
