#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"
#include "ObjectPool/IPoolable.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Interfaces/IClickable.h"

namespace Brannock::UI {
class FadeGroup;
class Image;
}  // namespace Brannock::UI

namespace Geartide {
class BaseUIAnimation;
class MultiText;
}  // namespace Geartide

namespace Geartide::Core::Offers {

// One running offer's round badge on the in-game page: its icon, a radial fill and the time left,
// blinking over its last six seconds. Taken from the UI pool ("OfferBadgeView") by the container.
// Fields: _mainIcon, _progressIcon (filled images), _progressHighlight (an image whose material
// takes "_FillAmount" and "_Move"), _timerText, _animation, _fadeGroup.
class OfferBadgeView : public Brannock::UI::Element,
                       public Brannock::UI::IClickable,
                       public Brannock::ObjectPool::IReceivable {
    ENGINE_COMPONENT(OfferBadgeView)

public:
    static constexpr float RunningOutSeconds = 6;
    static constexpr const char* FillAmountProperty = "_FillAmount";
    static constexpr const char* MoveProperty = "_Move";

    OfferBadgeView() = default;
    // A copy has no tweens and no listeners.
    OfferBadgeView(const OfferBadgeView& other);
    ~OfferBadgeView() override;

    Engine::Event<> Clicked;

    // The offer key it shows.
    const std::string& Id() const { return _id; }
    float TotalSeconds() const { return _totalSeconds; }
    bool IsRunningOut() const { return _sequence.IsValid(); }

    void SetData(const std::string& id, float seconds);
    // Given the seconds left.
    void UpdateTimer(float currentSeconds);
    void OnClick() override;
    Engine::Task<void> DOShow();
    Engine::Task<void> DOHide();
    void OnReceived() override;

    // "2M 5S" from a minute on, "59S" below; whole seconds, truncated.
    static std::string TimerText(float secondsLeft);

    Brannock::UI::Image* ProgressIcon() const { return _progressIcon.Get(); }
    Brannock::UI::Image* MainIcon() const { return _mainIcon.Get(); }
    MultiText* TimerTextView() const { return _timerText.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnDestroy() override;

private:
    void PlayIdle();
    void PlayRunningOut();
    void SetHighlight(const char* property, float value);

    Engine::Ref<Brannock::UI::Image> _mainIcon;
    Engine::Ref<Brannock::UI::Image> _progressIcon;
    Engine::Ref<Brannock::UI::Image> _progressHighlight;
    Engine::Ref<MultiText> _timerText;
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<Brannock::UI::FadeGroup> _fadeGroup;
    float _totalSeconds = 0;
    Engine::Sequence _sequence;
    Engine::Sequence _idleTween;
    std::string _id;
};

}  // namespace Geartide::Core::Offers
