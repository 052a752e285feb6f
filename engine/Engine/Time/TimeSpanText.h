#pragma once

#include <string>

#include "Engine/Time/DateTime.h"

namespace Engine {

// Span texts in the platform's formats, invariant culture.
class TimeSpanText {
public:
    TimeSpanText() = delete;

    // The constant form: [-][d.]hh:mm:ss[.fffffff] (days only when not zero, the seven fraction
    // digits only when the span has a part below one second).
    static std::string Constant(TimeSpan span);
};

}  // namespace Engine
