#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Tooltips/BaseTooltipView.h"
#include "Scripts/Pool/CoreTooltipPool.h"

namespace Brannock {
class IWorld;
}

namespace Geartide::Core::Tooltips {

// The tooltip view a marker holds while its trigger asks for it. A show that comes in while the
// view is hiding cancels the hide and shows the same view again, so the marker never holds two.
//
// Show:  if (slot.CancelHide()) return;  auto* v = slot.Take<T>(key);  fill v;  co_await slot.Show(world, point);
// Hide:  co_await slot.Hide();
class TooltipSlot {
public:
    TooltipSlot() = default;
    TooltipSlot(const TooltipSlot&) = delete;
    TooltipSlot& operator=(const TooltipSlot&) = delete;

    BaseTooltipView* View() const { return _state->view.Get(); }
    template <class T>
    T* ViewAs() const {
        return dynamic_cast<T*>(View());
    }

    // Cancels a running hide (which then shows the view again). Whether a view is still in use,
    // in which case the owner takes no other.
    bool CancelHide();
    // A view from the tooltip pool, held from now on; none when the pool has none for the key.
    template <class T>
    T* Take(const std::string& key) {
        T* view = Brannock::ObjectPool::CoreTooltipPool::Get<T>(key);
        _state->view = view;
        return view;
    }
    // Puts the held view under the point (zero local position, no rotation, unit scale), adds its
    // billboard to the world and plays its show. Nothing without a held view.
    Engine::Task<void> Show(Brannock::IWorld& world, Engine::Transform* point);
    // Plays the held view's hide. Once it has played, the billboard leaves the world and the view
    // goes back to the pool. When a show cancels it first, the view's show plays again and resumed
    // runs. Nothing without a held view.
    Engine::Task<void> Hide(std::function<void()> resumed = {});

private:
    // Shared with running shows and hides, which may end after the owner is gone.
    struct State {
        Engine::Ref<BaseTooltipView> view;
        Engine::CancellationTokenSource cts;
    };

    static Engine::Task<void> Show(std::shared_ptr<State> state, Brannock::IWorld& world, Engine::Transform* point);
    static Engine::Task<void> Hide(std::shared_ptr<State> state, std::function<void()> resumed);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Geartide::Core::Tooltips

