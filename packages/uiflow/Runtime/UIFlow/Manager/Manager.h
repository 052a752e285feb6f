#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/TypeRegistry.h"
#include "UIFlow/Contexts/Context.h"
#include "UIFlow/Contexts/ContextWithResult.h"
#include "UIFlow/Contexts/IContext.h"
#include "UIFlow/Contexts/OpenType.h"
#include "UIFlow/Strategies/BaseStrategy.h"
#include "UIFlow/Transition/TransitionProcess.h"
#include "UIFlow/Views/View.h"

namespace Brannock::UIFlow {

// The manager of one kind of window. Its strategy decides how windows stack; its transition lock
// lets one open or close of its windows run at a time, in the order they were asked for. An open
// answers the window's context as soon as its process first has to wait (at once when the lock is
// free and nothing waits: then the whole open has already run). Managers do not wait for each
// other. A concrete manager says how views are fetched and released and where shown views go.
class Manager {
public:
    explicit Manager(std::unique_ptr<BaseStrategy> strategy);
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;
    virtual ~Manager();

    BaseStrategy& Strategy() const { return *_strategy; }
    TransitionProcess& Transition() { return *_transition; }

    // The strategy calls these: a window opens on an empty stack; the stack became empty.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // A view of exactly or derived from the class, ready to be bound to a context.
    virtual Engine::Task<View*> GetView(std::type_index viewType) = 0;
    template <class T>
    Engine::Task<T*> GetView();
    // A disposed context gives its view back.
    virtual void ReleaseView(View* view) = 0;
    // Before a context's show (it opened or came back on top), after a context's hide.
    virtual void OnShow(View* view) = 0;
    virtual void OnHide(View* view) = 0;
    // The lock's hooks: a transition was requested, holds the lock, released it.
    virtual Engine::Task<void> OnTransitionInitiated() { return {}; }
    virtual Engine::Task<void> OnTransitionStarted() { return {}; }
    virtual Engine::Task<void> OnTransitionCompleted() { return {}; }

    // Null when nothing is open. Right after an open call this still names the previous top until
    // the strategy has pushed the new context.
    std::shared_ptr<Context<>> TopView() const { return _strategy->TopView(); }
    std::shared_ptr<IContext> Top() const { return TopView(); }
    template <class T>
    bool IsTop() const {
        auto top = TopView();
        return top && top->ViewType() == std::type_index(typeid(T));
    }

    template <class T>
    std::shared_ptr<IContext> OpenView(bool isDestroyable = true, OpenType openType = OpenType::None);
    template <class T, class TData>
    std::shared_ptr<IContext> OpenView(TData data, bool isDestroyable = true, OpenType openType = OpenType::None);
    // The same, with a context that reads the view's answer when the window closes.
    template <class T, class TResult>
    std::shared_ptr<IContextWithResult<TResult>> OpenViewWithResult(bool isDestroyable = true,
                                                                   OpenType openType = OpenType::None);
    template <class T, class TData, class TResult>
    std::shared_ptr<IContextWithResult<TResult>> OpenViewWithResult(TData data, bool isDestroyable = true,
                                                                   OpenType openType = OpenType::None);
    // Starts the open process for a context made elsewhere.
    template <class TContext>
        requires std::is_base_of_v<Context<>, TContext>
    std::shared_ptr<TContext> RunOpenProcess(std::shared_ptr<TContext> context);

    // Waits for the lock, then lets the strategy hide, close and dispose the context.
    Engine::Task<void> Close(std::shared_ptr<Context<>> context);
    // Starts closing the top context without waiting; null (and nothing done) when none is open.
    std::shared_ptr<IContext> CloseLast();
    Engine::Task<void> CloseLastAsync();
    Engine::Task<void> CloseAll();
    // CloseAll, then the views of the contexts still stacked are released and the stack emptied.
    Engine::Task<void> Clear();
    // Releases the views of the stacked contexts whose view class is not excluded; they stay stacked.
    void ReleaseViews(const std::vector<std::type_index>& exclude);
    // Unstacks the topmost context of exactly that view class without hiding, closing or disposing it.
    bool RemoveView(std::type_index viewType) { return _strategy->RemoveView(viewType); }
    template <class T>
    bool RemoveView() {
        return _strategy->RemoveView<T>();
    }
    // Empties the stack; no hook runs.
    void ClearStack() { _strategy->Stack().clear(); }

private:
    Engine::Task<void> OpenProcess(std::shared_ptr<Context<>> context);
    // An open that failed must not leave its waiters waiting: unstack and dispose its context.
    void Abandon(const std::shared_ptr<Context<>>& context) noexcept;

    std::unique_ptr<BaseStrategy> _strategy;
    std::unique_ptr<TransitionProcess> _transition;
};

// ---- templates ----

template <class T>
Engine::Task<T*> Manager::GetView() {
    View* view = co_await GetView(std::type_index(typeid(T)));
    auto* typed = dynamic_cast<T*>(view);
    if (!typed)
        throw std::logic_error("The window manager gave " +
                               (view ? "a view of class " + Engine::TypeRegistry::NameOf(*view) : std::string("no view")) +
                               " for " + Engine::TypeRegistry::NameOf<T>() + ".");
    co_return typed;
}

template <class T>
std::shared_ptr<IContext> Manager::OpenView(bool isDestroyable, OpenType openType) {
    return RunOpenProcess(std::make_shared<Context<T>>(isDestroyable, openType, *this));
}

template <class T, class TData>
std::shared_ptr<IContext> Manager::OpenView(TData data, bool isDestroyable, OpenType openType) {
    return RunOpenProcess(std::make_shared<Context<T, TData>>(isDestroyable, openType, std::move(data), *this));
}

template <class T, class TResult>
std::shared_ptr<IContextWithResult<TResult>> Manager::OpenViewWithResult(bool isDestroyable, OpenType openType) {
    return RunOpenProcess(std::make_shared<ContextWithResult<T, TResult>>(isDestroyable, openType, *this));
}

template <class T, class TData, class TResult>
std::shared_ptr<IContextWithResult<TResult>> Manager::OpenViewWithResult(TData data, bool isDestroyable,
                                                                         OpenType openType) {
    return RunOpenProcess(
        std::make_shared<DataContextWithResult<T, TData, TResult>>(isDestroyable, openType, std::move(data), *this));
}

template <class TContext>
    requires std::is_base_of_v<Context<>, TContext>
std::shared_ptr<TContext> Manager::RunOpenProcess(std::shared_ptr<TContext> context) {
    if (!context) throw std::invalid_argument("An open process needs a context.");
    // Nobody awaits the open: its failure goes to the log of forgotten tasks.
    OpenProcess(context).Forget();
    return context;
}

}  // namespace Brannock::UIFlow
