#pragma once

#include "UIFramework/Interfaces/IControl.h"

namespace Brannock::UI {

// Ends the search for enclosing child-detectable controls at this control.
class IParentControlDetectionBlocker : public virtual IControl {};

}  // namespace Brannock::UI
