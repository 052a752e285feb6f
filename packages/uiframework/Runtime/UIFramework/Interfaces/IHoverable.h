#pragma once

#include <glm/vec2.hpp>

#include "UIFramework/Interfaces/IControl.h"

namespace Brannock::UI {

// Under the mouse; positions are the pointer's world x and y.
class IHoverable : public virtual IControl {
public:
    virtual void OnHoverEnter(const glm::vec2& position) = 0;
    virtual void OnHoverOver(const glm::vec2& position) = 0;
    virtual void OnHoverExit() = 0;
};

}  // namespace Brannock::UI
