#include "UIFlow/Transition/TransitionProcess.h"

#include <utility>

#include "Engine/Async/Tasks.h"

namespace Brannock::UIFlow {

TransitionProcess::TransitionProcess(Hook onInit, Hook onStart, Hook onRelease, int initialCount)
    : AsyncSemaphore(initialCount),
      _onInit(std::move(onInit)),
      _onStart(std::move(onStart)),
      _onRelease(std::move(onRelease)) {}

TransitionProcess::~TransitionProcess() = default;

Engine::Task<void> TransitionProcess::RunHook(Hook hook) {
    if (hook) co_await hook();
}

TransitionProcess::Handle TransitionProcess::MakeHandle() {
    std::weak_ptr<bool> alive = _alive;
    return Handle([this, alive] {
        if (alive.expired()) return;
        Release();
        // Nobody awaits the end of a transition; a failing release hook is logged.
        RunHook(_onRelease).Forget();
    });
}

Engine::Task<TransitionProcess::Handle> TransitionProcess::WaitForFree() {
    co_await RunHook(_onInit);
    auto slot = WaitAsync();
    const bool queued = !slot.IsCompleted();
    co_await slot;
    // From here on every way out gives the slot back.
    Handle handle = MakeHandle();
    // The semaphore resumes its next waiter inside the previous holder's release; waiting for the
    // next pass lets that release finish (and its hook run) before this transition starts.
    if (queued) co_await Engine::Tasks::Yield();
    co_await RunHook(_onStart);
    co_return std::move(handle);
}

}  // namespace Brannock::UIFlow
