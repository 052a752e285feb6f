/*
 * Keeps the stack of open contexts, whose back is the top, and answers lookups by the class of the
 * live view. Removal only unstacks, and Manager() throws until a manager is attached.
 */
#include "UIFlow/Strategies/BaseStrategy.h"

#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "UIFlow/Utils/StackExtensions.h"

namespace Brannock::UIFlow {

namespace {
// A context without a view never matches, nor does a view of a derived class.
bool ShowsExactly(const BaseStrategy::ContextPtr& context, std::type_index viewType) {
    auto* view = context ? context->View() : nullptr;
    return view && std::type_index(typeid(*view)) == viewType;
}
}  // namespace

BaseStrategy::~BaseStrategy() = default;

UIFlow::Manager& BaseStrategy::Manager() const {
    if (!_manager) throw std::logic_error("The strategy is not attached to a window manager.");
    return *_manager;
}

BaseStrategy::ContextPtr BaseStrategy::TopView() const { return _stack.empty() ? nullptr : _stack.back(); }

bool BaseStrategy::RemoveView(const ContextPtr& context) {
    if (context && StackExtensions::Remove(_stack, context)) return true;
    // A null or unstacked context is logged, not thrown.
    Engine::Debug::LogError("Close process view " + (context ? context->ToString() : std::string("null")) +
                            " out of context");
    return false;
}

bool BaseStrategy::RemoveView(std::type_index viewType) {
    for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) {
        // Passes a copy, since erasing the stack's element would change the pointer a reference
        // named. With A, B, A stacked, the last A goes.
        if (ShowsExactly(*it, viewType)) return RemoveView(ContextPtr(*it));
    }
    return false;
}

bool BaseStrategy::HasViewOfType(std::type_index viewType) const {
    for (const auto& context : _stack) {
        if (ShowsExactly(context, viewType)) return true;
    }
    return false;
}

}  // namespace Brannock::UIFlow
