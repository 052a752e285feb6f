#pragma once

#include "Engine/Core/Event.h"

namespace Geartide {

// The class-wide announcements of the absorber request driver, here so that the car-part shelf
// below it can call for attention: the first car waiting for an absorber, and the last one served.
class SpringAdditionalEvents {
public:
    static Engine::Event<>& NeedToBringEngine();
    static Engine::Event<>& EngineBrought();

protected:
    SpringAdditionalEvents() = default;
};

}  // namespace Geartide
