#pragma once

#include <string>

#include "World/IActor.h"

namespace Geartide {

// A floor marker as the marker system lists it.
class IMarker : public virtual Brannock::IActor {
public:
    virtual const std::string& Id() const = 0;
    virtual bool IsShown() const = 0;
};

}  // namespace Geartide
