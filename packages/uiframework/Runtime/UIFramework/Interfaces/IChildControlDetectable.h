#pragma once

#include "UIFramework/Interfaces/IControl.h"

namespace Brannock::UI {

// Also takes the touches that go down on controls below it in the node hierarchy.
class IChildControlDetectable : public virtual IControl {};

}  // namespace Brannock::UI
