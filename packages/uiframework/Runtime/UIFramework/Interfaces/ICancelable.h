#pragma once

#include "UIFramework/Interfaces/IControl.h"

namespace Brannock::UI {

// Told when the touch that reached it is cancelled.
class ICancelable : public virtual IControl {
public:
    virtual void OnCancel() = 0;
};

}  // namespace Brannock::UI
