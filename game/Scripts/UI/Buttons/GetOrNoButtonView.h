#pragma once

#include <map>
#include <memory>
#include <optional>

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"

namespace Brannock::UI {
class Image;
}
namespace Engine {
class Sprite;
}

namespace Geartide::UI::Buttons {

class BaseUiButton;

// The pair of buttons at the bottom of a reward popup: the get button, whose icon says how the
// reward is paid for (with the advert icon when it is free), shown first, and the no button,
// revealed a delay after it. Fields: _confirmButton, _noButton, _getButtonIcon, _adIcon,
// _stateIcons (state name to sprite), _confirmAnimation, _noAnimation.
class GetOrNoButtonView : public BaseUIAnimation {
    ENGINE_COMPONENT(GetOrNoButtonView)

public:
    enum class State { Free = 0, SoftCurrency = 1, HardCurrency = 2 };

    static constexpr float AdIconShowDuration = 0.3f;
    static constexpr float AdIconHideDuration = 0.2f;

    GetOrNoButtonView() = default;
    // A copy has no pending reveal and no listeners.
    GetOrNoButtonView(const GetOrNoButtonView& other);
    ~GetOrNoButtonView() override;

    // A click on the get button / on the no button.
    Engine::Event<> Confirm;
    Engine::Event<> Deny;

    BaseUiButton* ConfirmButton() const { return _confirmButton.Get(); }
    BaseUiButton* NoButton() const { return _noButton.Get(); }

    // Keeps the no button's delay, then hides.
    void Init(Engine::TimeSpan noButtonDelay = Engine::TimeSpan::Zero());
    void SetState(State state);
    // Whether the no button (and the advert icon) take part; off hides the no button at once.
    void SetNoGetButtonState(bool value);

    // Both buttons hidden at once, the advert icon transparent, a pending reveal cancelled.
    void Hide() override;
    // The get button shown at once; the no button and the advert icon stay as they are.
    void Show() override;
    // The get button's show, then the advert icon's fade-in when free, then the reveal of the no
    // button starts.
    Engine::Task<void> DoShow(float delay = 0) override;
    // Both buttons' hides and, when free, the advert icon's fade-out together.
    Engine::Task<void> DoHide(float delay = 0) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Task<void> RevealNoButton();
    void CancelReveal();

    Engine::Ref<BaseUiButton> _confirmButton;
    Engine::Ref<BaseUiButton> _noButton;
    Engine::Ref<Brannock::UI::Image> _getButtonIcon;
    Engine::Ref<Brannock::UI::Image> _adIcon;
    std::map<State, std::shared_ptr<Engine::Sprite>> _stateIcons;
    Engine::Ref<BaseUIAnimation> _confirmAnimation;
    Engine::Ref<BaseUIAnimation> _noAnimation;
    bool _noGetButtonState = true;
    bool _adState = false;
    Engine::TimeSpan _noButtonDelay;
    std::optional<Engine::CancellationTokenSource> _cancellationToken;
    Engine::ScopedSubscription _confirmClick;
    Engine::ScopedSubscription _noClick;
};

}  // namespace Geartide::UI::Buttons
