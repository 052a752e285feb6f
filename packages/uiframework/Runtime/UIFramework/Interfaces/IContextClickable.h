#pragma once

#include "UIFramework/Interfaces/IControl.h"

namespace Brannock::UI {

// A context click; the input loop never calls it.
class IContextClickable : public virtual IControl {
public:
    virtual void OnContextClick() = 0;
};

}  // namespace Brannock::UI
