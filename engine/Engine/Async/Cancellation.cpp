/*
 * Carries a cancel request from a source to the callbacks registered on its tokens. Source and
 * tokens share one CancellationState; a linked source registers on its parents a callback that
 * cancels its own state, and Dispose runs the stored unlinking steps once.
 */
#include "Engine/Async/Cancellation.h"

#include "Engine/Async/TaskScheduler.h"
#include "Engine/Core/BlockPool.h"
#include "Engine/Core/Debug.h"

namespace Engine {
namespace detail {

void CancellationState::Cancel() {
    if (cancelled) return;
    // Set before the callbacks run, so a nested Cancel returns at once and a nested Register runs
    // its function directly. The list is then moved out so that callbacks may change the vector
    // without upsetting the loop.
    cancelled = true;
    auto list = std::move(callbacks);
    callbacks.clear();
    for (auto& c : list) {
        try {
            c.fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

int CancellationState::Add(std::function<void()> fn) {
    int id = nextId++;
    callbacks.push_back({id, std::move(fn)});
    return id;
}

void CancellationState::Remove(int id) {
    std::erase_if(callbacks, [id](const Callback& c) { return c.id == id; });
}

}  // namespace detail

CancellationTokenRegistration CancellationToken::Register(std::function<void()> fn) const {
    if (!_state) return {};
    if (_state->cancelled) {
        fn();
        return {};
    }
    int id = _state->Add(std::move(fn));
    return CancellationTokenRegistration(_state, id);
}

// From the block pool: sources are made per wait in places (a pause, a timeout).
CancellationTokenSource::CancellationTokenSource()
    : _state(std::allocate_shared<detail::CancellationState>(PoolAllocator<detail::CancellationState>{})) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    // Weak, so that a parent's callback list doesn't keep the linked state alive.
    std::weak_ptr<detail::CancellationState> weak = source._state;
    for (auto& t : tokens) {
        // Registering on a parent that is already cancelled cancels this source on the spot, so
        // the remaining parents needn't be linked.
        if (source._state->cancelled) break;
        auto reg = t.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        });
        source._state->onDispose.push_back([reg]() mutable { reg.Dispose(); });
    }
    return source;
}

void CancellationTokenSource::CancelAfter(double seconds) {
    std::weak_ptr<detail::CancellationState> weak = _state;
    TaskScheduler::CancelAfterUtc(weak, seconds);
}

void CancellationTokenSource::Dispose() {
    if (_state->disposed) return;
    _state->disposed = true;
    auto list = std::move(_state->onDispose);
    for (auto& f : list) f();
}

}  // namespace Engine
