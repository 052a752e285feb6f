// Feeds arbitrary bytes to the input-script reader: it either refuses them with std::runtime_error
// or gives steps whose numbers are in range and whose times never decrease.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Engine/Input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        auto script = Engine::InputScript::Parse(in, "fuzz");
        double last = 0;
        for (const auto& step : script.Steps()) {
            if (!(step.time >= last) || !std::isfinite(step.time)) std::abort();
            if (std::fabs(step.value.x) > Engine::InputScript::MaxCoordinate ||
                std::fabs(step.value.y) > Engine::InputScript::MaxCoordinate)
                std::abort();
            last = step.time;
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
