#pragma once

#include <string>
#include <vector>

#include "Scripts/Configs/AgentType.h"

namespace Geartide {

class AgentActor;
class MarkerActor;

// A hired staff member as the router sends it to rest: what it is, whom it serves, the pad it has
// reserved. The staff actor implements it beside its agent base.
class IAssistant {
public:
    virtual ~IAssistant() = default;

    virtual AgentType Type() const = 0;
    // The ids of the bays (mechanics) or storage rooms (storekeepers) it serves, in order.
    virtual const std::vector<std::string>& AvailableGroups() const = 0;
    // The pad it has reserved; null when none.
    virtual MarkerActor* Marker() const = 0;
    virtual void ClearMarker() = 0;
    virtual void MoveToSpawnPoint() = 0;
};

// The storekeepers' keeper: which of a storage room's points a storekeeper takes.
class IStoreKeepers {
public:
    virtual ~IStoreKeepers() = default;

    virtual int GetKeeperIndex(const AgentActor* keeper) const = 0;
};

}  // namespace Geartide
