#pragma once

#include <glm/vec2.hpp>

#include "UIFramework/Interfaces/IControl.h"

namespace Brannock::UI {

// Told the mouse wheel's movement on every mouse frame it is under the pointer.
class IScrollable : public virtual IControl {
public:
    virtual void OnScroll(const glm::vec2& scrollDelta) = 0;
};

}  // namespace Brannock::UI
