#pragma once

namespace Brannock::UI {

// The component whose node ends a walk up the rect masks: the layer's rect scaler. The masks
// count their stencil depth up to it.
class IRectRoot {
public:
    virtual ~IRectRoot() = default;
};

}  // namespace Brannock::UI
