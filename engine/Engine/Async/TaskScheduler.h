#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"

namespace Engine {

// The frame waits of the running host: entries are checked once per frame in the Tasks phase
// (and end-of-frame entries at the end of the frame). An entry added while the list is being
// checked is first checked in the next pass.
class TaskScheduler {
public:
    enum class Stage { Frame, EndOfFrame };

    // A task's wait.
    struct Entry {
        Stage stage = Stage::Frame;
        std::function<bool()> ready;  // true: complete now; may throw to fault the wait
        std::shared_ptr<detail::TaskState<void>> task;
        CancellationTokenRegistration registration;
        bool done = false;

        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        // The token's callback holds this entry by address: it goes with it.
        ~Entry() { registration.Dispose(); }
        void Complete();
        void Fail(std::exception_ptr error);
    };

    TaskScheduler();
    ~TaskScheduler();

    // The scheduler of the running host; throws std::logic_error when no host runs.
    static TaskScheduler& Current();
    // The running host's scheduler; null when none runs.
    static TaskScheduler* CurrentOrNull();

    // Adds a wait; a cancelled token completes it at once as cancelled.
    Task<void> Schedule(Stage stage, std::function<bool()> ready, CancellationToken token);
    // Adds a routine's wait, in the same order as the tasks' waits: the run resumes when the wake
    // is due, unless it has ended or moved on to another wait (its wait count changed) by then.
    void ScheduleRoutine(std::weak_ptr<detail::RoutineState> run, std::uint32_t wait, const detail::RoutineWake& wake);

    void RunFrame();
    void RunEndOfFrame();

    std::size_t PendingCount() const;

    // Cancelled when the host stops.
    CancellationToken ApplicationExitToken() const { return _exit.Token(); }

    // Cancels the application-exit token and frees every abandoned coroutine frame.
    void DestroyAll();

    static void CancelAfterUtc(std::weak_ptr<detail::CancellationState> state, double seconds);

private:
    // One wait of a list: a task's entry, or else a routine's run.
    struct Wait {
        std::shared_ptr<Entry> task;
        std::weak_ptr<detail::RoutineState> run;
        std::uint32_t runWait = 0;
        detail::RoutineWake wake;

        bool Done() const;
    };

    void Run(std::vector<Wait>& list, std::vector<Wait>& spare);

    std::vector<Wait> _entries;
    std::vector<Wait> _endOfFrame;
    // One spare buffer per list: shared, the buffers would go round between the two lists and
    // grow whenever a small one came to the longer list.
    std::vector<Wait> _spareEntries;
    std::vector<Wait> _spareEndOfFrame;
    CancellationTokenSource _exit;
};

}  // namespace Engine
