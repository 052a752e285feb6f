/*
 * Opens and closes a gate through a flag in shared state, which awaiters poll until it is clear.
 */
#include "AsyncBarrier.h"

namespace Vantor::Common::Async::Barriers {

AsyncBarrier::AsyncBarrier() : _state(std::make_shared<State>()) {}

void AsyncBarrier::Lock() {
    std::lock_guard<std::mutex> guard(_state->lock);
    _state->isLocked = true;
}

void AsyncBarrier::Unlock() {
    std::lock_guard<std::mutex> guard(_state->lock);
    _state->isLocked = false;
}

Awaiters::AsyncAwaiter<> AsyncBarrier::GetAwaiter() const {
    // Captures the shared state instead of this, and reads the atomic flag without taking the
    // mutex.
    return Awaiters::AsyncAwaiter<>(std::function<bool()>([state = _state] { return state->isLocked.load(); }));
}

}  // namespace Vantor::Common::Async::Barriers
