/*
 * Polls the waits of tasks and routines once per pass and tracks live task coroutine frames so
 * that teardown can free them. Schedule and ScheduleRoutine append to one of two lists; RunFrame
 * and RunEndOfFrame pass theirs to Run, which completes tasks and resumes routines inline, so
 * awaiting code runs inside the pass and may add waits. Teardown cancels the exit token, drops the
 * lists and then destroys the frames. No locks are taken, so callers must stay on one thread.
 */
#include "Engine/Async/TaskScheduler.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/BlockPool.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GuardedCall.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace detail {
namespace {
FrameNode* g_head = nullptr;
std::size_t g_live = 0;
bool g_tearingDown = false;
std::uint64_t g_epoch = 0;
std::function<void(std::exception_ptr)> g_unobserved;
}  // namespace

void FrameRegistry::Link(FrameNode* n) {
    n->prev = nullptr;
    n->next = g_head;
    if (g_head) g_head->prev = n;
    g_head = n;
    ++g_live;
}

void FrameRegistry::Unlink(FrameNode* n) {
    // The handle doubles as the linked flag: the promise destructor calls this even for a node
    // that was never linked, and g_live would then wrap below zero.
    if (!n->handle) return;
    if (n->prev) n->prev->next = n->next;
    if (n->next) n->next->prev = n->prev;
    if (g_head == n) g_head = n->next;
    n->prev = n->next = nullptr;
    n->handle = {};
    --g_live;
}

void FrameRegistry::DestroyAll() {
    bool outer = !g_tearingDown;
    g_tearingDown = true;
    // Starts from the head each time, because destroying one frame can run destructors that link
    // or unlink others.
    while (g_head) {
        auto h = g_head->handle;
        h.destroy();  // the promise unlinks itself
    }
    // A nested call leaves the flag to the outermost one. The epoch moves after the loop, so
    // continuations added by destructors during the teardown go stale too.
    if (outer) {
        g_tearingDown = false;
        ++g_epoch;
    }
}

bool FrameRegistry::TearingDown() { return g_tearingDown; }
std::size_t FrameRegistry::LiveCount() { return g_live; }
std::uint64_t FrameRegistry::Epoch() { return g_epoch; }

void ReportUnobserved(std::exception_ptr e) {
    if (!e) return;
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
        return;  // a cancelled fire-and-forget task is not a failure
    } catch (...) {
    }
    if (g_unobserved) {
        g_unobserved(e);
    } else {
        Debug::LogException(e);
    }
}

// An empty handler restores logging through Debug::LogException.
void SetUnobservedHandler(std::function<void(std::exception_ptr)> handler) { g_unobserved = std::move(handler); }

}  // namespace detail

namespace {
// The scheduler of the running host, which owns it.
TaskScheduler* g_currentScheduler = nullptr;
}  // namespace

TaskScheduler::TaskScheduler() { g_currentScheduler = this; }

TaskScheduler::~TaskScheduler() {
    DestroyAll();
    // A scheduler constructed later may have taken over the pointer, and must keep it.
    if (g_currentScheduler == this) g_currentScheduler = nullptr;
}

TaskScheduler* TaskScheduler::CurrentOrNull() { return g_currentScheduler; }

TaskScheduler& TaskScheduler::Current() {
    if (!g_currentScheduler) throw std::logic_error("No engine host is running.");
    return *g_currentScheduler;
}

void TaskScheduler::Entry::Complete() {
    // Set before Finish, which resumes awaiters inline: one that cancels the token or starts
    // another pass must find this entry closed.
    done = true;
    registration.Dispose();
    if (!task->IsDone()) task->Finish(TaskStatus::Succeeded);
}

void TaskScheduler::Entry::Fail(std::exception_ptr error) {
    done = true;
    registration.Dispose();
    if (!task->IsDone()) task->FinishWithException(error);
}

// The condition is never tested here, so even one that already holds completes in a later pass. An
// entry cancelled through its token stays listed, marked done, until a pass drops it.
Task<void> TaskScheduler::Schedule(Stage stage, std::function<bool()> ready, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
    auto entry = std::allocate_shared<Entry>(PoolAllocator<Entry>{});
    entry->stage = stage;
    entry->ready = std::move(ready);
    entry->task = std::allocate_shared<detail::TaskState<void>>(PoolAllocator<detail::TaskState<void>>{});
    Task<void> task(entry->task);
    if (token.CanBeCanceled()) {
        // By address, which fits the callback without a heap block: the entry disposes of the
        // registration when it goes, and only this scheduler's passes let go of entries.
        Entry* e = entry.get();
        entry->registration = token.Register([e] {
            if (!e->done) e->Fail(std::make_exception_ptr(OperationCanceledException()));
        });
    }
    (stage == Stage::Frame ? _entries : _endOfFrame).push_back(Wait{std::move(entry), {}, 0, {}});
    return task;
}

