/*
 * Stacks each prepared window over the others and closes them singly or all together, both through
 * HideAndClose. The manager is activated for the first window and deactivated with the last.
 */
#include "UIFlow/Strategies/OverlayStrategy.h"

#include <vector>

#include "Engine/Async/Tasks.h"
#include "UIFlow/Manager/Manager.h"

namespace Brannock::UIFlow {

Engine::Task<void> OverlayStrategy::Open(ContextPtr context) {
    co_await context->Prepare();
    if (Stack().empty()) Manager().Activate();
    // Stacked only after Prepare, so a failing prepare leaves the stack as it was.
    Stack().push_back(context);
    co_await context->Open();
    Manager().OnShow(context->View());
    co_await context->Show();
}

Engine::Task<void> OverlayStrategy::CloseView(ContextPtr context) {
    // Unstacking before the first wait makes a repeated close of the same context return here,
    // without a second Dispose.
    if (!RemoveView(context)) co_return;
    if (Stack().empty()) Manager().Deactivate();
    co_await HideAndClose(context);
}

Engine::Task<void> OverlayStrategy::HideAndClose(ContextPtr context) {
    co_await context->Hide();
    Manager().OnHide(context->View());
    co_await context->Close();
    context->Dispose();
}

Engine::Task<void> OverlayStrategy::CloseAllViews() {
    Manager().Deactivate();
    // A copy: the closing runs while the stack may be looked at.
    std::vector<ContextPtr> contexts(Stack().rbegin(), Stack().rend());
    std::vector<Engine::Task<void>> closing;
    closing.reserve(contexts.size());
    for (auto& context : contexts) closing.push_back(HideAndClose(context));
    co_await Engine::Tasks::WhenAll(closing);
}

}  // namespace Brannock::UIFlow
