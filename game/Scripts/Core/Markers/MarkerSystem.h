#pragma once

#include <string>
#include <vector>

#include "Scripts/Configs/AgentType.h"
#include "Scripts/Core/Markers/IMarker.h"
#include "Scripts/Core/Markers/IStaffMarker.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Triggers/IMarkerSource.h"
#include "World/BaseSystem.h"

namespace Geartide {

// The world's floor markers in the order they joined it, looked up by id, kind and visibility.
class MarkerSystem : public Brannock::BaseSystem<IMarker>, public Triggers::IMarkerSource {
public:
    // The first marker with the id, when it is a T; otherwise null.
    template <class T>
    T* GetMarker(const std::string& markerId) const {
        for (IMarker* marker : Actors1) {
            if (marker->Id() == markerId) return dynamic_cast<T*>(marker);
        }
        return nullptr;
    }
    // The first shown marker with an id; null when none.
    template <class T>
    T* GetAnyActiveMarker() const {
        for (IMarker* marker : Actors1) {
            if (IsActive(*marker)) return dynamic_cast<T*>(marker);
        }
        return nullptr;
    }
    // Every shown T with an id, in order.
    template <class T>
    std::vector<T*> GetAllActiveMarkers() const {
        std::vector<T*> found;
        for (IMarker* marker : Actors1) {
            if (!IsActive(*marker)) continue;
            if (auto* t = dynamic_cast<T*>(marker)) found.push_back(t);
        }
        return found;
    }

    // The first shown staff pad with an id that hires `type` and leads past `targetLevel`; null when none.
    MarkerActor* GetAssistantMarker(AgentType type, int32_t targetLevel) const {
        for (IMarker* marker : Actors1) {
            if (!IsActive(*marker)) continue;
            auto* staff = dynamic_cast<IStaffMarker*>(marker);
            auto* pad = dynamic_cast<MarkerActor*>(marker);
            if (staff && pad && staff->HiredAgentType() == type && pad->Level() > targetLevel) return pad;
        }
        return nullptr;
    }

    // The marker of any kind with that id, as the unlock triggers read it.
    Triggers::IMarkerTarget* GetMarker(const std::string& id) override {
        return dynamic_cast<Triggers::IMarkerTarget*>(GetMarker<IMarker>(id));
    }

private:
    static bool IsActive(const IMarker& marker) { return marker.IsShown() && !marker.Id().empty(); }
};

}  // namespace Geartide
