/*
 * Hands out a limited number of slots and queues the waits that find none. WaitAsync tries TryWait
 * first and otherwise parks a Waiter, which leaves the queue either through Release or through its
 * token's callback. Both paths set the done flag, and the callback checks it so as not to finish a
 * waiter twice.
 */
#include "Engine/Async/AsyncSemaphore.h"

#include <stdexcept>

namespace Engine {

AsyncSemaphore::AsyncSemaphore(int initialCount, int maxCount) : _count(initialCount), _max(maxCount) {
    if (initialCount < 0 || maxCount <= 0 || initialCount > maxCount)
        throw std::invalid_argument("The semaphore's counts are out of range.");
}

AsyncSemaphore::~AsyncSemaphore() {
    // Waiters keep waiting (nobody can release them now), but their tokens must not call back into us.
    for (auto& w : _waiters) w->registration.Dispose();
}

bool AsyncSemaphore::TryWait() {
    if (_count > 0 && _waiters.empty()) {
        --_count;
        return true;
    }
    return false;
}

Task<void> AsyncSemaphore::WaitAsync(CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
    if (TryWait()) return {};
    auto waiter = std::make_shared<Waiter>();
    auto task = waiter->source.Task();
    if (token.CanBeCanceled()) {
        std::weak_ptr<Waiter> weak = waiter;
        waiter->registration = token.Register([this, weak] {
            auto w = weak.lock();
            if (!w || w->done) return;
            w->done = true;
            std::erase(_waiters, w);
            w->source.TrySetCanceled();
        });
    }
    _waiters.push_back(std::move(waiter));
    return task;
}

void AsyncSemaphore::Release(int count) {
    if (count < 1) throw std::invalid_argument("Release needs a positive count.");
    // Widened so the sum can't overflow int, and checked before the loop so a refused call changes
    // nothing: with a count of 1 and a maximum of 2, releasing 2 throws.
    if (static_cast<long long>(_count) + count > _max) throw std::logic_error("The semaphore was released too many times.");
    for (int i = 0; i < count; ++i) {
        if (_waiters.empty()) {
            ++_count;
            continue;
        }
        auto w = std::move(_waiters.front());
        _waiters.pop_front();
        // Dequeued and marked done before the result is set, because resumed code runs inline and
        // may call back into this semaphore.
        w->done = true;
        w->registration.Dispose();
        w->source.TrySetResult();
    }
}

}  // namespace Engine
