#pragma once

// The inner workings of Engine::Task, which Task.h includes at its end.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/GuardedCall.h"

namespace Engine {
namespace detail {

// Every live coroutine frame, so that the host can free the ones abandoned when it stops.
struct FrameNode {
    FrameNode* prev = nullptr;
    FrameNode* next = nullptr;
    std::coroutine_handle<> handle;
};

class FrameRegistry {
public:
    static void Link(FrameNode* n);
    static void Unlink(FrameNode* n);
    // Destroys every suspended frame; completions during the teardown resume nobody.
    static void DestroyAll();
    static bool TearingDown();
    static std::size_t LiveCount();
    // Moves on at each teardown: a continuation added before it belongs to a frame (or a run)
    // that is gone, and is never called.
    static std::uint64_t Epoch();
};

struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool forgotten = false;
    struct Continuation {
        std::function<void()> fn;
        std::uint64_t epoch;
    };
    std::vector<Continuation> continuations;

    bool IsDone() const { return status != TaskStatus::Pending; }

    void AddContinuation(std::function<void()> fn) {
        if (IsDone()) {
            fn();
            return;
        }
        continuations.push_back({std::move(fn), FrameRegistry::Epoch()});
    }

    // Resumes the awaiters inline, in the order they began to await. One that throws is logged
    // and the others still resume.
    void Finish(TaskStatus s) {
        status = s;
        if (forgotten && s == TaskStatus::Faulted) ReportUnobserved(error);
        auto list = std::move(continuations);
        continuations.clear();
        if (FrameRegistry::TearingDown()) return;
        const std::uint64_t epoch = FrameRegistry::Epoch();
        for (auto& c : list)
            if (c.epoch == epoch) GuardedCall(c.fn);
    }

    void FinishWithException(std::exception_ptr e) {
        error = e;
        TaskStatus s = TaskStatus::Faulted;
        try {
            std::rethrow_exception(e);
        } catch (const OperationCanceledException&) {
            s = TaskStatus::Canceled;
        } catch (...) {
        }
        Finish(s);
    }

    void RethrowIfFailed() const {
        if (error) std::rethrow_exception(error);
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    FrameNode node;

    PromiseBase() = default;
    ~PromiseBase() { FrameRegistry::Unlink(&node); }

    void LinkFrame(std::coroutine_handle<> handle) {
        node.handle = handle;
        FrameRegistry::Link(&node);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // Free the frame first (its locals are already gone), then resume the awaiters.
            auto s = std::move(h.promise().state);
            h.destroy();
            if (s->error) {
                s->FinishWithException(s->error);
            } else {
                s->Finish(TaskStatus::Succeeded);
            }
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

}  // namespace detail

// ---- Task<void> ----

struct Task<void>::promise_type : detail::PromiseBase<void> {
    Task get_return_object() {
        LinkFrame(std::coroutine_handle<promise_type>::from_promise(*this));
        return Task(state);
    }
    void return_void() {}
};

struct Task<void>::Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->IsDone(); }
    void await_suspend(std::coroutine_handle<> h) {
        state->AddContinuation([h] { h.resume(); });
    }
    void await_resume() { state->RethrowIfFailed(); }
};

inline Task<void> Task<void>::FromException(std::exception_ptr e) {
    auto s = std::make_shared<State>();
    s->FinishWithException(e);
    return Task(std::move(s));
}

inline TaskStatus Task<void>::Status() const { return _state->status; }
inline bool Task<void>::IsCompleted() const { return _state->IsDone(); }
inline std::exception_ptr Task<void>::Exception() const { return _state->error; }

inline void Task<void>::Result() const {
    if (!_state->IsDone()) throw std::logic_error("The task has not completed yet.");
    _state->RethrowIfFailed();
}

inline void Task<void>::Then(std::function<void()> fn) const { _state->AddContinuation(std::move(fn)); }

inline void Task<void>::Forget() const {
    _state->forgotten = true;
    if (_state->status == TaskStatus::Faulted) detail::ReportUnobserved(_state->error);
}

inline Task<void>::Awaiter Task<void>::operator co_await() const { return Awaiter{_state}; }

inline std::shared_ptr<Task<void>::State> Task<void>::CompletedState() {
    auto s = std::make_shared<State>();
    s->status = TaskStatus::Succeeded;
    return s;
}

}  // namespace Engine
