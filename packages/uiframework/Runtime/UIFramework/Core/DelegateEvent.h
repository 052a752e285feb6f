#pragma once

#include "Engine/Core/Event.h"

namespace Brannock::UI {

// A raise calls every handler that was subscribed when it began, also one that another handler
// unsubscribes meanwhile (the rule callers of BaseButton.Click rely on).
struct DelegateEventPolicy : Engine::EventPolicy::MainThread {
    static constexpr bool callsRemovedHandlers = true;
};

template <class... Args>
using DelegateEvent = Engine::BasicEvent<DelegateEventPolicy, Args...>;

}  // namespace Brannock::UI
