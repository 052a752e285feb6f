#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"

namespace Geartide {

// What the game's page, popup and message-box bases share over their flow-library view TView:
// the class-wide event of each step of a window's life, with the window as argument, and a
// cancellation source that lives from a show's start to the next hide's start.
template <class TView, class TSelf>
class Window : public TView {
public:
    static inline Engine::Event<TSelf*> Prepared;
    static inline Engine::Event<TSelf*> OpenStarted;
    static inline Engine::Event<TSelf*> OpenCompleted;
    static inline Engine::Event<TSelf*> CloseStarted;
    static inline Engine::Event<TSelf*> CloseCompleted;

    // Every event but Prepared.
    static void Clear() {
        OpenStarted.Clear();
        OpenCompleted.Clear();
        CloseStarted.Clear();
        CloseCompleted.Clear();
    }

    const Engine::CancellationTokenSource& ShowCancellationTokenSource() const { return _showCancellation; }
    void SetShowCancellationTokenSource(Engine::CancellationTokenSource source) { _showCancellation = source; }

    Engine::Task<void> ShowStart() override {
        _showCancellation = Engine::CancellationTokenSource();
        return TView::ShowStart();
    }
    Engine::Task<void> HideStart() override {
        _showCancellation.Cancel();
        return TView::HideStart();
    }

protected:
    Window() = default;
    // A copy has a source of its own.
    Window(const Window& other) : TView(other) {}

    void Raise(const Engine::Event<TSelf*>& event) { event.Raise(static_cast<TSelf*>(this)); }

private:
    Engine::CancellationTokenSource _showCancellation;
};

}  // namespace Geartide
