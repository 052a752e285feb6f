/*
 * Plays the show and hide of the held tooltip view as coroutines that work on a shared state
 * rather than on the slot. CancelHide trips the token a running hide watches, and that hide then
 * turns back into a show.
 */
#include "Scripts/Core/Tooltips/TooltipSlot.h"

#include "UIFlow/Utils/TasksUtils.h"
#include "World/IWorld.h"

namespace Geartide::Core::Tooltips {

bool TooltipSlot::CancelHide() {
    _state->cts.Cancel();
    return static_cast<bool>(_state->view);
}

Engine::Task<void> TooltipSlot::Show(Brannock::IWorld& world, Engine::Transform* point) {
    return Show(_state, world, point);
}

Engine::Task<void> TooltipSlot::Hide(std::function<void()> resumed) { return Hide(_state, std::move(resumed)); }

Engine::Task<void> TooltipSlot::Show(std::shared_ptr<State> state, Brannock::IWorld& world, Engine::Transform* point) {
    Engine::Ref<BaseTooltipView> view = state->view;
    if (!view) co_return;
    BaseTooltipView::PlaceUnder(*view->GetTransform(), point);
    if (auto* billboard = view->Billboard()) co_await world.AddActor(billboard);
    // The view can disappear while its billboard joins the world, so it is tested again.
    if (view) co_await view->DoShow();
}

Engine::Task<void> TooltipSlot::Hide(std::shared_ptr<State> state, std::function<void()> resumed) {
    Engine::Ref<BaseTooltipView> view = state->view;
    if (!view) co_return;
    // Each hide needs a fresh source: CancelHide cancels even when no hide runs, and a token left
    // cancelled would make this hide show the view again.
    state->cts = Engine::CancellationTokenSource();
    const Engine::CancellationToken token = state->cts.Token();
    co_await Brannock::UIFlow::TasksUtils::WithFastCancellationSafe(view->DoHide(), token);
    // Another view may be held by now: this hide is then no longer its business.
    if (!view || view != state->view) co_return;
    if (token.IsCancellationRequested()) {
        view->DoShow().Forget();
        if (resumed) resumed();
        co_return;
    }
    if (auto* billboard = view->Billboard()) billboard->Dispose();
    // Emptied before the release, so the slot no longer reports a view that the pool may hand to
    // another owner.
    state->view.Reset();
    Brannock::ObjectPool::CoreTooltipPool::Release(*view);
}

}  // namespace Geartide::Core::Tooltips
