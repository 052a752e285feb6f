#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"

namespace Brannock::UI {

// A multicast event whose raise calls every handler that was subscribed when the raise began,
// also one that another handler unsubscribes meanwhile (the rule callers of BaseButton.Click rely
// on). The raise keeps those handlers alive until it ends. Subscriptions are Engine::Subscription,
// so ScopedSubscription works with it.
template <class... Args>
class DelegateEvent {
    struct Slot : Engine::detail::EventSlotBase {
        std::function<void(Args...)> fn;
    };
    using List = std::vector<std::shared_ptr<Slot>>;
    struct Core : Engine::detail::EventCoreBase {
        std::shared_ptr<List> list = std::make_shared<List>();
        // Copy-on-write: a raise in progress holds the list it started with.
        List& Writable() {
            if (list.use_count() > 1) list = std::make_shared<List>(*list);
            return *list;
        }
        void Remove(Engine::detail::EventSlotBase* slot) override {
            auto& l = Writable();
            std::erase_if(l, [slot](const std::shared_ptr<Slot>& s) { return s.get() == slot; });
        }
    };

public:
    DelegateEvent() : _core(std::make_shared<Core>()) {}
    DelegateEvent(const DelegateEvent&) = delete;
    DelegateEvent& operator=(const DelegateEvent&) = delete;

    Engine::Subscription Subscribe(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(handler);
        _core->Writable().push_back(slot);
        return Engine::Subscription(std::weak_ptr<Engine::detail::EventCoreBase>(_core),
                                    std::weak_ptr<Engine::detail::EventSlotBase>(slot));
    }
    void Unsubscribe(Engine::Subscription& s) { s.Unsubscribe(); }
    void Clear() { _core->Writable().clear(); }

    std::size_t HandlerCount() const { return _core->list->size(); }
    bool Empty() const { return _core->list->empty(); }

    template <class... A>
    void Raise(A&&... args) const {
        if (_core->list->empty()) return;
        std::shared_ptr<List> snapshot = _core->list;
        std::shared_ptr<Core> keep = _core;
        for (const auto& slot : *snapshot) slot->fn(args...);
    }

private:
    std::shared_ptr<Core> _core;
};

}  // namespace Brannock::UI
