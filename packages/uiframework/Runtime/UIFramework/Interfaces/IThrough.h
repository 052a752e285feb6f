#pragma once

namespace Brannock::UI {

// Lets the UI raycast go on to the hits behind the one that carries it (not a control itself).
class IThrough {
public:
    virtual ~IThrough() = default;
};

}  // namespace Brannock::UI
