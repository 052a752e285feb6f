#pragma once

namespace Brannock::UI {

// A drop container: told while a drag element is over it.
class IDragItemHoverable {
public:
    virtual ~IDragItemHoverable() = default;
    virtual void OnHoverEnter() = 0;
    virtual void OnHoverOver() = 0;
    virtual void OnHoverExit() = 0;
};

}  // namespace Brannock::UI
