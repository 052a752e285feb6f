#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "UIFlow/Strategies/BaseStrategy.h"

namespace Brannock::UIFlow {

// One window of the layer is visible at a time: opening covers the top window (hidden, still
// stacked); closing the top prepares and shows the one below again.
class SingleStrategy : public BaseStrategy {
public:
    SingleStrategy() = default;

    // (from, to); either may be null.
    Engine::Event<std::shared_ptr<IContext>, std::shared_ptr<IContext>> ProcessInitiated;

    Engine::Task<void> Open(ContextPtr context) override;
    Engine::Task<void> CloseAllViews() override;
    Engine::Task<void> CloseView(ContextPtr context) override;

    template <class T>
    bool IsInStack() const {
        return HasViewOfType(std::type_index(typeid(T)));
    }
};

}  // namespace Brannock::UIFlow
