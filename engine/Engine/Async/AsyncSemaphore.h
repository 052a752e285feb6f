#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"

namespace Engine {

// A counting semaphore whose waiters are served first come, first served.
class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int initialCount, int maxCount = INT32_MAX);
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
    ~AsyncSemaphore();

    int CurrentCount() const { return _count; }
    std::size_t WaitingCount() const { return _waiters.size(); }

    // Takes a slot; completes at once when one is free and nobody waits before us.
    Task<void> WaitAsync(CancellationToken token = {});
    // Takes a slot only when one is free now.
    bool TryWait();
    // Frees slots; the first waiters get them, resumed inline. Throws when above the maximum.
    void Release(int count = 1);

private:
    struct Waiter {
        TaskCompletionSource<void> source;
        CancellationTokenRegistration registration;
        bool done = false;
    };
    int _count;
    int _max;
    std::deque<std::shared_ptr<Waiter>> _waiters;
};

}  // namespace Engine
