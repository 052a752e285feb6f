#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Tween.h"
#include "ObjectPool/IPoolable.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

// A fill bar with an optional show/hide animation: the fill amount of its progress image is its
// value. It can wait in the UI pool between uses, taken hidden and empty.
// Fields: _animation (optional), _progress (the image).
class ProgressbarElement : public Brannock::UI::Element,
                           public Brannock::ObjectPool::IReceivable,
                           public Brannock::ObjectPool::IReleasable {
    ENGINE_COMPONENT(ProgressbarElement)

public:
    ProgressbarElement() = default;
    // A copy has no fill running.
    ProgressbarElement(const ProgressbarElement& other)
        : Element(other), _animation(other._animation), _progress(other._progress) {}
    ~ProgressbarElement() override;

    Brannock::UI::Image* ProgressImage() const { return _progress.Get(); }
    void SetProgressImage(Brannock::UI::Image* image) { _progress = image; }
    BaseUIAnimation* Animation() const { return _animation.Get(); }
    void SetAnimation(BaseUIAnimation* animation) { _animation = animation; }

    // Stops a running fill; then the value at once, or a fill from the current amount over the
    // duration with the default ease.
    void SetProgress(float value, bool isAnimated, float duration);
    // Without an animation nothing happens.
    Engine::Task<void> Show(bool animated);
    // With release, the bar goes back to the UI pool once hidden.
    Engine::Task<void> Hide(bool animated, bool release);
    // Stops a running fill where it is.
    void Interrupt();

    void OnReceived() override;
    void OnReleased() override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    virtual void SetFillAmountInternal(float fill);

private:
    Engine::Ref<BaseUIAnimation> _animation;
    Engine::Ref<Brannock::UI::Image> _progress;
    Engine::Tween _progressTween;
};

}  // namespace Geartide
