#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"

namespace Engine {

// The frame waits of the running host: entries are checked once per frame in the Tasks phase
// (and end-of-frame entries at the end of the frame). An entry added while the list is being
// checked is first checked in the next pass.
class TaskScheduler {
public:
    enum class Stage { Frame, EndOfFrame };

    struct Entry {
        Stage stage = Stage::Frame;
        std::function<bool()> ready;  // true: complete now; may throw to fault the wait
        TaskCompletionSource<void> source;
        CancellationTokenRegistration registration;
        bool done = false;
    };

    TaskScheduler();
    ~TaskScheduler();

    // The scheduler of the running host; throws std::logic_error when no host runs.
    static TaskScheduler& Current();
    // The running host's scheduler; null when none runs.
    static TaskScheduler* CurrentOrNull();

    // Adds a wait; a cancelled token completes it at once as cancelled.
    Task<void> Schedule(Stage stage, std::function<bool()> ready, CancellationToken token);

    void RunFrame();
    void RunEndOfFrame();

    std::size_t PendingCount() const;

    // Cancelled when the host stops.
    CancellationToken ApplicationExitToken() const { return _exit.Token(); }

    // Cancels the application-exit token and frees every abandoned coroutine frame.
    void DestroyAll();

    static void CancelAfterUtc(std::weak_ptr<detail::CancellationState> state, double seconds);

private:
    void Run(std::vector<std::shared_ptr<Entry>>& list);

    std::vector<std::shared_ptr<Entry>> _entries;
    std::vector<std::shared_ptr<Entry>> _endOfFrame;
    std::vector<std::shared_ptr<Entry>> _spare;
    CancellationTokenSource _exit;
};

}  // namespace Engine
