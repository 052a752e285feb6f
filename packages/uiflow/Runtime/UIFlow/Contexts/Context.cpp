/*
 * Carries one window context from the fetch of its view to its disposal. Prepare fetches, checks
 * and binds the view; the later steps call the view's hooks and animations and mark milestones on
 * the way. A milestone is an optional task source that Wait fills and Reach empties, so nothing
 * remembers that it was passed. Dispose cancels what is still awaited and lets go of the view.
 */
#include "UIFlow/Contexts/Context.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeRegistry.h"
#include "UIFlow/Manager/Manager.h"

namespace Brannock::UIFlow {

Context<>::Context(bool isDestroyable, UIFlow::OpenType openType, UIFlow::Manager& manager)
    : _isDestroyable(isDestroyable), _openType(openType), _manager(&manager) {}

Context<>::~Context() = default;

// Named from the static view type, not the live view, so messages still work before Prepare and
// after Dispose.
std::string Context<>::ToString() const { return Engine::TypeRegistry::NameOf(ViewType()); }

const Context<>::SharedAnimation& Context<>::DefaultAnimation() {
    static const SharedAnimation animation =
        std::make_shared<const Animation>([] { return Engine::Task<void>::CompletedTask(); });
    return animation;
}

// Steps that need the view go through here, so one run before Prepare or after Dispose fails with
// the window's name instead of dereferencing null.
UIFlow::View& Context<>::RequireView() const {
    auto* view = _view.Get();
    if (!view) throw std::logic_error("The window " + ToString() + " has no view.");
    return *view;
}

Engine::Task<void> Context<>::Wait(Source& source) {
    // A wait begun after Dispose would otherwise never end.
    if (_disposed) return Engine::Task<void>::FromCanceled();
    // Everyone who waits before the next Reach shares this one source.
    if (!source) source.emplace();
    return source->Task();
}

void Context<>::Reach(Source& source) {
    if (!source) return;
    // Emptied before the waiters resume: one that waits again inside its continuation waits for
    // the next time, instead of finding this occurrence already reached.
    auto reached = std::move(*source);
    source.reset();
    reached.TrySetResult();
}

Engine::Task<void> Context<>::Run(const SharedAnimation& animation) { return (*animation)(); }

Engine::Task<void> Context<>::ExecuteClose() {
    // Held in the coroutine so the context outlives its suspensions, even if the caller drops its
    // pointer.
    auto self = shared_from_this();
    if (auto* view = View()) {
        const bool agreed = co_await view->CloseRequest();
        // A refusal ends the task normally; the caller cannot tell it from a finished close.
        if (!agreed) co_return;
    }
    co_await Manager().Close(self);
}

Engine::Task<void> Context<>::Prepare() {
    auto self = shared_from_this();
    UIFlow::View* fetched = co_await Manager().GetView(ViewType());
    if (!fetched) throw std::runtime_error("The window manager gave no view for " + ToString() + ".");
    // Checked before binding, so a view of the wrong class is never stored or given this context.
    if (!CanServe(*fetched))
        throw std::logic_error("The window manager gave a view of class " + Engine::TypeRegistry::NameOf(*fetched) +
                               " for " + ToString() + ".");
    _view = fetched;
    fetched->SetContext(self);
    try {
        // The try sees only what the call itself throws, such as a failing SetData in the data
        // context; a failure inside the returned task goes to Forget.
        OnPrepare().Forget();
    } catch (...) {
        // Not ours to see, but not to be lost either.
        Engine::Debug::LogException(std::current_exception());
    }
    // Checked again after the wait, since the view may be gone by then. A failed preload does not
    // itself fail Prepare: the view handles it, or the log takes it.
    Engine::Ref<UIFlow::View> view = fetched;
    std::exception_ptr preloadFailure;
    try {
        co_await RequireView().Preload();
    } catch (...) {
        preloadFailure = std::current_exception();
    }
    if (preloadFailure) {
        if (auto* alive = view.Get()) {
            alive->OnPreloadExceptionHandle(preloadFailure);
        } else {
            Engine::Debug::LogException(preloadFailure);
        }
    }
}

Engine::Task<void> Context<>::OnPrepare() { return RequireView().OnPrepare(); }

Engine::Task<void> Context<>::Open() {
    Reach(_openStartSource);
    co_await RequireView().OpenStart();
}

Engine::Task<void> Context<>::Show() {
    auto self = shared_from_this();
    Reach(_showStartSource);
    co_await RequireView().ShowStart();
    // Both animations are called before either is awaited, so they overlap: one of 0.3 s and one
    // of 0.5 s take about 0.5 s together.
    auto own = RequireView().OpenProcess();
    auto joined = Run(_additionalShowAnimation);
    std::vector<Engine::Task<void>> animations{own, joined};
    co_await Engine::Tasks::WhenAll(animations);
    co_await RequireView().ShowComplete();
    // Reset before the milestone: a waiter resumed by Reach may join an animation for the next
    // show, and a later reset would wipe it.
    _additionalShowAnimation = DefaultAnimation();
    Reach(_showCompleteSource);
}

Engine::Task<void> Context<>::Hide() {
    auto self = shared_from_this();
    Reach(_hideStartSource);
    co_await RequireView().HideStart();
    auto own = RequireView().CloseProcess();
    auto joined = Run(_additionalHideAnimation);
    std::vector<Engine::Task<void>> animations{own, joined};
    co_await Engine::Tasks::WhenAll(animations);
    co_await RequireView().HideComplete();
    // Same order as in Show, so a join made by a resumed waiter is kept for the next hide.
    _additionalHideAnimation = DefaultAnimation();
    Reach(_hideCompleteSource);
}

Engine::Task<void> Context<>::Close() {
    auto self = shared_from_this();
    co_await RequireView().CloseComplete();
    // Close waiters resume here, before ResultContext reads the view's result.
    Reach(_closeCompleteSource);
}

void Context<>::Dispose() {
    if (_disposed) return;
    // Set before the sources are cancelled, so a resumed waiter that waits again is cancelled at
    // once by Wait.
    _disposed = true;
    auto self = shared_from_this();
    for (Source* source : {&_openStartSource, &_showStartSource, &_showCompleteSource, &_hideStartSource,
                           &_hideCompleteSource, &_closeCompleteSource}) {
        if (*source) (*source)->TrySetCanceled();
    }
    // The view is looked up again after this call, because the release may have destroyed it.
    if (auto* view = _view.Get()) Manager().ReleaseView(view);
    // Another context may have bound the same view since; its link stays.
    if (auto* view = _view.Get(); view && view->Context() == self) view->SetContext(nullptr);
    _view.Reset();
}

void Context<>::JoinShowAnimation(Animation animation) {
    // Refused here, because calling an empty function would only throw later, in the middle of
    // Show. A second join before the show replaces the first.
    if (!animation) throw std::invalid_argument("A joined show animation needs a function.");
    _additionalShowAnimation = std::make_shared<const Animation>(std::move(animation));
}

void Context<>::JoinHideAnimation(Animation animation) {
    if (!animation) throw std::invalid_argument("A joined hide animation needs a function.");
    _additionalHideAnimation = std::make_shared<const Animation>(std::move(animation));
}

}  // namespace Brannock::UIFlow
