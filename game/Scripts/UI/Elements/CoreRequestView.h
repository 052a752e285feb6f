#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide {

class BaseUIAnimation;

// A request button of the in-game page: shown while work of its kind waits, it takes touches only
// while shown (its own 2D collider is on only then). Fields: _animation, _button.
class CoreRequestView : public Brannock::UI::Element {
    ENGINE_COMPONENT(CoreRequestView)

public:
    // A press while shown.
    Engine::Event<> Click;

    CoreRequestView() = default;
    // A copy is bound to nothing and hidden.
    CoreRequestView(const CoreRequestView& other)
        : Element(other), _animation(other._animation), _button(other._button) {}

    bool IsShowed() const { return _isShowed; }

    // Plays the show; nothing when shown. A hide asked for while the show plays follows it.
    Engine::Task<void> DoShow();
    // Plays the hide; nothing when hidden.
    Engine::Task<void> DoHide();
    // At once.
    void Hide();

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Start() override;

private:
    void SetColliderEnabled(bool enabled);
    void OnButtonClick();

    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<Brannock::UI::BaseButton> _button;
    bool _isShowed = false;
    // Between a show's start and its end, and whether a hide was asked for meanwhile.
    bool _isShowing = false;
    bool _hideAfterShow = false;
    Engine::ScopedSubscription _buttonClick;
};

}  // namespace Geartide
