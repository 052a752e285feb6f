/*
 * Brings a displayed currency number up to its balance at once, by a count, or by a count that
 * follows a particle flight. The flight overloads narrow down to one general overload, which
 * launches the particles, remembers them in _currencyFx and calls Apply with the flight's duration
 * as the delay. Apply passes the target to Animation, whose sequence writes the number step by
 * step and clears the shared state when it completes or is killed. Callers change the balance
 * first: apart from the forced update, a request made while number and balance agree does nothing.
 */
#include "Scripts/UI/TopBar/AnimatedCurrencyIndicator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "DelayedCalls/DelayedCall.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/CurrencyExtensions.h"
#include "Scripts/Extensions/TweenShortcuts.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/TopBar/CountTween.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFlyFx.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFx.h"

namespace Geartide {

namespace {

// The text grows to 1.45 times its scale during the first eighth of the count and shrinks back in
// a further eighth after it. SoundLead is how many seconds before the end of the flight the sound
// plays.
constexpr float TextSwell = 1.45f;
constexpr float SwellShare = 0.125f;
constexpr float SoundLead = 0.65f;

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its input, so -30 stays
// -30 and needs the extra turn to become 330, while 390 becomes 30 directly.
float Normalised(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

// Scale, rest pose, lock and number keep their defaults in a copy; Awake takes the scale and pose
// from the copy's own parts.
AnimatedCurrencyIndicator::AnimatedCurrencyIndicator(const AnimatedCurrencyIndicator& other)
    : Element(other), _text(other._text), _icon(other._icon), _addGlowVfx(other._addGlowVfx) {}

AnimatedCurrencyIndicator::~AnimatedCurrencyIndicator() = default;

int32_t AnimatedCurrencyIndicator::ParticlesFor(int32_t particlesCount) {
    // Also keeps zero and negative counts away from the square root.
    if (particlesCount < 2) return 1;
    const auto root = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(particlesCount))));
    // Examples: 7 has a root of about 2.65 and gives 3 particles; 101 rounds up to 11 and is cut
    // to 10.
    return std::min(root, 10);
}

