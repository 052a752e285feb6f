#pragma once

#include "UIFramework/Interfaces/IControl.h"

namespace Brannock::UI {

// Clicked when a touch ends over it without it having moved.
class IClickable : public virtual IControl {
public:
    virtual void OnClick() = 0;
};

}  // namespace Brannock::UI
