#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
struct EventSlotBase {
    // Atomic: a locked event's handler may be removed on one thread while another raises.
    std::atomic<bool> active{true};
};
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(EventSlotBase* slot) = 0;
};
struct NoLock {
    void lock() {}
    void unlock() {}
};
}  // namespace detail

// Handle returned by Event::Subscribe. Copyable; Unsubscribe is idempotent.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::weak_ptr<detail::EventSlotBase> slot)
        : _core(std::move(core)), _slot(std::move(slot)) {}

    void Unsubscribe() {
        auto slot = _slot.lock();
        if (!slot) return;
        slot->active = false;
        if (auto core = _core.lock()) core->Remove(slot.get());
        _slot.reset();
        _core.reset();
    }
    bool IsActive() const {
        auto slot = _slot.lock();
        return slot && slot->active && !_core.expired();
    }

private:
    std::weak_ptr<detail::EventCoreBase> _core;
    std::weak_ptr<detail::EventSlotBase> _slot;
};

// Unsubscribes when it goes out of scope; for listeners that die before the event.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription s) : _s(std::move(s)) {}  // NOLINT: implicit by design
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ScopedSubscription(ScopedSubscription&& o) noexcept : _s(std::exchange(o._s, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            _s.Unsubscribe();
            _s = std::exchange(o._s, {});
        }
        return *this;
    }
    ScopedSubscription& operator=(Subscription s) {
        _s.Unsubscribe();
        _s = std::move(s);
        return *this;
    }
    ~ScopedSubscription() { _s.Unsubscribe(); }
    void Reset() { _s.Unsubscribe(); }
    bool IsActive() const { return _s.IsActive(); }

private:
    Subscription _s;
};

// What an event guards its handler list with, and whether a raise still calls a handler of its
// snapshot that is removed while the raise runs. A policy is a struct with `Mutex` (a lockable)
// and `static constexpr bool callsRemovedHandlers`.
namespace EventPolicy {
// Main thread only.
struct MainThread {
    using Mutex = detail::NoLock;
    static constexpr bool callsRemovedHandlers = false;
};
// Subscribe, unsubscribe and raise from any thread; handlers run on the raising thread.
struct Locked {
    using Mutex = std::mutex;
    static constexpr bool callsRemovedHandlers = false;
};
}  // namespace EventPolicy

// Multicast event. Handlers run in subscription order over the list as it stood when the raise
// began; unless the policy says otherwise, a handler removed during a raise is not called after
// its removal. One added during a raise is first called by the next raise.
template <class Policy, class... Args>
class BasicEvent {
    struct Slot : detail::EventSlotBase {
        std::function<void(Args...)> fn;
    };
    using List = std::vector<std::shared_ptr<Slot>>;
    using Lock = std::lock_guard<typename Policy::Mutex>;

    struct Core : detail::EventCoreBase {
        typename Policy::Mutex mutex;
        std::shared_ptr<List> list = std::make_shared<List>();
        // Copy-on-write, under the lock: a raise in progress holds a reference to the current list.
        List& Writable() {
            if (list.use_count() > 1) list = std::make_shared<List>(*list);
            return *list;
        }
        void Remove(detail::EventSlotBase* slot) override {
            Lock lock(mutex);
            auto& l = Writable();
            for (auto it = l.begin(); it != l.end(); ++it) {
                if (it->get() == slot) {
                    l.erase(it);
                    return;
                }
            }
        }
    };

public:
    using Handler = std::function<void(Args...)>;

    BasicEvent() : _core(std::make_shared<Core>()) {}
    BasicEvent(const BasicEvent&) = delete;
    BasicEvent& operator=(const BasicEvent&) = delete;
    ~BasicEvent() = default;

    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(handler);
        {
            Lock lock(_core->mutex);
            _core->Writable().push_back(slot);
        }
        return Subscription(std::weak_ptr<detail::EventCoreBase>(_core), std::weak_ptr<detail::EventSlotBase>(slot));
    }

    void Unsubscribe(Subscription& s) { s.Unsubscribe(); }

    void Clear() {
        Lock lock(_core->mutex);
        for (auto& s : *_core->list) s->active = false;
        _core->Writable().clear();
    }

    std::size_t HandlerCount() const {
        Lock lock(_core->mutex);
        return _core->list->size();
    }
    bool Empty() const { return HandlerCount() == 0; }

    // The loop touches only the snapshot, so a handler may destroy the event's owner.
    template <class... A>
    void Raise(A&&... args) const {
        std::shared_ptr<const List> snapshot;
        {
            Lock lock(_core->mutex);
            if (_core->list->empty()) return;
            snapshot = _core->list;
        }
        for (const auto& slot : *snapshot) {
            if (Policy::callsRemovedHandlers || slot->active) slot->fn(args...);
        }
    }

    template <class... A>
    void operator()(A&&... args) const {
        Raise(std::forward<A>(args)...);
    }

private:
    std::shared_ptr<Core> _core;
};

template <class... Args>
using Event = BasicEvent<EventPolicy::MainThread, Args...>;

}  // namespace Engine
