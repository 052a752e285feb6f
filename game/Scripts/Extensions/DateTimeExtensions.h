#pragma once

#include "Engine/Time/DateTime.h"

namespace Geartide {

class DateTimeExtensions {
public:
    DateTimeExtensions() = delete;

    // The moment minus its millisecond component; the kind and the ticks below a millisecond stay.
    static Engine::DateTime TrimMilliseconds(Engine::DateTime moment);
};

}  // namespace Geartide
