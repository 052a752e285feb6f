#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/UI/UIFlow/Window.h"
#include "UIFlow/Views/BasePopup.h"

namespace Brannock::UI {
class BaseButton;
}

namespace Geartide {

class AnimationsSet;

// The base of the game's popups: its animation set replays from hidden at every show, and its back
// button (and, only when there is one, the touch area behind it) asks it to close. Fields:
// _backCollider, _backButton, _animation (all optional), _openSound and _closeSound (sound ids;
// Undefined plays nothing).
class Popup : public Window<Brannock::UIFlow::BasePopup, Popup> {
public:
    ~Popup() override;

    AnimationsSet* Animation() const { return _animation.Get(); }

    // Asks the popup to close when it has a back button; otherwise nothing.
    void BackPressed();

    Engine::Task<void> OnPrepare() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    Popup() = default;
    // A copy has not attached its back handler yet.
    Popup(const Popup& other)
        : Window(other),
          _backCollider(other._backCollider),
          _backButton(other._backButton),
          _animation(other._animation),
          _openSound(other._openSound),
          _closeSound(other._closeSound) {}

    Engine::Task<void> OnShowStart() override;
    Engine::Task<void> OnShowComplete() override;
    Engine::Task<void> PlayOpenAnimation() override;
    Engine::Task<void> OnHideStart() override;
    Engine::Task<void> OnHideComplete() override;
    Engine::Task<void> PlayCloseAnimation() override;

private:
    static void PlaySound(Brannock::SoundsNames sound);
    void Attach(Brannock::UI::BaseButton* button, Engine::ScopedSubscription& subscription);

    Engine::Ref<Brannock::UI::BaseButton> _backCollider;
    Engine::Ref<Brannock::UI::BaseButton> _backButton;
    Engine::Ref<AnimationsSet> _animation;
    Brannock::SoundsNames _openSound = Brannock::UI_Window_Open;
    Brannock::SoundsNames _closeSound = Brannock::UI_Window_Close;
    Engine::ScopedSubscription _backColliderClick;
    Engine::ScopedSubscription _backButtonClick;
};

}  // namespace Geartide
