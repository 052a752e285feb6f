#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/Core/Event.h"

namespace Brannock {

// An event whose handlers can be added and removed from any thread. It is raised on one thread
// over the handlers as they stood when the raise began; a handler removed during a raise is not
// called after its removal. Subscribe returns the engine's Subscription.
template <class... Args>
class ThreadSafeEvent {
    struct Slot : Engine::detail::EventSlotBase {
        std::function<void(Args...)> fn;
        std::atomic<bool> live{true};
    };
    using List = std::vector<std::shared_ptr<Slot>>;

    struct Core : Engine::detail::EventCoreBase {
        std::mutex mutex;
        // Copy-on-write under the mutex: a raise in progress holds the list it started with.
        std::shared_ptr<List> list = std::make_shared<List>();

        List& Writable() {
            if (list.use_count() > 1) list = std::make_shared<List>(*list);
            return *list;
        }
        void Remove(Engine::detail::EventSlotBase* slot) override {
            std::lock_guard lock(mutex);
            auto& l = Writable();
            for (auto it = l.begin(); it != l.end(); ++it) {
                if (it->get() == slot) {
                    (*it)->live = false;
                    l.erase(it);
                    return;
                }
            }
        }
    };

public:
    ThreadSafeEvent() : _core(std::make_shared<Core>()) {}
    ThreadSafeEvent(const ThreadSafeEvent&) = delete;
    ThreadSafeEvent& operator=(const ThreadSafeEvent&) = delete;

    Engine::Subscription Subscribe(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(handler);
        {
            std::lock_guard lock(_core->mutex);
            _core->Writable().push_back(slot);
        }
        return Engine::Subscription(std::weak_ptr<Engine::detail::EventCoreBase>(_core),
                                    std::weak_ptr<Engine::detail::EventSlotBase>(slot));
    }

    std::size_t HandlerCount() const {
        std::lock_guard lock(_core->mutex);
        return _core->list->size();
    }

    template <class... A>
    void Raise(A&&... args) const {
        std::shared_ptr<List> snapshot;
        {
            std::lock_guard lock(_core->mutex);
            if (_core->list->empty()) return;
            snapshot = _core->list;
        }
        for (const auto& slot : *snapshot) {
            if (slot->live) slot->fn(args...);
        }
    }

private:
    std::shared_ptr<Core> _core;
};

}  // namespace Brannock
