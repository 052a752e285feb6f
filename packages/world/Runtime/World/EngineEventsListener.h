#pragma once

#include "Engine/Event.h"

namespace Brannock {

// Turns the engine's fixed-step, frame and late-frame callbacks into three static events.
class EngineEventsListener {
public:
    static inline Engine::Event<> ApplicationFixedUpdate;
    static inline Engine::Event<> ApplicationUpdate;
    static inline Engine::Event<> ApplicationLateUpdate;
};

}  // namespace Brannock
