#pragma once

#include "Engine/Core/Event.h"

namespace Geartide {

class BaseCoreController;

// The entry through which the boot pages start the core and the rest of the game reaches it.
class WorldManager {
public:
    WorldManager() = delete;

    // Raised with a new controller before its preload; its world holds no system yet.
    static inline Engine::Event<BaseCoreController*> RunnerCreated;
    // Raised once the preload is done, before the core starts.
    static inline Engine::Event<BaseCoreController*> RunnerInited;

    // The running core: set by Run, never cleared; null before the first Run of this host.
    static BaseCoreController* CoreController();

    // Builds a new core and makes it the current one, behind an input blocker, without waiting.
    // The core it replaces is unloaded first (BaseCoreController::Unload), so two worlds never tick
    // at once; when that one was still preloading, its preload ends as cancelled. A failed preload
    // is logged and reported as a failed start-up (Application); RunnerInited is not raised then
    // and the core does not start.
    static void Run();
};

}  // namespace Geartide
