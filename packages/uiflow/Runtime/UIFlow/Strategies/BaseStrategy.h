#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Engine/Async/Task.h"
#include "UIFlow/Contexts/Context.h"

namespace Brannock::UIFlow {

class Manager;

// How the windows of one manager stack. Its operations run only inside the manager's transition
// lock, so they never overlap. The stack holds the open contexts, the top one at the back.
class BaseStrategy {
public:
    using ContextPtr = std::shared_ptr<Context<>>;

    BaseStrategy(const BaseStrategy&) = delete;
    BaseStrategy& operator=(const BaseStrategy&) = delete;
    virtual ~BaseStrategy();

    // Set by the manager's construction; throws std::logic_error before that.
    UIFlow::Manager& Manager() const;
    void SetManager(UIFlow::Manager* manager) { _manager = manager; }

    std::vector<ContextPtr>& Stack() { return _stack; }
    const std::vector<ContextPtr>& Stack() const { return _stack; }

    virtual Engine::Task<void> Open(ContextPtr context) = 0;
    virtual Engine::Task<void> CloseAllViews() = 0;
    virtual Engine::Task<void> CloseView(ContextPtr context) = 0;

    // Null when nothing is open.
    ContextPtr TopView() const;
    // Takes the context out wherever it is; false (with the error logged) when it is not stacked.
    bool RemoveView(const ContextPtr& context);
    // The topmost context whose view is exactly of that class; contexts without a view are skipped.
    // Nothing is hidden, closed or disposed.
    bool RemoveView(std::type_index viewType);
    template <class T>
    bool RemoveView() {
        return RemoveView(std::type_index(typeid(T)));
    }

protected:
    BaseStrategy() = default;

    // Whether some stacked context shows a view of exactly that class.
    bool HasViewOfType(std::type_index viewType) const;

private:
    UIFlow::Manager* _manager = nullptr;
    std::vector<ContextPtr> _stack;
};

}  // namespace Brannock::UIFlow
