#pragma once

#include <cstdint>

namespace Engine {
class Transform;
}

namespace Brannock::UI {

class RectMaskUtilities {
public:
    RectMaskUtilities() = delete;

    // The node of the nearest RectScaler on the node's object or above it; null when there is none.
    static Engine::Transform* FindRootRectScaler(Engine::Transform* node);
    // How many enabled rectangle masks lie above the node, walking up until stopAfter (whose own
    // mask counts) or the root (stopAfter null). The node's own mask does not count.
    static int32_t GetStencilDepth(Engine::Transform* node, Engine::Transform* stopAfter);
};

}  // namespace Brannock::UI
