#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Async/Routine.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweening/Sequence.h"

class PoolableFx;

namespace Geartide::Vfx {

// One burst of flying currency: pooled particle copies, each on its own tween sequence, all started
// together in one sequence. Incoming particles splash out around the start, then swoop into the
// target one after another; outgoing ones leave one after another. Made by CurrencyFlyFx.
class CurrencyFx : public std::enable_shared_from_this<CurrencyFx> {
public:
    static constexpr float DelayBetweenParticles = 0.06f;
    static constexpr float ParticlesJitter = 0.05f;
    static constexpr float SplashDuration = 0.8f;
    static constexpr float ScaleDuration = 0.8f;
    static constexpr const char* UniversalEffect = "Flying_Currency_Universal";

    // start and target already share their z. The burst plays from the next frame on.
    CurrencyFx(const std::string& type, const glm::vec3& start, const glm::vec3& target, int layer,
               int particlesCount, float flyDuration, bool isIncome, bool useUniversal);
    CurrencyFx(const CurrencyFx&) = delete;
    CurrencyFx& operator=(const CurrencyFx&) = delete;
    ~CurrencyFx();

    // With the layer the burst is on when its sequence completes; the handlers are dropped after.
    Engine::Event<int> Completed;
    // The first particle has arrived (incoming) or set off (outgoing).
    Engine::Event<> ParticleMovedOn;

    // How long a counter waits before counting: the flight, one particle gap, and for an incoming
    // burst the part of the splash before the first flight.
    float Duration() const { return _duration; }
    int CurrentLayer() const { return _currentLayer; }
    // The copies still held, in particle order (a copy leaves once its scheduled release ran).
    std::vector<PoolableFx*> Particles() const;
    const Engine::Sequence& Animation() const { return _animation; }

    // Every particle onto the layer, and the layer's UI camera asked to stay on for this burst.
    void SetLayer(int layer);
    // Back to the pool at once, the sequence killed, CurrentLayer -1. Harmless twice.
    void Clear();

private:
    Engine::Sequence IncomingSequence(PoolableFx& fx, int i, float delay, const glm::vec3& start,
                                      const glm::vec3& target, float flyDuration);
    Engine::Sequence OutgoingSequence(PoolableFx& fx, int i, float delay, const glm::vec3& start,
                                      const glm::vec3& target, float flyDuration);

    std::vector<Engine::Ref<PoolableFx>> _particles;
    std::vector<Engine::RoutineHandle> _releaseRoutines;
    Engine::Sequence _animation;
    float _duration = 0;
    int _currentLayer = -1;
};

}  // namespace Geartide::Vfx
