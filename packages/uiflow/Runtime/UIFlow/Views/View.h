#pragma once

#include <exception>
#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Behaviour.h"
#include "UIFlow/Contexts/ContextFwd.h"

namespace Brannock::UIFlow {

// The script on the root object of a window. It never opens or closes itself: its context calls
// the hooks below in a fixed order while the strategies move the window through its steps.
// Every hook that returns a task completes at once unless a window overrides it.
class View : public Engine::Behaviour {
public:
    ~View() override;

    // The context this view serves; empty before its first prepare and once that context is disposed.
    std::shared_ptr<UIFlow::Context<>> Context() const { return _context.lock(); }
    void SetContext(const std::shared_ptr<UIFlow::Context<>>& context) { _context = context; }

    // Asks the window to close through its context, without waiting. Unbound views ignore it.
    void Close();
    void SetActive(bool active);

    // Reached directly by the context (and OnCreate by the manager that made the view).
    virtual Engine::Task<void> ShowStart() { return OnShowStart(); }
    virtual Engine::Task<void> HideStart() { return OnHideStart(); }
    virtual Engine::Task<void> OnCreate() { return {}; }
    virtual Engine::Task<void> OnPrepare() { return {}; }
    virtual Engine::Task<void> Preload() { return {}; }
    // A failed Preload does not stop the open; by default it only goes to the log.
    virtual void OnPreloadExceptionHandle(std::exception_ptr exception);

    // The context's ways to the remaining hooks.
    Engine::Task<void> OpenStart() { return OnOpenStart(); }
    Engine::Task<void> ShowComplete() { return OnShowComplete(); }
    Engine::Task<void> OpenProcess() { return PlayOpenAnimation(); }
    Engine::Task<bool> CloseRequest() { return OnCloseRequested(); }
    Engine::Task<void> HideComplete() { return OnHideComplete(); }
    Engine::Task<void> CloseComplete() { return OnCloseComplete(); }
    Engine::Task<void> CloseProcess() { return PlayCloseAnimation(); }
    void Remove() { OnRemove(); }

protected:
    View() = default;
    View(const View& other) : Behaviour(other) {}  // a copy serves no context yet

    virtual Engine::Task<void> OnOpenStart() { return {}; }
    virtual Engine::Task<void> OnShowStart() { return {}; }
    virtual Engine::Task<void> OnShowComplete() { return {}; }
    virtual Engine::Task<void> PlayOpenAnimation() { return {}; }
    // False keeps the window open.
    virtual Engine::Task<bool> OnCloseRequested() { return Engine::Task<bool>::FromResult(true); }
    virtual Engine::Task<void> OnHideStart() { return {}; }
    virtual Engine::Task<void> OnHideComplete() { return {}; }
    virtual Engine::Task<void> OnCloseComplete() { return {}; }
    virtual Engine::Task<void> PlayCloseAnimation() { return {}; }
    virtual void OnRemove() {}

private:
    std::weak_ptr<UIFlow::Context<>> _context;
};

}  // namespace Brannock::UIFlow

// Registers a concrete view class twice: as a component, so templates can create it, and as a view,
// so that window asset references find it by name. A statement, for a library's RegisterTypes.
#define UIFLOW_REGISTER_VIEW(Type)                                                                          \
    do {                                                                                                    \
        ENGINE_REGISTER_COMPONENT(Type);                                                                    \
        ::Engine::TypeRegistry::Register<::Brannock::UIFlow::View, Type>(::Engine::detail::ShortTypeName(#Type), \
                                                                         ::Engine::detail::FullTypeName(#Type)); \
    } while (false)
