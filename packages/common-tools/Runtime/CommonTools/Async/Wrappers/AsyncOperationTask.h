#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "../Awaiters/IAwaitable.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Event.h"

namespace Vantor::Common::Async::Wrappers {

// An engine operation that raises its `completed` event once it has finished.
template <class TOperation>
concept EngineOperation = requires(TOperation& operation) {
    { operation.completed.Subscribe([](auto&&...) {}) } -> std::convertible_to<Engine::Subscription>;
};

// Makes an engine operation awaitable: each GetAwaiter starts a task that checks once a frame
// whether the operation has reported completion, then turns it into the value with GetResult.
// Failures of GetResult are logged by the awaiter and give the default value.
// Create instances with std::make_shared: a pending wait keeps its wrapper alive.
template <class TOperation, class TOperationResult>
    requires EngineOperation<TOperation>
class AsyncOperationTask : public Awaiters::IAwaitable<TOperationResult>,
                           public std::enable_shared_from_this<AsyncOperationTask<TOperation, TOperationResult>> {
public:
    explicit AsyncOperationTask(std::shared_ptr<TOperation> operation)
        : _operation(std::move(operation)), _completed(std::make_shared<bool>(false)) {
        if (!_operation) throw std::invalid_argument("AsyncOperationTask needs an operation.");
        _subscription = _operation->completed.Subscribe([completed = _completed](auto&&...) { *completed = true; });
    }

    Awaiters::AsyncAwaiter<TOperationResult> GetAwaiter() const override {
        return Awaiters::AsyncAwaiter<TOperationResult>(Poll(this->shared_from_this()));
    }

protected:
    virtual TOperationResult GetResult(TOperation& operation) const = 0;

private:
    static Engine::Task<TOperationResult> Poll(std::shared_ptr<const AsyncOperationTask> self) {
        while (!*self->_completed) co_await Engine::Tasks::Yield();
        co_return self->GetResult(*self->_operation);
    }

    std::shared_ptr<TOperation> _operation;
    std::shared_ptr<bool> _completed;
    Engine::ScopedSubscription _subscription;
};

}  // namespace Vantor::Common::Async::Wrappers
