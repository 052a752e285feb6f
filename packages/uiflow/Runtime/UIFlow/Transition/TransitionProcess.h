#pragma once

#include <functional>
#include <memory>

#include "Engine/Async/AsyncSemaphore.h"
#include "Engine/Async/Task.h"
#include "EngineExtensions/Semaphore/SemaphoreExtensions.h"

namespace Brannock::UIFlow {

// A window manager's lock: a semaphore whose slot is handed out as a disposable handle, wrapped in
// the manager's hooks for a transition being requested, started and ended. Main thread only.
class TransitionProcess : public Engine::AsyncSemaphore {
public:
    using Hook = std::function<Engine::Task<void>()>;
    using Handle = SemaphoreExtensions::DisposableSource;

    // An empty hook does nothing.
    TransitionProcess(Hook onInit, Hook onStart, Hook onRelease, int initialCount);
    ~TransitionProcess();

    // Runs the init hook, queues for the slot (first come, first served), runs the start hook and
    // answers the handle; disposing it ends the transition, a second dispose does nothing.
    // A transition that had to queue resumes in a later pass of the frame loop, after the release
    // hook of the one before it. A failing start hook gives the slot back before the task fails.
    Engine::Task<Handle> WaitForFree();

private:
    static Engine::Task<void> RunHook(Hook hook);
    Handle MakeHandle();

    Hook _onInit;
    Hook _onStart;
    Hook _onRelease;
    // Handles can outlive the lock when the host tears abandoned transitions down.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Brannock::UIFlow
