#pragma once

#include <string>

namespace Geartide {

// The body of a repair bay, as found on the objects a client touches on its way back to the car.
class IBoxActor {
public:
    virtual ~IBoxActor() = default;

    // The id of the bay the body belongs to.
    virtual const std::string& ID() const = 0;
};

}  // namespace Geartide
