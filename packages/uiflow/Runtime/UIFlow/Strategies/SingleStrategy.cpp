#include "UIFlow/Strategies/SingleStrategy.h"

#include <exception>

#include "UIFlow/Manager/Manager.h"
#include "UIFlow/Utils/StackExtensions.h"

namespace Brannock::UIFlow {

Engine::Task<void> SingleStrategy::Open(ContextPtr context) {
    co_await context->Prepare();
    if (Stack().empty()) Manager().Activate();
    auto top = TopView();
    ProcessInitiated.Raise(top, context);
    if (!top) {
        Stack().push_back(context);
        co_await context->Open();
        Manager().OnShow(context->View());
        co_await context->Show();
        co_return;
    }
    co_await top->Hide();
    Manager().OnHide(top->View());
    std::exception_ptr failure;
    try {
        Stack().push_back(context);
        co_await context->Open();
        Manager().OnShow(context->View());
        co_await context->Show();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    // The covered window would otherwise stay on top hidden: unstack the failed one (the manager
    // disposes it) and show the covered window again.
    StackExtensions::Remove(Stack(), context);
    if (top == TopView() && top->View()) {
        Manager().OnShow(top->View());
        co_await top->Show();
    }
    std::rethrow_exception(failure);
}

Engine::Task<void> SingleStrategy::CloseView(ContextPtr context) {
    if (!RemoveView(context)) co_return;
    auto top = TopView();
    // Its view may have been released while it was covered: fetch it (and hand its data) again.
    if (top) co_await top->Prepare();
    ProcessInitiated.Raise(context, top);
    if (Stack().empty()) Manager().Deactivate();
    co_await context->Hide();
    Manager().OnHide(context->View());
    co_await context->Close();
    context->Dispose();
    if (top) {
        Manager().OnShow(top->View());
        co_await top->Show();
    }
}

Engine::Task<void> SingleStrategy::CloseAllViews() {
    ProcessInitiated.Raise(TopView(), nullptr);
    Manager().Deactivate();
    if (Stack().empty()) co_return;
    auto top = Stack().back();
    Stack().pop_back();
    // The covered ones were hidden when they were covered.
    while (!Stack().empty()) {
        auto covered = Stack().back();
        Stack().pop_back();
        co_await covered->Close();
        covered->Dispose();
    }
    co_await top->Hide();
    Manager().OnHide(top->View());
    co_await top->Close();
    top->Dispose();
}

}  // namespace Brannock::UIFlow
