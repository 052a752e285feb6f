#pragma once

#include "UIFlow/Strategies/BaseStrategy.h"

namespace Brannock::UIFlow {

// Windows open over each other; nothing below is hidden or shown again.
class OverlayStrategy : public BaseStrategy {
public:
    OverlayStrategy() = default;

    Engine::Task<void> Open(ContextPtr context) override;
    // Closes every window at once; the contexts stay stacked until the manager clears the stack.
    Engine::Task<void> CloseAllViews() override;
    Engine::Task<void> CloseView(ContextPtr context) override;

private:
    Engine::Task<void> HideAndClose(ContextPtr context);
};

}  // namespace Brannock::UIFlow
