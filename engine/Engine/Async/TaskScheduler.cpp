#include "Engine/Async/TaskScheduler.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Debug.h"
#include "Engine/Time/Clock.h"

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
    while (g_head) {
        auto h = g_head->handle;
        h.destroy();  // the promise unlinks itself
    }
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

void SetUnobservedHandler(std::function<void(std::exception_ptr)> handler) { g_unobserved = std::move(handler); }

}  // namespace detail

namespace {
// The scheduler of the running host, which owns it.
TaskScheduler* g_currentScheduler = nullptr;
}  // namespace

TaskScheduler::TaskScheduler() { g_currentScheduler = this; }

TaskScheduler::~TaskScheduler() {
    DestroyAll();
    if (g_currentScheduler == this) g_currentScheduler = nullptr;
}

TaskScheduler* TaskScheduler::CurrentOrNull() { return g_currentScheduler; }

TaskScheduler& TaskScheduler::Current() {
    if (!g_currentScheduler) throw std::logic_error("No engine host is running.");
    return *g_currentScheduler;
}

Task<void> TaskScheduler::Schedule(Stage stage, std::function<bool()> ready, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<void>::FromCanceled();
    auto entry = std::make_shared<Entry>();
    entry->stage = stage;
    entry->ready = std::move(ready);
    auto task = entry->source.Task();
    if (token.CanBeCanceled()) {
        std::weak_ptr<Entry> weak = entry;
        entry->registration = token.Register([weak] {
            if (auto e = weak.lock(); e && !e->done) {
                e->done = true;
                e->source.TrySetCanceled();
            }
        });
    }
    (stage == Stage::Frame ? _entries : _endOfFrame).push_back(std::move(entry));
    return task;
}

void TaskScheduler::Run(std::vector<std::shared_ptr<Entry>>& list) {
    if (list.empty()) return;
    // Entries added during this pass wait for the next one. The spare buffer takes the additions
    // and comes back afterwards, so that a pass over steady waits allocates nothing; taking it out
    // keeps a nested pass safe.
    std::vector<std::shared_ptr<Entry>> snapshot = std::exchange(_spare, {});
    snapshot.swap(list);
    std::size_t i = 0;
    for (; i < snapshot.size(); ++i) {
        auto& e = snapshot[i];
        if (e->done) continue;
        bool complete = false;
        try {
            complete = e->ready();
        } catch (...) {
            e->done = true;
            e->registration.Dispose();
            e->source.TrySetException(std::current_exception());
            continue;
        }
        if (complete) {
            e->done = true;
            e->registration.Dispose();
            e->source.TrySetResult();
        }
    }
    // Keep the pending ones ahead of the ones added meanwhile.
    std::erase_if(snapshot, [](const std::shared_ptr<Entry>& e) { return e->done; });
    for (auto& e : list)
        if (!e->done) snapshot.push_back(std::move(e));
    list.clear();
    list.swap(snapshot);
    _spare = std::move(snapshot);
}

std::size_t TaskScheduler::PendingCount() const {
    std::size_t n = 0;
    for (auto* list : {&_entries, &_endOfFrame})
        for (auto& e : *list)
            if (!e->done) ++n;
    return n;
}

void TaskScheduler::RunFrame() { Run(_entries); }
void TaskScheduler::RunEndOfFrame() { Run(_endOfFrame); }

void TaskScheduler::DestroyAll() {
    _exit.Cancel();
    _entries.clear();
    _endOfFrame.clear();
    detail::FrameRegistry::DestroyAll();
}

void TaskScheduler::CancelAfterUtc(std::weak_ptr<detail::CancellationState> state, double seconds) {
    TaskScheduler* tasks = CurrentOrNull();
    if (!tasks) throw std::logic_error("CancelAfter needs a running host.");
    DateTime due = Clock::UtcNow().AddSeconds(seconds);
    tasks
        ->Schedule(Stage::Frame, [state, due] { return state.expired() || Clock::UtcNow() >= due; }, {})
        .Then([state] {
            if (auto s = state.lock()) s->Cancel();
        });
}

}  // namespace Engine
