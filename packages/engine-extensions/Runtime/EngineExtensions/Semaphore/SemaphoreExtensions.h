#pragma once

#include <functional>

#include "Engine/Async/AsyncSemaphore.h"
#include "Engine/Async/Task.h"

namespace Brannock {

class SemaphoreExtensions {
public:
    class DisposableSource;

    SemaphoreExtensions() = delete;

    // Waits for a slot of the semaphore (first come, first served) and hands it out as a
    // DisposableSource that gives it back. The semaphore must outlive the handle. A failed wait
    // fails the task and holds no slot.
    static Engine::Task<DisposableSource> WaitAsyncModal(Engine::AsyncSemaphore& semaphore);
};

// Runs its action when disposed, once: a second Dispose does nothing. Destroying an undisposed
// source disposes it, so the end of a scope gives back what it holds; moving hands the action on.
class SemaphoreExtensions::DisposableSource {
public:
    DisposableSource() = default;
    explicit DisposableSource(std::function<void()> disposeAction) : _disposeAction(std::move(disposeAction)) {}
    DisposableSource(const DisposableSource&) = delete;
    DisposableSource& operator=(const DisposableSource&) = delete;
    DisposableSource(DisposableSource&& other) noexcept;
    // Disposes what this one held before taking over the other's action.
    DisposableSource& operator=(DisposableSource&& other) noexcept;
    // An error of the action at destruction is logged (a destructor cannot pass it on).
    ~DisposableSource();

    // The first call runs the action and passes on its error; later calls do nothing.
    void Dispose();
    bool IsDisposed() const { return !_disposeAction; }

private:
    void DisposeLogged() noexcept;

    std::function<void()> _disposeAction;
};

}  // namespace Brannock
