#pragma once

#include <functional>

#include "Engine/Core/Run.h"

namespace Engine {

// Nothing is drawn headless, but a frame would be drawn after its late-frame callbacks. Work that
// must see the frame's final state just before that (screen-size checks, UI layout) runs here: at
// the end of the LateUpdate phase, after the late-frame callbacks and the other late runners.
class Rendering {
public:
    Rendering() = delete;

    static constexpr int BeforeRenderOrder = 1 << 20;

    // Runs fn once per frame before the frame would be drawn, until the runner is removed.
    static IRun::RunnerId AddBeforeRender(IRun& host, std::function<void()> fn) {
        return host.AddRunner(FramePhase::LateUpdate, std::move(fn), BeforeRenderOrder);
    }
};

}  // namespace Engine
