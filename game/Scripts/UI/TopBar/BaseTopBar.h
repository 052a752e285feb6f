#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/TopBar/AnimatedCurrencyIndicator.h"
#include "UIFramework/Interfaces/IClickable.h"

namespace Geartide {

class BaseUIAnimation;
class DataService;

namespace Data {
class PlayerDataManager;
}

// One currency's entry of the top bar: an animated currency indicator with a show/hide animation,
// on one render layer at a time. A hidden entry takes no taps; a tap on a shown one raises Clicked
// unless a popup is open.
// Fields: _currency, _animation (BaseUIAnimation), _sound and _movedOnSound (sound ids; 0 plays
// nothing), and those of the indicator.
class BaseTopBar : public AnimatedCurrencyIndicator, public Brannock::UI::IClickable {
public:
    static constexpr int DefaultLayer = 9;

    Engine::Event<> Clicked;

    Geartide::Currency Currency() const { return _currency; }
    // Shown; writing it also switches the entry's 2D collider.
    bool IsShowed() const { return _isShowed; }
    void SetIsShowed(bool showed);
    // Shown and no popup open.
    bool CanBeClicked() const;

    Brannock::SoundsNames Sound() const override { return _sound; }
    Brannock::SoundsNames MovedOnSound() const override { return _movedOnSound; }

    // Onto the layer with its children; then, when hidden, shown with its animation.
    virtual Engine::Task<void> DoShow(int layer = DefaultLayer, float delay = 0);
    virtual Engine::Task<void> DoHide(float delay = 0);
    // Hidden at once, without the animation.
    void Hide();
    // A shown entry hides, moves to the layer and shows again; a hidden one, or one on the layer
    // already, is left as it is.
    Engine::Task<void> ChangeLayer(int layer, float delay = 0);

    void OnClick() override;

    BaseUIAnimation* ShowAnimation() const { return _animation.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    BaseTopBar() = default;
    // A copy is shown, as a new entry is, until its bar hides it.
    BaseTopBar(const BaseTopBar& other)
        : AnimatedCurrencyIndicator(other),
          IClickable(other),
          _currency(other._currency),
          _animation(other._animation),
          _sound(other._sound),
          _movedOnSound(other._movedOnSound) {}

    // The wallet, through the data service taken on first use; null before the services start.
    Data::PlayerDataManager* Player();

private:
    Geartide::Currency _currency = Geartide::Currency::Unknown;
    Engine::Ref<BaseUIAnimation> _animation;
    Brannock::SoundsNames _sound = Brannock::Undefined;
    Brannock::SoundsNames _movedOnSound = Brannock::Undefined;
    bool _isShowed = true;
    DataService* _dataService = nullptr;
};

}  // namespace Geartide
