#pragma once

#include <cstdint>

namespace Geartide::Triggers {

// A repair bay or a room slot as the unlock triggers read it. Implemented by scene components: a
// trigger holds the one it found weakly and looks again once it is destroyed.
class ILeveledTarget {
public:
    virtual ~ILeveledTarget() = default;
    virtual int32_t Level() = 0;
};

}  // namespace Geartide::Triggers
