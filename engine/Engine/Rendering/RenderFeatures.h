#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The render pipeline's features that can be switched at run time (screen grab, blurs), by the
// name of their feature object. Headless, only whether each is on is kept, for one host's run;
// every feature starts off.
class RenderFeatures {
public:
    RenderFeatures() = delete;

    static bool IsEnabled(std::string_view feature);
    static void SetEnabled(const std::string& feature, bool enabled);
};

}  // namespace Engine
