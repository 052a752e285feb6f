#include "UIFlow/Manager/Manager.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Debug.h"
#include "UIFlow/Utils/StackExtensions.h"
#include "UIFramework/Manager/InputManager/InputManager.h"

namespace Brannock::UIFlow {

Manager::Manager(std::unique_ptr<BaseStrategy> strategy) : _strategy(std::move(strategy)) {
    if (!_strategy) throw std::invalid_argument("A window manager needs a strategy.");
    // The hooks dispatch to the concrete manager's overrides when they run, after construction.
    _transition = std::make_unique<TransitionProcess>([this] { return OnTransitionInitiated(); },
                                                      [this] { return OnTransitionStarted(); },
                                                      [this] { return OnTransitionCompleted(); }, 1);
    _strategy->SetManager(this);
}

Manager::~Manager() = default;

Engine::Task<void> Manager::OpenProcess(std::shared_ptr<Context<>> context) {
    TransitionProcess::Handle handle;
    std::exception_ptr failure;
    try {
        handle = co_await _transition->WaitForFree();
        co_await _strategy->Open(context);
    } catch (...) {
        failure = std::current_exception();
    }
    // Still inside the lock, when it was taken: the stack is ours.
    if (failure) Abandon(context);
    handle.Dispose();
    if (failure) std::rethrow_exception(failure);
    // A finished transition ends the touch that was going on, so no control stays held.
    Brannock::UI::InputManager::CancelInputPointHandler();
}

void Manager::Abandon(const std::shared_ptr<Context<>>& context) noexcept {
    try {
        auto& stack = _strategy->Stack();
        // Quietly: a context that never got stacked is not an error here.
        if (StackExtensions::Remove(stack, context) && stack.empty()) Deactivate();
        context->Dispose();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

Engine::Task<void> Manager::Close(std::shared_ptr<Context<>> context) {
    if (!context) throw std::invalid_argument("Close needs a context.");
    auto handle = co_await _transition->WaitForFree();
    std::exception_ptr failure;
    try {
        co_await _strategy->CloseView(context);
    } catch (...) {
        failure = std::current_exception();
    }
    handle.Dispose();
    if (failure) std::rethrow_exception(failure);
    Brannock::UI::InputManager::CancelInputPointHandler();
}

std::shared_ptr<IContext> Manager::CloseLast() {
    auto top = TopView();
    if (top) Close(top).Forget();
    return top;
}

Engine::Task<void> Manager::CloseLastAsync() {
    if (auto top = TopView()) co_await Close(top);
}

Engine::Task<void> Manager::CloseAll() {
    auto handle = co_await _transition->WaitForFree();
    std::exception_ptr failure;
    try {
        co_await _strategy->CloseAllViews();
    } catch (...) {
        failure = std::current_exception();
    }
    handle.Dispose();
    if (failure) std::rethrow_exception(failure);
}

Engine::Task<void> Manager::Clear() {
    co_await CloseAll();
    ReleaseViews({});
    ClearStack();
}

void Manager::ReleaseViews(const std::vector<std::type_index>& exclude) {
    // A copy: a release may reach back into the manager.
    auto stack = _strategy->Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const auto& context = *it;
        if (std::find(exclude.begin(), exclude.end(), context->ViewType()) != exclude.end()) continue;
        ReleaseView(context->View());
    }
}

}  // namespace Brannock::UIFlow
