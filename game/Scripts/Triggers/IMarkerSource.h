#pragma once

#include <string>

#include "Scripts/Triggers/IMarkerTarget.h"

namespace Geartide::Triggers {

// The world system of the floor markers, as the marker triggers find it in the world.
class IMarkerSource {
public:
    virtual ~IMarkerSource() = default;
    // The marker of any kind with that id, or null.
    virtual IMarkerTarget* GetMarker(const std::string& id) = 0;
};

}  // namespace Geartide::Triggers