int32_t AnimatedCurrencyIndicator::ToInt(float value) {
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    // Halves to even under the default rounding mode; clamped before the conversion, which has no
    // meaning outside the range.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // The clamp works in double because float cannot hold the largest int32_t exactly. 2.5 ends as
    // 2, 3.5 as 4, and 1e12 as 2147483647.
    const double clamped = std::clamp(rounded, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(clamped);
}

void AnimatedCurrencyIndicator::Awake() {
    Element::Awake();
    if (MultiText* text = _text.Get()) _startScale = text->GetTransform()->LocalScale();
    if (Engine::Transform* icon = _icon.Get()) {
        // The icon's rest pose, to which every bounce returns.
        const glm::vec3 euler = icon->LocalEulerAngles();
        _defaultRotation = {Normalised(euler.x), Normalised(euler.y), Normalised(euler.z)};
        _defaultPosition = icon->LocalPosition().y;
    }
    // Called last, so a subclass finds the scale and rest pose already taken.
    OnAwake();
}

void AnimatedCurrencyIndicator::OnDestroy() {
    // Killing the count runs its kill step, which also stops the flight it took over. This happens
    // before the base class tears the element down.
    KillSequence();
    if (_addAnimation.IsActive()) _addAnimation.Kill();
    Element::OnDestroy();
}

// Because the number starts at -1, a balance of 0 still differs at first and gets written.
bool AnimatedCurrencyIndicator::NeedUpdate() { return CurrencyValue() != _value; }

// NeedUpdate looks at the live balance, but the applies go to this value. Locked at 100 with a
// balance of 150, an apply shows 100 and NeedUpdate remains true.
int32_t AnimatedCurrencyIndicator::Target() { return _isValueLocked ? _lockedValue : CurrencyValue(); }

glm::vec3 AnimatedCurrencyIndicator::IconPosition() const {
    if (Engine::Transform* icon = _icon.Get()) return icon->Position();
    return Position();
}

float AnimatedCurrencyIndicator::FxDuration() const { return _currencyFx ? _currencyFx->Duration() : 0.0f; }

void AnimatedCurrencyIndicator::WriteText(const std::string& value) {
    if (MultiText* text = _text.Get()) text->SetValue(value);
}

void AnimatedCurrencyIndicator::ResetTextScale() {
    if (MultiText* text = _text.Get()) text->GetTransform()->SetLocalScale(_startScale);
}

void AnimatedCurrencyIndicator::InvokeAnimationCompleteOnce() {
    // Nobody to tell (the count of every payment): the listeners' event stays as it is.
    if (_animationCompleteOnce->Empty()) return;
    // The event is swapped out before it is raised, so listeners may subscribe again during the
    // call without being told twice. The local pointer keeps the raised event alive until the call
    // ends, and no member is touched afterwards.
    auto pending = std::exchange(_animationCompleteOnce, std::make_unique<Engine::Event<>>());
    pending->Raise();
}

void AnimatedCurrencyIndicator::KillSequence() {
    // The member is emptied before the kill, so the kill step already finds no running count in
    // it.
    Engine::Sequence running = std::exchange(_sequence, {});
    if (running.IsActive()) running.Kill();
}

std::string AnimatedCurrencyIndicator::UpdateText(float value) {
    return CurrencyExtensions::GetCurrencyAmountDisplayText(ToInt(value));
}

void AnimatedCurrencyIndicator::TryUpdateText(int32_t value) {
    if (value == _value) return;
    // Remembered at each step of a count, so a count that is cut short leaves the number really
    // shown, and the next one goes on from there.
    _value = value;
    WriteText(UpdateText(static_cast<float>(value)));
}

void AnimatedCurrencyIndicator::ApplyInstantlyForce() {
    // A count left running would overwrite the number at its next step.
    KillSequence();
    _value = Target();
    WriteText(UpdateText(static_cast<float>(_value)));
}

// Unlike the forced version, this one tells the one-shot listeners, and only when number and
// balance differed.
void AnimatedCurrencyIndicator::ApplyInstantly() {
    if (!NeedUpdate()) return;
    ApplyInstantlyForce();
    InvokeAnimationCompleteOnce();
}

Engine::Task<void> AnimatedCurrencyIndicator::Apply(float duration, float delay, bool undo) {
    if (undo && _currencyFx) {
        Vfx::CurrencyFlyFx::StopFx(std::exchange(_currencyFx, nullptr));
        KillSequence();
    }
    if (!NeedUpdate()) co_return;
    co_await Animation(Target(), duration, delay);
}

Engine::Task<void> AnimatedCurrencyIndicator::Animation(int32_t value, float duration, float delay) {
    // The flight this count takes over: stopped when the count is cut short, left to finish when
    // the count completes.
    auto flight = std::make_shared<Flight>(_currencyFx);
    Engine::Ref<AnimatedCurrencyIndicator> self(this);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0, CountTween([self] { return self ? self->_value : 0; },
                                  [self](int32_t shown) {
                                      if (self) self->TryUpdateText(shown);
                                  },
                                  value, duration));
    if (MultiText* text = _text.Get()) {
        // Both scale tweens use the scale taken in Awake, not the current one, so overlapping
        // counts do not enlarge the text further and further.
        Engine::Transform& t = *text->GetTransform();
        sequence.Insert(0, TweenShortcuts::ScaleXYTo(t, _startScale.x * TextSwell, _startScale.y * TextSwell,
                                                     duration * SwellShare)
                               .SetEase(Engine::Ease::Linear));
        sequence.Insert(duration, TweenShortcuts::ScaleXYTo(t, _startScale.x, _startScale.y, duration * SwellShare)
                                      .SetEase(Engine::Ease::Linear));
    } else {
        // Without a text the same tail is added as a pause, so the sequence lasts as long either
        // way: a count of 0.4 s takes 0.45 s in total, plus the delay.
        sequence.AppendInterval(duration * SwellShare);
    }
    sequence.SetDelay(delay).SetTarget(this);
    sequence.OnComplete([self, flight, value] {
        AnimatedCurrencyIndicator* me = self.Get();
        if (!me) return;
        // Sets the exact target, whatever the last step of the count reported.
        me->_value = value;
        me->ResetTextScale();
        me->_sequence = {};
        *flight = nullptr;
        me->_currencyFx = nullptr;
        // Comes after the clean-up because listeners may start a new count or flight from here,
        // and clearing _sequence or _currencyFx later would wipe out theirs.
        me->OnAnimationComplete();
    });
    // The flight is stopped even when the indicator is gone, since the holder belongs to the
    // callbacks. Resetting the scale matters when the kill falls in mid-swell, which would
    // otherwise leave the text enlarged.
    sequence.OnKill([self, flight] {
        if (*flight) {
            Vfx::CurrencyFlyFx::StopFx(std::exchange(*flight, nullptr));
            if (self) self->_currencyFx = nullptr;
        }
        AnimatedCurrencyIndicator* me = self.Get();
        if (!me) return;
        me->_sequence = {};
        me->ResetTextScale();
    });
    _sequence = sequence;
    // Nothing of this indicator is touched after the wait: it may be gone by then.
    co_await sequence.AwaitCompletion();
}

