#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "../Awaiters/IAwaitable.h"

namespace Vantor::Common::Async::Barriers {

// A gate that can be awaited until it opens. It does not count: one Unlock opens it however
// often it was locked. Lock and Unlock may come from any thread; awaiting checks once a frame.
class AsyncBarrier : public Awaiters::IAwaitable<> {
public:
    AsyncBarrier();
    AsyncBarrier(const AsyncBarrier&) = delete;
    AsyncBarrier& operator=(const AsyncBarrier&) = delete;

    bool IsLocked() const { return _state->isLocked.load(); }
    void Lock();
    void Unlock();

    // Completes at once when open, else on the first check after Unlock.
    Awaiters::AsyncAwaiter<> GetAwaiter() const override;

private:
    // Shared with pending awaiters, so a wait outliving the barrier reads valid memory.
    struct State {
        std::mutex lock;
        std::atomic<bool> isLocked{false};
    };
    std::shared_ptr<State> _state;
};

}  // namespace Vantor::Common::Async::Barriers
