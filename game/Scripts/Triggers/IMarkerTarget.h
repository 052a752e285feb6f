#pragma once

#include <cstdint>

namespace Geartide::Triggers {

// A floor marker as the unlock triggers read it. Implemented by scene components, held weakly.
class IMarkerTarget {
public:
    virtual ~IMarkerTarget() = default;
    virtual int32_t Level() = 0;
    // Its progress filled at its current level.
    virtual bool IsTriggered() = 0;
};

}  // namespace Geartide::Triggers
