#pragma once

namespace Brannock::UI {

// Marks the one component of an element template that the recycler keys the template by (its
// exact type).
class IRecyclable {
public:
    virtual ~IRecyclable() = default;
};

}  // namespace Brannock::UI
