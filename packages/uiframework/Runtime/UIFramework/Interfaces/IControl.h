#pragma once

namespace Brannock::UI {

// Marks a script component that receives UI input. A control is enabled when that component is.
class IControl {
public:
    virtual ~IControl() = default;
};

}  // namespace Brannock::UI
