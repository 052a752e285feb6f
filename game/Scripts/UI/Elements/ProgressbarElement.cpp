/*
 * Drives a fill bar whose value lives in the fill amount of its image, set at once or by a tween.
 * A new value, a return to the pool and destruction all go through Interrupt first, so two fills
 * do not write to the image at the same time. Showing and hiding are left to the optional
 * animation, and a hide can end by handing the bar back to the pool.
 */
#include "Scripts/UI/Elements/ProgressbarElement.h"

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Pool/UIPool.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "UIFramework/Element/Image.h"

namespace Geartide {

// The tween's setter captures this, so the fill has to be killed before the bar is gone.
ProgressbarElement::~ProgressbarElement() { Interrupt(); }

void ProgressbarElement::SetProgress(float value, bool isAnimated, float duration) {
    Interrupt();
    if (!isAnimated) {
        SetFillAmountInternal(value);
        return;
    }
    Brannock::UI::Image* image = _progress.Get();
    const float from = image ? image->FillAmount() : 0.0f;
    // Getter and setter share this value on the heap because the tween calls them after this
    // method has returned. A bar at 0.25 sent to 0.75 starts at 0.25; interrupted at 0.5 it stays
    // there, and the next animated call starts from 0.5.
    auto current = std::make_shared<float>(from);
    _progressTween = Engine::Tweens::To([current] { return *current; },
                                        [this, current](float fill) {
                                            *current = fill;
                                            SetFillAmountInternal(fill);
                                        },
                                        value, duration)
                         .SetTarget(this);
}

Engine::Task<void> ProgressbarElement::Show(bool animated) {
    BaseUIAnimation* animation = _animation.Get();
    if (!animation) co_return;
    if (animated)
        co_await animation->DoShow(0);
    else
        animation->Show();
}

Engine::Task<void> ProgressbarElement::Hide(bool animated, bool release) {
    // The bar may be destroyed while the animation is awaited, so this reference is tested before
    // the release.
    Engine::Ref<ProgressbarElement> self(this);
    if (BaseUIAnimation* animation = _animation.Get()) {
        if (animated)
            co_await animation->DoHide(0);
        else
            animation->Hide();
    }
    if (release && self) Brannock::ObjectPool::UIPool::Release(*this);
}

void ProgressbarElement::Interrupt() {
    if (_progressTween.IsActive()) _progressTween.Kill();
    _progressTween = {};
}

void ProgressbarElement::OnReceived() {
    if (BaseUIAnimation* animation = _animation.Get()) animation->Hide();
    SetFillAmountInternal(0);
}

// Only the fill stops here; the amount it reached stays until OnReceived sets it to 0.
void ProgressbarElement::OnReleased() { Interrupt(); }

void ProgressbarElement::SetFillAmountInternal(float fill) {
    if (Brannock::UI::Image* image = _progress.Get()) image->SetFillAmount(fill);
}

void ProgressbarElement::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_progress", _progress);
}

void ProgressbarElement::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    map.Remap(_animation, _progress);
}

}  // namespace Geartide
