/*
 * Shows a running offer as a badge with an icon, a shrinking fill and the time left. SetData
 * starts a badge, and its owner then calls UpdateTimer with the seconds remaining. Two effects
 * take turns: a looping shine while there is plenty of time, and a blink of the whole badge once
 * time runs short. The blink's sequence doubles as the mark that it has started.
 */
#include "Scripts/Core/Offers/OfferBadgeView.h"

#include <cmath>
#include <cstdint>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/DynamicOffers/DynamicOffersConfig.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Animations/BaseUIAnimation.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Groups/FadeGroup.h"

namespace Geartide::Core::Offers {

namespace {

// Stops a tween or sequence that was made, and forgets it.
void KillIfAny(Engine::Sequence& sequence) {
    if (sequence.IsValid()) sequence.Kill();
    sequence = Engine::Sequence();
}

}  // namespace

// Only the references are copied. The id, the times and the running tweens stay with the source,
// so a copy needs its own SetData.
OfferBadgeView::OfferBadgeView(const OfferBadgeView& other)
    : Element(other), IClickable(other), IReceivable(other), _mainIcon(other._mainIcon),
      _progressIcon(other._progressIcon), _progressHighlight(other._progressHighlight), _timerText(other._timerText),
      _animation(other._animation), _fadeGroup(other._fadeGroup) {}

OfferBadgeView::~OfferBadgeView() = default;

void OfferBadgeView::OnDestroy() {
    // The shine loops without end, so it has to be stopped here explicitly.
    KillIfAny(_sequence);
    KillIfAny(_idleTween);
    Element::OnDestroy();
}

std::string OfferBadgeView::TimerText(float secondsLeft) {
    // The fraction is cut off, not rounded: 125.9 gives "2M 5S" and 59.9 gives "59S".
    const auto seconds = static_cast<int64_t>(std::trunc(secondsLeft));
    if (seconds >= 60) return std::to_string(seconds / 60) + "M " + std::to_string(seconds % 60) + "S";
    return std::to_string(seconds % 60) + "S";
}

void OfferBadgeView::SetData(const std::string& id, float seconds) {
    _id = id;
    if (auto* icon = _mainIcon.Get()) {
        auto* configs = Tools::Services::FindService<ConfigsService>();
        auto offers = configs ? configs->Get<Configs::DynamicOffers::DynamicOffersConfig>() : nullptr;
        icon->SetSprite(offers ? offers->GetBadge(id) : nullptr);
    }
    if (auto* progress = _progressIcon.Get()) progress->SetFillAmount(1);
    _totalSeconds = seconds;
    // The shine starts before the first UpdateTimer, which may already find time short and replace
    // it with the blink. In the other order both would run together.
    PlayIdle();
    UpdateTimer(_totalSeconds);
}

void OfferBadgeView::PlayIdle() {
    KillIfAny(_idleTween);
    Engine::Ref<OfferBadgeView> self(this);
    // The tween's value lives on the heap, shared by getter and setter, because both outlast this
    // call. The setter checks the view's reference before it touches the view.
    auto move = std::make_shared<float>(0.0f);
    Engine::Tween shine = Engine::Tweens::To(
        [move] { return *move; },
        [self, move](float value) {
            *move = value;
            if (self) self->SetHighlight(MoveProperty, value);
        },
        1.0f, 1.5f);
    shine.SetEase(Engine::Ease::Linear);
    _idleTween = Engine::Tweens::NewSequence();
    // One cycle lasts 2 seconds: a pause of 0.5, then a sweep of 1.5 from 0 to 1.
    _idleTween.AppendInterval(0.5f).Append(shine).SetLoops(-1);
}

void OfferBadgeView::UpdateTimer(float currentSeconds) {
    if (auto* text = _timerText.Get()) text->SetValue(TimerText(currentSeconds));
    // The share of time left: 15 of 60 seconds gives 0.25. A total of zero gives an empty fill
    // instead of a division by zero.
    const float fill = _totalSeconds > 0 ? currentSeconds / _totalSeconds : 0.0f;
    if (auto* progress = _progressIcon.Get()) progress->SetFillAmount(fill);
    SetHighlight(FillAmountProperty, fill);
    // The total cancels out, so this asks whether fewer than RunningOutSeconds are left. The
    // validity test keeps later updates from starting the blink over.
    if (_totalSeconds - currentSeconds > _totalSeconds - RunningOutSeconds && !_sequence.IsValid()) PlayRunningOut();
}

void OfferBadgeView::PlayRunningOut() {
    KillIfAny(_idleTween);
    Engine::Ref<OfferBadgeView> self(this);
    // Both fades share this value, so the second starts from where the first ended.
    auto alpha = std::make_shared<float>(1.0f);
    auto fade = [self, alpha](float to) {
        Engine::Tween tween = Engine::Tweens::To(
            [alpha] { return *alpha; },
            [self, alpha](float value) {
                *alpha = value;
                if (self && self->_fadeGroup) self->_fadeGroup->SetAlpha(value);
            },
            to, 0.5f);
        tween.SetEase(Engine::Ease::InOutSine);
        return tween;
    };
    _sequence = Engine::Tweens::NewSequence();
    // Half a second down to 0.5 and half a second back to 1, six times: about 6 seconds, ending
    // fully opaque.
    _sequence.Append(fade(0.5f)).Append(fade(1.0f)).SetLoops(6);
}

void OfferBadgeView::SetHighlight(const char* property, float value) {
    if (auto* highlight = _progressHighlight.Get()) highlight->Block().SetFloat(property, value);
}

void OfferBadgeView::OnClick() { Clicked.Raise(); }

Engine::Task<void> OfferBadgeView::DOShow() {
    if (auto* animation = _animation.Get()) co_await animation->DoShow(0);
}

Engine::Task<void> OfferBadgeView::DOHide() {
    // The blink may be cut off halfway, at an alpha of 0.7 for example, so full alpha is restored
    // before the hide animation plays.
    KillIfAny(_sequence);
    if (auto* fade = _fadeGroup.Get()) fade->SetAlpha(1);
    if (auto* animation = _animation.Get()) co_await animation->DoHide(0);
}

void OfferBadgeView::OnReceived() {
    // Started without waiting, unlike DOHide, and the blink is left as it is.
    if (auto* animation = _animation.Get()) animation->Hide();
}

void OfferBadgeView::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_mainIcon", _mainIcon);
    reader.ReadRef(fields, "_progressIcon", _progressIcon);
    reader.ReadRef(fields, "_progressHighlight", _progressHighlight);
    reader.ReadRef(fields, "_timerText", _timerText);
    reader.ReadRef(fields, "_animation", _animation);
    reader.ReadRef(fields, "_fadeGroup", _fadeGroup);
}

void OfferBadgeView::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    // The same six references that ReadFields loads; a new one belongs in both places and in the
    // copy constructor.
    map.Remap(_mainIcon, _progressIcon, _progressHighlight, _timerText, _animation, _fadeGroup);
}

}  // namespace Geartide::Core::Offers
