#pragma once

namespace Engine {

// The render pipeline's features that can be switched at run time (screen grab, blurs), by their
// number in the pipeline asset. Headless, only whether each is on is kept, for one host's run;
// every feature starts off.
class RenderFeatures {
public:
    RenderFeatures() = delete;

    static bool IsEnabled(int feature);
    static void SetEnabled(int feature, bool enabled);
};

}  // namespace Engine
