#pragma once

#include "UIFramework/Control/Container/DragNDrop/IDragItemHoverable.h"

namespace Brannock::UI {

// A container that takes a dropped element; asked by the element's OnDroppedOver.
template <class T>
class IDropContainer : public virtual IDragItemHoverable {
public:
    virtual bool Adopt(T& dragElement) = 0;
};

}  // namespace Brannock::UI
