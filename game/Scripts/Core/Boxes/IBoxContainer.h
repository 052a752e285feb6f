#pragma once

#include <string>

namespace Geartide {

class ICarActor;

// A repair bay as the clients queue reserves and watches it.
class IBoxContainer {
public:
    virtual ~IBoxContainer() = default;

    // The id of the bay (its body's id); clients hold it while they have the bay.
    virtual const std::string& BoxId() const = 0;
    // The car parked in the bay, or null.
    virtual ICarActor* Car() const = 0;
};

}  // namespace Geartide
