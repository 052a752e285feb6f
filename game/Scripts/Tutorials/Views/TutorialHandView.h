#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Tween.h"
#include "UIFramework/Element/Element.h"

namespace Brannock::UI {
class Image;
}

namespace Geartide {
class BaseUIAnimation;
}

namespace Geartide::Tutorials {

// The hand that taps at a UI target in a loop. Fields: _appearAnimation (shows and hides the
// hand), _icon (the hand's image).
class TutorialHandView : public Brannock::UI::Element {
    ENGINE_COMPONENT(TutorialHandView)

public:
    // Where the hand comes from and goes back to, from the tap point.
    static constexpr glm::vec3 RestOffset{3.0f, -5.0f, 0.0f};

    TutorialHandView() = default;
    TutorialHandView(const TutorialHandView& other);

    // Taps at the hand's current world position in a loop for ever; a running loop is replaced.
    void Play();
    void Interrupt();
    bool IsPlaying() const { return _handSequence.IsActive(); }

    Engine::Task<void> ShowAnimated();
    Engine::Task<void> HideAnimated();
    void Show();
    void Hide();

    Brannock::UI::Image* Icon() const { return _icon.Get(); }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<BaseUIAnimation> _appearAnimation;
    Engine::Ref<Brannock::UI::Image> _icon;
    Engine::Tween _handSequence;
};

}  // namespace Geartide::Tutorials
