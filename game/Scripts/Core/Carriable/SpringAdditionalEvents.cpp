/*
 * Holds two program-wide events, each created on first use and shared by all callers.
 */
#include "Scripts/Core/Carriable/SpringAdditionalEvents.h"

namespace Geartide {

Engine::Event<>& SpringAdditionalEvents::NeedToBringEngine() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<>& SpringAdditionalEvents::EngineBrought() {
    static Engine::Event<> event;
    return event;
}

}  // namespace Geartide
