#pragma once

#include <cstdint>
#include <memory>

#include "UIFlow/Contexts/IContextWithResult.h"

namespace Geartide {

class BoxContainerActor;

// The design-choice popup as a bay's upgrade opens it: its context answers the look index taken
// once it has closed. Without one registered there is no choice to make and the bay takes look 0.
class IDesignChoice {
public:
    virtual ~IDesignChoice() = default;
    virtual std::shared_ptr<Brannock::UIFlow::IContextWithResult<int32_t>> Open(BoxContainerActor& bay) = 0;
};

}  // namespace Geartide