void TaskScheduler::ScheduleRoutine(std::weak_ptr<detail::RoutineState> run, std::uint32_t wait,
                                    const detail::RoutineWake& wake) {
    (wake.endOfFrame ? _endOfFrame : _entries).push_back(Wait{nullptr, std::move(run), wait, wake});
}

namespace {

// With afterFrame 10, frame 10 is refused and frame 11 goes on to the clock test.
bool Due(const detail::RoutineWake& wake) {
    if (Time::FrameCount() <= wake.afterFrame) return false;
    switch (wake.clock) {
        case detail::RoutineWake::Clock::None: return true;
        case detail::RoutineWake::Clock::Scaled: return detail::EngineClockReached(DelayType::DeltaTime, wake.due);
        case detail::RoutineWake::Clock::Realtime: return detail::EngineClockReached(DelayType::Realtime, wake.due);
    }
    return true;
}

}  // namespace

bool TaskScheduler::Wait::Done() const {
    if (task) return task->done;
    auto state = run.lock();
    return !state || state->ended || state->wait != runWait;
}

// For example, if the list holds A, B, C and B completes and adds D, the list ends as A, C, D.
void TaskScheduler::Run(std::vector<Wait>& list, std::vector<Wait>& spare) {
    if (list.empty()) return;
    // Entries added during this pass wait for the next one. The spare buffer takes the additions
    // and comes back afterwards, so that a pass over steady waits allocates nothing; taking it out
    // keeps a nested pass safe.
    std::vector<Wait> snapshot = std::exchange(spare, {});
    snapshot.swap(list);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Wait& w = snapshot[i];
        if (!w.task) {
            auto state = w.run.lock();
            if (!state || state->ended || state->wait != w.runWait || !Due(w.wake)) continue;
            // Marks this wait as done whatever Resume does, so it cannot fire twice; the local
            // state pointer keeps the run alive meanwhile.
            w.run.reset();
            GuardedCall([&] { state->Resume(); });
            continue;
        }
        Entry& e = *w.task;
        if (e.done) continue;
        bool complete = false;
        try {
            complete = e.ready();
        } catch (...) {
            e.Fail(std::current_exception());
            continue;
        }
        // Outside the try, so that only a throw from the condition itself faults the wait.
        if (complete) e.Complete();
    }
    // Keep the pending ones ahead of the ones added meanwhile.
    std::erase_if(snapshot, [](const Wait& w) { return w.Done(); });
    for (auto& w : list)
        if (!w.Done()) snapshot.push_back(std::move(w));
    // Clearing keeps the capacity, and the swap then leaves this emptied buffer to become the
    // spare.
    list.clear();
    list.swap(snapshot);
    spare = std::move(snapshot);
}

// During a pass, this misses the waits held in Run's snapshot.
std::size_t TaskScheduler::PendingCount() const {
    std::size_t n = 0;
    for (auto* list : {&_entries, &_endOfFrame})
        for (auto& w : *list)
            if (!w.Done()) ++n;
    return n;
}

void TaskScheduler::RunFrame() { Run(_entries, _spareEntries); }
void TaskScheduler::RunEndOfFrame() { Run(_endOfFrame, _spareEndOfFrame); }

void TaskScheduler::DestroyAll() {
    // Comes first, while entries and frames still exist, so that waits on this token can end as
    // cancelled. Waits still pending after it are dropped without finishing their tasks.
    _exit.Cancel();
    _entries.clear();
    _endOfFrame.clear();
    detail::FrameRegistry::DestroyAll();
}

void TaskScheduler::CancelAfterUtc(std::weak_ptr<detail::CancellationState> state, double seconds) {
    TaskScheduler* tasks = CurrentOrNull();
    if (!tasks) throw std::logic_error("CancelAfter needs a running host.");
    DateTime due = Clock::UtcNow().AddSeconds(seconds);
    // The weak reference lets the wait end early once the source is gone. Zero or negative seconds
    // cancel in the next frame pass.
    tasks
        ->Schedule(Stage::Frame, [state, due] { return state.expired() || Clock::UtcNow() >= due; }, {})
        .Then([state] {
            if (auto s = state.lock()) s->Cancel();
        });
}

}  // namespace Engine
