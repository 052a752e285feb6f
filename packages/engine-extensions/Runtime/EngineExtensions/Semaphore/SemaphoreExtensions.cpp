/*
 * Turns a semaphore slot into a movable handle that releases it once. WaitAsyncModal builds the
 * handle only after the wait has succeeded; Dispose, move assignment and the destructor all go
 * through the same emptying of the stored action.
 */
#include "EngineExtensions/Semaphore/SemaphoreExtensions.h"

#include <utility>

#include "Engine/Core/Debug.h"

namespace Brannock {

Engine::Task<SemaphoreExtensions::DisposableSource> SemaphoreExtensions::WaitAsyncModal(
    Engine::AsyncSemaphore& semaphore) {
    co_await semaphore.WaitAsync();
    co_return DisposableSource([semaphore = &semaphore] { semaphore->Release(); });
}

// The exchange empties the source explicitly, since a moved-from std::function is left in an
// unspecified state and might still release the slot.
SemaphoreExtensions::DisposableSource::DisposableSource(DisposableSource&& other) noexcept
    : _disposeAction(std::exchange(other._disposeAction, nullptr)) {}

SemaphoreExtensions::DisposableSource& SemaphoreExtensions::DisposableSource::operator=(
    DisposableSource&& other) noexcept {
    // Without this check a self-move would run the action the handle is meant to keep.
    if (this != &other) {
        DisposeLogged();
        _disposeAction = std::exchange(other._disposeAction, nullptr);
    }
    return *this;
}

SemaphoreExtensions::DisposableSource::~DisposableSource() { DisposeLogged(); }

void SemaphoreExtensions::DisposableSource::Dispose() {
    // Taken out before it runs: a second call, even from inside the action, finds nothing to do.
    auto action = std::exchange(_disposeAction, nullptr);
    if (action) action();
}

void SemaphoreExtensions::DisposableSource::DisposeLogged() noexcept {
    try {
        Dispose();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

}  // namespace Brannock
