#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Sequence.h"
#include "Engine/Tweening/Tween.h"
#include "Scripts/Data/ITopBar.h"
#include "Scripts/Generated/SoundsNames.h"
#include "UIFramework/Element/Element.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Geartide {

class MultiText;

namespace Vfx {
class CurrencyFx;
}

// One currency amount, a number with an icon, that catches up with its balance when asked: at
// once, by a count, or after a burst of flying currency into its icon (or out of it when spending).
// It never listens to balance changes; whoever changes a balance asks it, and it reads the live
// balance (CurrencyValue) itself. The number swells while it counts and the icon bounces as the
// particles arrive. A subclass names the balance, the flying effect and the two sounds.
// Fields: _text (MultiText), _icon (transform; flights fly to it), _addGlowVfx (particle system,
// optional: played at each arrival, with the long bounce).
class AnimatedCurrencyIndicator : public Brannock::UI::Element, public Data::ICurrencyIndicator {
public:
    using Flight = std::shared_ptr<Vfx::CurrencyFx>;

    ~AnimatedCurrencyIndicator() override;

    // The number of particles a count of currency flies: the square root rounded up, 1 to 10.
    static int32_t ParticlesFor(int32_t particlesCount);
    // The value rounded to the nearest integer, halves to even; a value beyond the int range is
    // the nearest end of it, and NaN is 0.
    static int32_t ToInt(float value);

    // The live balance differs from the number shown (the locked value does not count here).
    virtual bool NeedUpdate();
    virtual int32_t CurrencyValue() = 0;
    virtual std::string FxName() const = 0;
    virtual bool UseUniversalTrail() const { return false; }
    // Played just before the particles arrive, and at each arrival; Undefined plays nothing.
    virtual Brannock::SoundsNames Sound() const = 0;
    virtual Brannock::SoundsNames MovedOnSound() const = 0;

    // When the number is not the balance: shows it at once and tells the one-shot listeners.
    void ApplyInstantly() override;
    // Stops a count and shows the balance at once.
    virtual void ApplyInstantlyForce();
    // After delay seconds counts the number to the balance over duration; undo first takes the
    // particles of the running flight away and stops its count. Ends with the count (or at once
    // when there is nothing to count).
    Engine::Task<void> Apply(float duration = 0.8f, float delay = 0, bool undo = false) override;
    // Flies the square root of particlesCount particles from the start position on the UI layer
    // into the icon, then counts for 0.4 s; nothing flies when the number is the balance already.
    Engine::Task<void> ApplyWithEffects(glm::vec3 startPosition, int32_t startLayer, int32_t particlesCount = 7,
                                        bool isRandomPosition = true, bool undo = false);
    // The flight into the icon with its particle count and durations.
    virtual Engine::Task<void> ApplyWithEffects(glm::vec3 startPosition, int32_t startLayer, int32_t particlesCount,
                                                float bounceDuration, float flyDuration, bool isRandomPosition = true,
                                                bool undo = false);
    // Particles out of the icon to the target position.
    virtual Engine::Task<void> SpendWithEffects(glm::vec3 targetPosition, int32_t startLayer,
                                                int32_t particlesCount = 7);
    // The general flight: the count starts when the particles reach the target.
    virtual Engine::Task<void> ApplyWithEffects(glm::vec3 startPosition, glm::vec3 targetPosition, int32_t startLayer,
                                                int32_t particlesCount, float bounceDuration, float flyDuration,
                                                bool isIncome = true, bool isRandomPosition = true, bool undo = false);
    // A new number is shown and remembered; the same number is left alone.
    virtual void TryUpdateText(int32_t value);
    // The text of a value: the currency display text.
    virtual std::string UpdateText(float value);
    // The count to value; several run side by side, each from the number shown when it starts.
    virtual Engine::Task<void> Animation(int32_t value, float duration, float delay);
    virtual void OnAnimationComplete();

    // Freezes the target of every apply at the balance of now, and releases it.
    void LockValue();
    void UnlockValue();
    bool IsValueLocked() const { return _isValueLocked; }
    void SetIsValueLocked(bool locked) { _isValueLocked = locked; }
    int32_t LockedValue() const { return _lockedValue; }

    // The number shown; -1 before the first apply.
    int32_t Value() const { return _value; }
    void SetValue(int32_t value) { _value = value; }
    bool IsAnimationPlaying() const { return _sequence.IsValid(); }
    // How long the particles of the current flight take to arrive; 0 without a flight.
    float FxDuration() const;
    // The flight started by the last call that flew particles, until a count takes it over.
    const Flight& CurrencyFx() const { return _currencyFx; }

    // One-shot listeners: told once, then dropped, when a count completes or an instant apply
    // changes the number.
    Engine::Event<>& AnimationCompleteOnce() { return *_animationCompleteOnce; }

    MultiText* Text() const { return _text.Get(); }
    Engine::Transform* Icon() const { return _icon.Get(); }
    Engine::ParticleSystem* AddGlowVfx() const { return _addGlowVfx.Get(); }
    const glm::vec3& StartScale() const { return _startScale; }

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    AnimatedCurrencyIndicator() = default;
    // A copy takes the template's parts, not the state of a running count or flight.
    AnimatedCurrencyIndicator(const AnimatedCurrencyIndicator& other);

    // The end of creation: the text's scale and the icon's pose are taken, then OnAwake.
    void Awake() override;
    void OnDestroy() override;
    virtual void OnAwake() {}

    // LockedValue while locked, else the live balance.
    int32_t Target();
    // The point flights leave from and fly to.
    glm::vec3 IconPosition() const;
    // Writes the text without remembering the number.
    void WriteText(const std::string& value);
    void ResetTextScale();
    // Tells and drops the one-shot listeners; those added meanwhile wait for the next time.
    void InvokeAnimationCompleteOnce();
    void PlaySound() const;
    // The icon's three-phase bounce from its rest pose, with the glow; the caller keeps it.
    Engine::Sequence IconBounce();
    // The short punch of the icon's scale, from its scale before the last punch.
    void IconPunch();
    void PlayMovedOnSound() const;
    // Stops the running count, whose kill step runs.
    void KillSequence();

    // The running count; invalid when none.
    Engine::Sequence _sequence;
    Flight _currencyFx;
    Engine::Tween _addAnimation;

private:
    // One particle (the burst's first) reached the target.
    virtual void OnParticleMovedOn();

    Engine::Ref<MultiText> _text;
    Engine::Ref<Engine::Transform> _icon;
    Engine::Ref<Engine::ParticleSystem> _addGlowVfx;
    std::unique_ptr<Engine::Event<>> _animationCompleteOnce = std::make_unique<Engine::Event<>>();
    glm::vec3 _startScale{1.0f};
    glm::vec3 _defaultRotation{0.0f};
    float _defaultPosition = 0;
    int32_t _lockedValue = 0;
    bool _isValueLocked = false;
    int32_t _value = -1;
};

}  // namespace Geartide
