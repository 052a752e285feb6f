#pragma once

#include "Engine/Core/Event.h"
#include "UIFramework/Core/DelegateEvent.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/IClickable.h"

namespace Brannock::UI {

// A clickable element with three click events. It has no enabled state of its own: a button
// whose component is disabled when the touch goes down is skipped, a hidden one cannot be hit.
class BaseButton : public Element, public IClickable {
    ENGINE_COMPONENT(BaseButton)

public:
    BaseButton() = default;
    // A copy starts without handlers.
    BaseButton(const BaseButton& other) : Element(other) {}
    ~BaseButton() override;

    // One-shot handlers: all of them are removed after the next click.
    Engine::Event<> ClickOnce;
    // Every handler subscribed at the moment of a click runs, even one that another unsubscribes.
    DelegateEvent<> Click;
    // After every click of every button, with the clicked button.
    static inline Engine::Event<BaseButton*> StaticClick;

    // ClickOnce, then every one-shot handler removed (also those added while it ran), then Click,
    // then StaticClick.
    void OnClick() override;

    // Activates or deactivates the button's object.
    void SetVisible(bool isVisible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
};

}  // namespace Brannock::UI
