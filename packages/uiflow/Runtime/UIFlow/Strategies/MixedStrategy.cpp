/*
 * Moves contexts through prepare, open, show, hide and close, and tells the manager about each
 * view that is shown or hidden. Open chooses whether the old window leaves before the new one
 * arrives or alongside it, and stacks the newcomer last. Prepare and HideView take an empty stack
 * as the sign to activate or deactivate the manager, so the order of stack changes matters.
 */
#include "UIFlow/Strategies/MixedStrategy.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Async/Tasks.h"
#include "UIFlow/Manager/Manager.h"

namespace Brannock::UIFlow {

Engine::Task<void> MixedStrategy::Open(ContextPtr context) {
    ProcessInitiated.Raise(TopView(), context);
    switch (context->OpenType()) {
        case UIFlow::OpenType::None:
            co_await OpenSequentially(context);
            break;
        case UIFlow::OpenType::Parallel:
            co_await OpenParallel(context);
            break;
        default:
            throw std::out_of_range("The open type " + std::to_string(static_cast<int>(context->OpenType())) +
                                    " of " + context->ToString() + " is out of range.");
    }
    // Reached only once the window is shown; a failure in the steps above leaves the new context
    // unstacked.
    Stack().push_back(context);
}

Engine::Task<void> MixedStrategy::OpenSequentially(ContextPtr context) {
    // With A stacked and B opening, HideView empties the stack and deactivates the manager,
    // Prepare then activates it again, and Open ends with B alone.
    if (auto top = TopView()) {
        co_await HideView(top);
        if (top->IsDestroyable()) top->Dispose();
    }
    co_await Prepare(context);
    co_await OpenView(context);
}

Engine::Task<void> MixedStrategy::OpenParallel(ContextPtr context) {
    // Preparing before the hide means a failure here leaves the old window shown and stacked.
    co_await Prepare(context);
    auto top = TopView();
    std::vector<Engine::Task<void>> both;
    if (top) both.push_back(HideView(top));
    both.push_back(OpenView(context));
    co_await Engine::Tasks::WhenAll(both);
    if (top && top->IsDestroyable()) top->Dispose();
}

Engine::Task<void> MixedStrategy::Prepare(ContextPtr context) {
    co_await context->Prepare();
    if (Stack().empty()) Manager().Activate();
}

Engine::Task<void> MixedStrategy::OpenView(ContextPtr context) {
    co_await context->Open();
    Manager().OnShow(context->View());
    co_await context->Show();
}

Engine::Task<void> MixedStrategy::HideView(ContextPtr context) {
    if (!RemoveView(context)) co_return;
    if (Stack().empty()) Manager().Deactivate();
    co_await context->Hide();
    Manager().OnHide(context->View());
    co_await context->Close();
}

Engine::Task<void> MixedStrategy::CloseView(ContextPtr context) {
    co_await HideView(context);
    context->Dispose();
}

Engine::Task<void> MixedStrategy::CloseOne(ContextPtr context, bool isTop) {
    if (isTop) {
        co_await context->Hide();
        ProcessInitiated.Raise(context, nullptr);
    }
    Manager().OnHide(context->View());
    co_await context->Close();
    context->Dispose();
}

Engine::Task<void> MixedStrategy::CloseAllViews() {
    Manager().Deactivate();
    auto top = TopView();
    // Top first: with B above A, B is hidden and announced through ProcessInitiated, while A goes
    // straight to OnHide, Close and Dispose.
    std::vector<ContextPtr> contexts(Stack().rbegin(), Stack().rend());
    std::vector<Engine::Task<void>> closing;
    closing.reserve(contexts.size());
    for (auto& context : contexts) closing.push_back(CloseOne(context, context == top));
    co_await Engine::Tasks::WhenAll(closing);
}

}  // namespace Brannock::UIFlow