void AnimatedCurrencyIndicator::OnAnimationComplete() { InvokeAnimationCompleteOnce(); }

Engine::Task<void> AnimatedCurrencyIndicator::ApplyWithEffects(glm::vec3 startPosition, int32_t startLayer,
                                                               int32_t particlesCount, bool isRandomPosition,
                                                               bool undo) {
    if (!NeedUpdate()) co_return;
    // The currency amount becomes a particle count here; the overloads with explicit durations
    // take their count as it is.
    co_await ApplyWithEffects(startPosition, startLayer, ParticlesFor(particlesCount), 0.8f, 0.5f, isRandomPosition,
                              undo);
}

Engine::Task<void> AnimatedCurrencyIndicator::ApplyWithEffects(glm::vec3 startPosition, int32_t startLayer,
                                                               int32_t particlesCount, float bounceDuration,
                                                               float flyDuration, bool isRandomPosition, bool undo) {
    co_await ApplyWithEffects(startPosition, IconPosition(), startLayer, particlesCount, bounceDuration, flyDuration,
                              true, isRandomPosition, undo);
}

Engine::Task<void> AnimatedCurrencyIndicator::SpendWithEffects(glm::vec3 targetPosition, int32_t startLayer,
                                                               int32_t particlesCount) {
    // The balance must already be reduced when this is called, otherwise nothing flies.
    if (!NeedUpdate()) co_return;
    co_await ApplyWithEffects(IconPosition(), targetPosition, startLayer, ParticlesFor(particlesCount), 0.0f, 0.7f,
                              false, true, false);
}

Engine::Task<void> AnimatedCurrencyIndicator::ApplyWithEffects(glm::vec3 startPosition, glm::vec3 targetPosition,
                                                               int32_t startLayer, int32_t particlesCount,
                                                               float bounceDuration, float flyDuration, bool isIncome,
                                                               bool isRandomPosition, bool undo) {
    if (!NeedUpdate()) co_return;
    Flight fx = Vfx::CurrencyFlyFx::GetAndPlay(FxName(), startPosition, targetPosition, startLayer, particlesCount,
                                               bounceDuration, flyDuration, isIncome, isRandomPosition,
                                               UseUniversalTrail());
    // Stored before Apply runs, because Animation takes the flight to look after from this member.
    _currencyFx = fx;
    const float duration = fx->Duration();
    if (Sound() != Brannock::Undefined) {
        // A flight of 1.5 s plays the sound after 0.85 s; one of 0.65 s or less plays it
        // immediately.
        const float lead = duration - SoundLead;
        if (lead <= 0) {
            PlaySound();
        } else {
            // Not stopped with the flight: the sound only asks its id.
            Brannock::DelayedCall::Run(lead, [sound = Sound()] { Extensions::AudiClipExtensions::PlaySound(sound); });
        }
    }
    // Particles may arrive after the indicator is destroyed, so the callback holds a reference it
    // can test instead of this.
    Engine::Ref<AnimatedCurrencyIndicator> self(this);
    fx->ParticleMovedOn.Subscribe([self] {
        if (AnimatedCurrencyIndicator* me = self.Get()) me->OnParticleMovedOn();
    });
    co_await Apply(0.4f, duration, undo);
}

void AnimatedCurrencyIndicator::OnParticleMovedOn() {
    // The glow decides the style: with it the long bounce, without it the short punch. A running
    // bounce is killed first, as two of them would move the same icon at once.
    if (_addGlowVfx) {
        if (_addAnimation.IsActive()) _addAnimation.Kill();
        _addAnimation = IconBounce();
    } else {
        IconPunch();
    }
    PlayMovedOnSound();
}

