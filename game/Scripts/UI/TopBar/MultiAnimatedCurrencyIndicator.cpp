/*
 * Lets several reward flights and counts overlap on one counter. ApplyWithEffects starts a flight
 * and queues it, and Animation takes the oldest queued flight and ties it to the count it starts.
 * Ended tweens are pruned before new ones are added, so the lists do not keep growing. Cancel,
 * also run on destruction, stops whatever is left.
 */
#include "Scripts/UI/TopBar/MultiAnimatedCurrencyIndicator.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/TopBar/CountTween.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFlyFx.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFx.h"

namespace Geartide {

namespace {

template <class T>
void KillAll(std::vector<T>& tweens) {
    // Moved out first: a kill step may touch the list.
    std::vector<T> killing = std::exchange(tweens, {});
    // Activity is checked right before each kill, since killing one tween may already have ended
    // another in the list.
    for (T& tween : killing)
        if (tween.IsActive()) tween.Kill();
}

}  // namespace

void MultiAnimatedCurrencyIndicator::Prune() {
    // Flights are not pruned here: one leaves its list when a count takes it or Cancel clears it.
    std::erase_if(_sequences, [](const Engine::Sequence& s) { return !s.IsActive(); });
    std::erase_if(_addAnimations, [](const Engine::Sequence& s) { return !s.IsActive(); });
    std::erase_if(_soundTweens, [](const Engine::Tween& t) { return !t.IsActive(); });
}

Engine::Task<void> MultiAnimatedCurrencyIndicator::ApplyWithEffects(glm::vec3 startPosition, glm::vec3 targetPosition,
                                                                    int32_t startLayer, int32_t particlesCount,
                                                                    float bounceDuration, float flyDuration,
                                                                    bool isIncome, bool isRandomPosition, bool) {
    if (!NeedUpdate()) co_return;
    Prune();
    Flight fx = Vfx::CurrencyFlyFx::GetAndPlay(FxName(), startPosition, targetPosition, startLayer, particlesCount,
                                               bounceDuration, flyDuration, isIncome, isRandomPosition,
                                               UseUniversalTrail());
    // Queued before Apply, so that the count finds it in the list.
    _activeCurrencyFxs.push_back(fx);
    const float duration = fx->Duration();
    if (Sound() != Brannock::Undefined) {
        // A flight of 1 second plays the sound after 0.35 seconds; one of 0.65 seconds or less
        // plays it immediately.
        const float lead = duration - 0.65f;
        if (lead <= 0) {
            PlaySound();
        } else {
            Engine::Ref<MultiAnimatedCurrencyIndicator> self(this);
            // Kept in a list so that Cancel can silence a sound that has not played yet.
            _soundTweens.push_back(Engine::Tweens::NewSequence().AppendInterval(lead).OnComplete([self] {
                if (MultiAnimatedCurrencyIndicator* me = self.Get()) me->PlaySound();
            }));
        }
    }
    Engine::Ref<MultiAnimatedCurrencyIndicator> self(this);
    // The callback holds a checked reference, because the effect may report a particle after the
    // indicator is gone.
    fx->ParticleMovedOn.Subscribe([self] {
        if (MultiAnimatedCurrencyIndicator* me = self.Get()) me->OnParticleMovedOn();
    });
    co_await Apply(0.4f, duration, false);
}

void MultiAnimatedCurrencyIndicator::OnParticleMovedOn() {
    if (AddGlowVfx()) {
        Prune();
        // The bounce is stored so that Cancel can kill it. Without the glow, the icon is punched
        // just while a count is active, and the sound plays in either case.
        _addAnimations.push_back(IconBounce());
    } else if (std::any_of(_sequences.begin(), _sequences.end(), [](const auto& s) { return s.IsActive(); })) {
        IconPunch();
    }
    PlayMovedOnSound();
}

Engine::Task<void> MultiAnimatedCurrencyIndicator::Animation(int32_t value, float duration, float delay) {
    auto flight = std::make_shared<Flight>();
    // First in, first out, so counts pair with flights in launch order. With no flight queued the
    // holder stays null and the kill step has nothing to stop.
    if (!_activeCurrencyFxs.empty()) {
        *flight = _activeCurrencyFxs.front();
        _activeCurrencyFxs.erase(_activeCurrencyFxs.begin());
    }
    Engine::Ref<MultiAnimatedCurrencyIndicator> self(this);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Raw digits while counting; Value stays until the count completes.
    sequence.Insert(0, CountTween([self] { return self ? self->Value() : 0; },
                                  [self](int32_t shown) {
                                      if (self) self->WriteText(std::to_string(shown));
                                  },
                                  value, duration));
    if (MultiText* text = Text())
        sequence.Insert(0, Engine::TransformTweens::PunchScale(*text->GetTransform(), glm::vec3(0.45f), duration * 0.25f,
                                                               0, 1));
    sequence.SetDelay(delay).SetTarget(this);
    // Known by its core, not held: the sequence would keep itself alive through its own callback.
    const void* own = sequence.CorePointer().get();
    sequence.OnComplete([self, value, own] {
        MultiAnimatedCurrencyIndicator* me = self.Get();
        if (!me) return;
        me->SetValue(value);
        me->WriteText(me->UpdateText(static_cast<float>(value)));
        me->ResetTextScale();
        // The finished count removes itself before OnAnimationComplete, so code run from there no
        // longer sees it in Sequences().
        std::erase_if(me->_sequences, [own](const Engine::Sequence& s) { return s.CorePointer().get() == own; });
        me->OnAnimationComplete();
    });
    sequence.OnKill([self, flight] {
        // The holder is emptied as the flight is handed over, so this step cannot stop the same
        // flight twice.
        if (*flight) Vfx::CurrencyFlyFx::StopFx(std::exchange(*flight, nullptr));
        if (MultiAnimatedCurrencyIndicator* me = self.Get()) me->ResetTextScale();
    });
    Prune();
    // Stored before the await, since Cancel can reach just the counts in this list.
    _sequences.push_back(sequence);
    co_await sequence.AwaitCompletion();
}

void MultiAnimatedCurrencyIndicator::Cancel() {
    KillAll(_addAnimations);
    // Killing a count also stops the flight it took over, through its kill step. The last loop
    // then clears the flights still waiting for a count. A second call finds empty lists and does
    // nothing.
    KillAll(_sequences);
    KillAll(_soundTweens);
    for (Flight& fx : std::exchange(_activeCurrencyFxs, {})) Vfx::CurrencyFlyFx::StopFx(fx);
}

void MultiAnimatedCurrencyIndicator::OnDestroy() {
    // Runs before the base class is torn down, because the kill steps still reset the text scale.
    Cancel();
    AnimatedCurrencyIndicator::OnDestroy();
}

}  // namespace Geartide
