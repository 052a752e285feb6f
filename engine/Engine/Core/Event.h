#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
struct EventSlotBase {
    bool active = true;
};
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Remove(EventSlotBase* slot) = 0;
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

// Multicast event. Handlers run in subscription order over the list as it stood when the raise
// began; a handler removed during a raise is not called after its removal, and one added during
// a raise is first called by the next raise.
template <class... Args>
class Event {
    struct Slot : detail::EventSlotBase {
        std::function<void(Args...)> fn;
    };
    using List = std::vector<std::shared_ptr<Slot>>;

    struct Core : detail::EventCoreBase {
        std::shared_ptr<List> list = std::make_shared<List>();
        // Copy-on-write: a raise in progress holds a reference to the current list.
        List& Writable() {
            if (list.use_count() > 1) list = std::make_shared<List>(*list);
            return *list;
        }
        void Remove(detail::EventSlotBase* slot) override {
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

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() = default;

    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(handler);
        _core->Writable().push_back(slot);
        return Subscription(std::weak_ptr<detail::EventCoreBase>(_core),
                            std::weak_ptr<detail::EventSlotBase>(slot));
    }

    void Unsubscribe(Subscription& s) { s.Unsubscribe(); }

    void Clear() {
        for (auto& s : *_core->list) s->active = false;
        _core->Writable().clear();
    }

    std::size_t HandlerCount() const { return _core->list->size(); }
    bool Empty() const { return _core->list->empty(); }

    template <class... A>
    void Raise(A&&... args) const {
        if (_core->list->empty()) return;
        std::shared_ptr<List> snapshot = _core->list;
        // Keep the core alive: a handler may destroy the object that owns this event.
        std::shared_ptr<Core> keep = _core;
        for (const auto& slot : *snapshot) {
            if (slot->active) slot->fn(args...);
        }
    }

    template <class... A>
    void operator()(A&&... args) const {
        Raise(std::forward<A>(args)...);
    }

private:
    std::shared_ptr<Core> _core;
};

}  // namespace Engine
