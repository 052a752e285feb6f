#pragma once

#include <functional>
#include <typeindex>

#include "Engine/Async/Task.h"

namespace Brannock::UIFlow {

// The handle of one opened window. Callers await its milestones or ask it to close; they never
// touch the view. A wait ends the next time its milestone is reached (milestones do not latch),
// or with OperationCanceledException once the context is disposed.
class IContext {
public:
    using Animation = std::function<Engine::Task<void>()>;

    virtual ~IContext() = default;

    virtual std::type_index ViewType() const = 0;
    virtual Engine::Task<void> ExecuteClose() = 0;

    virtual Engine::Task<void> WaitForOpenStart() = 0;
    virtual Engine::Task<void> WaitForShowStart() = 0;
    virtual Engine::Task<void> WaitForShowComplete() = 0;
    virtual Engine::Task<void> WaitForHideStart() = 0;
    virtual Engine::Task<void> WaitForHideComplete() = 0;
    virtual Engine::Task<void> WaitForCloseComplete() = 0;

    // The animation runs alongside the view's own in the next show (or hide) only.
    virtual void JoinShowAnimation(Animation animation) = 0;
    virtual void JoinHideAnimation(Animation animation) = 0;
};

}  // namespace Brannock::UIFlow
