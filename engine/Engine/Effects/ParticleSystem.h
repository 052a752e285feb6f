#pragma once

#include <vector>

#include "Engine/Effects/MinMaxCurve.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
// What a system does once it has stopped by itself.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

// Told, on the components of the system's own object, that a system whose stop action is Callback
// has stopped by itself (its emission over and its last particle dead); a stop that clears tells
// nothing.
class IParticleSystemStoppedHandler {
public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// Emits particles for its duration (again and again when it loops): a burst at the start of each
// cycle and a steady rate; each particle lives its start lifetime. Nothing is drawn; the host's
// frames move the simulation on in scaled time. The system plays until it emits no more and its
// last particle has died.
class ParticleSystem final : public Behaviour {
    ENGINE_COMPONENT(ParticleSystem)

public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    const MinMaxCurve& StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(const MinMaxCurve& lifetime) { _startLifetime = lifetime; }
    // Radians.
    const MinMaxCurve& StartRotation() const { return _startRotation; }
    void SetStartRotation(const MinMaxCurve& rotation) { _startRotation = rotation; }
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float rate) { _rateOverTime = rate; }
    int BurstCount() const { return _burstCount; }
    void SetBurstCount(int count) { _burstCount = count; }
    ParticleSystemStopAction StopAction() const { return _stopAction; }
    void SetStopAction(ParticleSystemStopAction action) { _stopAction = action; }

    // withChildren: also the systems of every descendant object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Kills the particles out now; emission goes on.
    void Clear(bool withChildren = true);
    // Emitting or with particles alive.
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emitting; }
    bool IsStopped() const { return !_playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float Time() const { return _time; }

    // Fields: duration, looping, playOnAwake, startLifetime, startRotation (MinMaxCurve),
    // rateOverTime, burstCount, stopAction (a number).
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    // The effects' step: every live system moves on by seconds.
    static void SimulateAll(float seconds);

protected:
    void OnEnable() override;

private:
    std::vector<ParticleSystem*> WithChildren(bool withChildren);
    void PlaySelf();
    void Simulate(float seconds);
    void Emit(int count);
    void Finish();

    float _duration = 5;
    bool _loop = true;
    bool _playOnAwake = true;
    MinMaxCurve _startLifetime{5.0f};
    MinMaxCurve _startRotation{0.0f};
    float _rateOverTime = 10;
    int _burstCount = 0;
    ParticleSystemStopAction _stopAction = ParticleSystemStopAction::None;

    bool _playing = false;
    bool _emitting = false;
    bool _burstDue = false;
    float _time = 0;
    float _emitDebt = 0;
    std::vector<float> _particles;  // each particle's remaining life
};

}  // namespace Engine
