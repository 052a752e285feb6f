#pragma once

#include "Engine/Async/Task.h"
#include "UIFlow/Contexts/IContext.h"

namespace Brannock::UIFlow {

// The handle of a window that answers: WaitForResult ends after close complete with what the view
// held at its close. Call it right after the open, before the window can close.
template <class TResult>
class IContextWithResult : public virtual IContext {
public:
    virtual Engine::Task<TResult> WaitForResult() = 0;
};

}  // namespace Brannock::UIFlow
