#pragma once

#include "UIFramework/Control/Container/DragNDrop/IDragItemHoverable.h"

namespace Brannock::UI {

// A container that takes the data of a dropped element; asked by the element's OnDroppedOver.
template <class T>
class IDataDropContainer : public virtual IDragItemHoverable {
public:
    virtual bool Adopt(const T& data) = 0;
};

}  // namespace Brannock::UI
