#pragma once

#include <vector>

#include "Scripts/UI/TopBar/AnimatedCurrencyIndicator.h"

namespace Geartide {

// The animated currency indicator for screens that fly several rewards into one counter in quick
// succession: every flight, count, icon bounce and pending sound is kept, so they run side by side
// and Cancel stops them all. While a count runs the number shows raw digits; each completed count
// shows the display text. Still abstract: the subclass names the balance, effect and sounds.
class MultiAnimatedCurrencyIndicator : public AnimatedCurrencyIndicator {
public:
    using AnimatedCurrencyIndicator::ApplyWithEffects;

    // undo is not used: flights here are never taken back.
    Engine::Task<void> ApplyWithEffects(glm::vec3 startPosition, glm::vec3 targetPosition, int32_t startLayer,
                                        int32_t particlesCount, float bounceDuration, float flyDuration,
                                        bool isIncome = true, bool isRandomPosition = true,
                                        bool undo = false) override;
    Engine::Task<void> Animation(int32_t value, float duration, float delay) override;

    // Kills every bounce, count and pending sound without completing them and clears every flight
    // that no count took over; the number stays where the counts stopped.
    void Cancel();

    const std::vector<Engine::Sequence>& Sequences() const { return _sequences; }
    const std::vector<Flight>& ActiveCurrencyFxs() const { return _activeCurrencyFxs; }
    const std::vector<Engine::Tween>& SoundTweens() const { return _soundTweens; }

protected:
    MultiAnimatedCurrencyIndicator() = default;
    // A copy runs nothing.
    MultiAnimatedCurrencyIndicator(const MultiAnimatedCurrencyIndicator& other) : AnimatedCurrencyIndicator(other) {}

    void OnDestroy() override;

private:
    void OnParticleMovedOn() override;
    // Drops the handles of what has ended.
    void Prune();

    std::vector<Engine::Sequence> _sequences;
    std::vector<Flight> _activeCurrencyFxs;
    std::vector<Engine::Sequence> _addAnimations;
    std::vector<Engine::Tween> _soundTweens;
};

}  // namespace Geartide
