#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "UIFlow/Strategies/BaseStrategy.h"

namespace Brannock::UIFlow {

// The new window replaces the top one, one after the other (OpenType::None) or both at once
// (OpenType::Parallel); a replaced window is closed, not covered, so the stack holds only the
// current window.
class MixedStrategy : public BaseStrategy {
public:
    MixedStrategy() = default;

    // (from, to); either may be null.
    Engine::Event<std::shared_ptr<IContext>, std::shared_ptr<IContext>> ProcessInitiated;

    // Throws std::out_of_range for an open type it does not know, before anything is hidden.
    Engine::Task<void> Open(ContextPtr context) override;
    Engine::Task<void> CloseAllViews() override;
    Engine::Task<void> CloseView(ContextPtr context) override;

    Engine::Task<void> OpenSequentially(ContextPtr context);
    Engine::Task<void> OpenParallel(ContextPtr context);
    Engine::Task<void> Prepare(ContextPtr context);
    Engine::Task<void> OpenView(ContextPtr context);
    // Unstacks, hides and closes; does not dispose.
    Engine::Task<void> HideView(ContextPtr context);

private:
    Engine::Task<void> CloseOne(ContextPtr context, bool isTop);
};

}  // namespace Brannock::UIFlow