// After a pause of 0.03 s the phases last 0.2, 0.26 and 0.26 s, about 0.75 s in all; each takes
// the length of its longest tween. Without an icon the sequence comes back empty.
Engine::Sequence AnimatedCurrencyIndicator::IconBounce() {
    Engine::Sequence bounce = Engine::Tweens::NewSequence();
    Engine::Transform* icon = _icon.Get();
    if (!icon) return bounce;
    // An earlier bounce may have been killed halfway, so rotation and height are put back first.
    // Scale is not reset here; the last phase brings it to 1.
    icon->SetLocalEulerAngles(_defaultRotation);
    glm::vec3 at = icon->LocalPosition();
    at.y = _defaultPosition;
    icon->SetLocalPosition(at);
    using Engine::Ease;
    using Engine::TransformTweens;
    const glm::vec3 left = _defaultRotation + glm::vec3(0, 0, -25);
    const glm::vec3 right = _defaultRotation + glm::vec3(0, 0, 25);
    Engine::Ref<Engine::ParticleSystem> glow = _addGlowVfx;
    bounce.AppendCallback([glow] {
        if (Engine::ParticleSystem* system = glow.Get()) system->Play();
    });
    bounce.AppendInterval(0.03f);
    bounce.Append(TweenShortcuts::ScaleXYTo(*icon, 1.2f, 0.8f, 0.2f).SetEase(Ease::InOutQuad))
        .Join(TransformTweens::LocalRotate(*icon, left, 0.17f).SetEase(Ease::OutQuad))
        .Join(TransformTweens::LocalMoveY(*icon, _defaultPosition + 0.2f, 0.17f).SetEase(Ease::InOutQuad));
    bounce.Append(TweenShortcuts::ScaleXYTo(*icon, 0.9f, 1.1f, 0.26f).SetEase(Ease::InOutQuad))
        .Join(TransformTweens::LocalRotate(*icon, right, 0.23f).SetEase(Ease::InOutQuad))
        .Join(TransformTweens::LocalMoveY(*icon, _defaultPosition - 0.15f, 0.23f).SetEase(Ease::InOutQuad));
    bounce.Append(TransformTweens::Scale(*icon, glm::vec3(1.0f), 0.26f).SetEase(Ease::OutBack))
        .Join(TransformTweens::LocalMoveY(*icon, _defaultPosition, 0.24f).SetEase(Ease::OutBack))
        .Join(TransformTweens::LocalRotate(*icon, _defaultRotation, 0.24f).SetEase(Ease::OutBack));
    bounce.SetTarget(icon);
    return bounce;
}

void AnimatedCurrencyIndicator::IconPunch() {
    Engine::Transform* icon = _icon.Get();
    if (!icon) return;
    // The last punch is rewound first, so punches never add up.
    if (_addAnimation.IsActive()) {
        // Rewinding has to come before the kill, while the tween can still restore the scale it
        // started from.
        _addAnimation.Rewind();
        _addAnimation.Kill();
    }
    _addAnimation = Engine::TransformTweens::PunchScale(*icon, glm::vec3(0.15f, 0.15f, 0), 0.25f, 10, 1);
}

void AnimatedCurrencyIndicator::PlaySound() const {
    if (Sound() != Brannock::Undefined) Extensions::AudiClipExtensions::PlaySound(Sound());
}

void AnimatedCurrencyIndicator::PlayMovedOnSound() const {
    if (MovedOnSound() != Brannock::Undefined) Extensions::AudiClipExtensions::PlaySound(MovedOnSound());
}

void AnimatedCurrencyIndicator::LockValue() {
    // Calling this again while locked takes the balance anew.
    _isValueLocked = true;
    _lockedValue = CurrencyValue();
}

void AnimatedCurrencyIndicator::UnlockValue() {
    _isValueLocked = false;
    _lockedValue = 0;
}

void AnimatedCurrencyIndicator::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    Element::ReadFields(fields, reader);
    reader.ReadRef(fields, "_text", _text);
    reader.ReadRef(fields, "_icon", _icon);
    reader.ReadRef(fields, "_addGlowVfx", _addGlowVfx);
}

void AnimatedCurrencyIndicator::RemapReferences(const Engine::ReferenceMap& map) {
    Element::RemapReferences(map);
    // These are the same three references the copy constructor takes and ReadFields reads; a new
    // one belongs in all three places.
    map.Remap(_text, _icon, _addGlowVfx);
}

}  // namespace Geartide
