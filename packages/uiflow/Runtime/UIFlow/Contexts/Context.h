#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "UIFlow/Contexts/ContextFwd.h"
#include "UIFlow/Contexts/IContext.h"
#include "UIFlow/Contexts/IDataReceiver.h"
#include "UIFlow/Contexts/OpenType.h"
#include "UIFlow/Views/View.h"

namespace Brannock::UIFlow {

class Manager;

// The base of every context. The steps (Prepare to Dispose) are called only by the strategies,
// inside the manager's transition lock, so the steps of one context never overlap; waits and
// ExecuteClose may come from anywhere. Reaching a milestone resumes its waiters inline, before
// the step goes on.
template <>
class Context<void, void> : public virtual IContext, public std::enable_shared_from_this<Context<void, void>> {
public:
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() override;

    UIFlow::OpenType OpenType() const { return _openType; }
    bool IsDestroyable() const { return _isDestroyable; }
    // Empty until Prepare fetched it and again after Dispose.
    UIFlow::View* View() const { return _view.Get(); }
    UIFlow::Manager& Manager() const { return *_manager; }
    // The short name of the view class; the strategies' messages name a context by it.
    std::string ToString() const;

    // Asks the view, then queues the close in the manager's lock. Without a view (not prepared yet,
    // or disposed) there is nobody to ask and the manager decides.
    Engine::Task<void> ExecuteClose() override;

    virtual Engine::Task<void> Prepare();
    virtual Engine::Task<void> Open();
    virtual Engine::Task<void> Show();
    virtual Engine::Task<void> Hide();
    virtual Engine::Task<void> Close();
    // Cancels every pending wait, gives the view back to the manager and unbinds it. Once only.
    virtual void Dispose();

    Engine::Task<void> WaitForOpenStart() override { return Wait(_openStartSource); }
    Engine::Task<void> WaitForShowStart() override { return Wait(_showStartSource); }
    Engine::Task<void> WaitForShowComplete() override { return Wait(_showCompleteSource); }
    Engine::Task<void> WaitForHideStart() override { return Wait(_hideStartSource); }
    Engine::Task<void> WaitForHideComplete() override { return Wait(_hideCompleteSource); }
    Engine::Task<void> WaitForCloseComplete() override { return Wait(_closeCompleteSource); }
    // Ends together with hide complete.
    Engine::Task<void> WaitForCloseStart() { return Wait(_hideCompleteSource); }

    void JoinShowAnimation(Animation animation) override;
    void JoinHideAnimation(Animation animation) override;

protected:
    Context(bool isDestroyable, UIFlow::OpenType openType, UIFlow::Manager& manager);

    // Started by Prepare after binding the view and not awaited: the rest of it runs alongside
    // Preload and the later steps.
    virtual Engine::Task<void> OnPrepare();
    // Whether a view the manager handed over is of this context's view class.
    virtual bool CanServe(const UIFlow::View& view) const = 0;

    UIFlow::View& RequireView() const;

private:
    using Source = std::optional<Engine::TaskCompletionSource<void>>;
    using SharedAnimation = std::shared_ptr<const Animation>;

    // One function object for every context: most windows never join an animation.
    static const SharedAnimation& DefaultAnimation();

    Engine::Task<void> Wait(Source& source);
    static void Reach(Source& source);
    static Engine::Task<void> Run(const SharedAnimation& animation);

    bool _isDestroyable;
    UIFlow::OpenType _openType;
    UIFlow::Manager* _manager;
    Engine::Ref<UIFlow::View> _view;
    bool _disposed = false;

    // Allocated only when somebody waits.
    Source _openStartSource;
    Source _showStartSource;
    Source _showCompleteSource;
    Source _hideStartSource;
    Source _hideCompleteSource;
    Source _closeCompleteSource;

    SharedAnimation _additionalShowAnimation = DefaultAnimation();
    SharedAnimation _additionalHideAnimation = DefaultAnimation();
};

// The context of a window whose view is a TView.
template <class TView>
class Context<TView, void> : public Context<> {
    static_assert(std::is_base_of_v<UIFlow::View, TView>, "a context's view class derives from View");

public:
    Context(bool isDestroyable, UIFlow::OpenType openType, UIFlow::Manager& manager)
        : Context<>(isDestroyable, openType, manager) {}

    std::type_index ViewType() const override { return typeid(TView); }

protected:
    bool CanServe(const UIFlow::View& view) const override { return dynamic_cast<const TView*>(&view) != nullptr; }
};

// Hands its data to a view that takes it, on every prepare, before the view's OnPrepare.
template <class TView, class TData>
class Context : public Context<TView> {
public:
    Context(bool isDestroyable, UIFlow::OpenType openType, TData data, UIFlow::Manager& manager)
        : Context<TView>(isDestroyable, openType, manager), _data(std::move(data)) {}

protected:
    Engine::Task<void> OnPrepare() override {
        if (auto* receiver = dynamic_cast<IDataReceiver<TData>*>(this->View())) receiver->SetData(_data);
        return Context<TView>::OnPrepare();
    }

private:
    const TData _data;
};

}  // namespace Brannock::UIFlow
