#pragma once

#include <functional>

#include "Engine/Async/Task.h"

namespace Brannock::UIFlow {

// The asynchronous twin of SemaphoreExtensions::DisposableSource: DisposeAsync runs the action and
// awaits it. Like its twin it runs the action once; later calls complete at once.
class AsyncDisposableSource {
public:
    using DisposeAction = std::function<Engine::Task<void>()>;

    explicit AsyncDisposableSource(DisposeAction disposeAction);
    AsyncDisposableSource(const AsyncDisposableSource&) = delete;
    AsyncDisposableSource& operator=(const AsyncDisposableSource&) = delete;
    AsyncDisposableSource(AsyncDisposableSource&&) noexcept = default;
    AsyncDisposableSource& operator=(AsyncDisposableSource&&) noexcept = default;

    Engine::Task<void> DisposeAsync();
    bool IsDisposed() const { return !_disposeAction; }

private:
    DisposeAction _disposeAction;
};

}  // namespace Brannock::UIFlow
