#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Effects/MinMaxCurve.h"
#include "Engine/Effects/MinMaxGradient.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

class Sprite;

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
// What a system does once it has stopped by itself.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
// Where particles live once emitted: moving with the system's object, left in the world, or moving
// with another transform.
enum class ParticleSystemSimulationSpace { Local = 0, World = 1, Custom = 2 };
enum class ParticleSystemAnimationMode { Grid = 0, Sprites = 1 };

// Tints each particle by the colour at the fraction of its life it has lived.
struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;
};

// Trails behind the particles, drawn with the renderer's trail material.
struct TrailModule {
    bool enabled = false;
};

// Flip-book frames for the particles: the tiles of a grid over the material's texture, or a list of
// sprites; frameOverTime picks the frame (0..1 of the frames) over each particle's life.
struct TextureSheetAnimationModule {
    bool enabled = false;
    ParticleSystemAnimationMode mode = ParticleSystemAnimationMode::Grid;
    int numTilesX = 1;
    int numTilesY = 1;
    MinMaxCurve frameOverTime;

    int SpriteCount() const { return static_cast<int>(_sprites.size()); }
    // Throws std::out_of_range past the list.
    const std::shared_ptr<Sprite>& GetSprite(int index) const;
    void SetSprite(int index, std::shared_ptr<Sprite> sprite);
    void AddSprite(std::shared_ptr<Sprite> sprite) { _sprites.push_back(std::move(sprite)); }
    void RemoveSprite(int index);

private:
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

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
    const MinMaxGradient& StartColor() const { return _startColor; }
    void SetStartColor(const MinMaxGradient& color) { _startColor = color; }
    ParticleSystemSimulationSpace SimulationSpace() const { return _simulationSpace; }
    void SetSimulationSpace(ParticleSystemSimulationSpace space) { _simulationSpace = space; }
    // The transform particles move with in the Custom space; null when none (or destroyed).
    Transform* CustomSimulationSpace() const { return _customSimulationSpace.Get(); }
    void SetCustomSimulationSpace(Transform* space) { _customSimulationSpace = space; }
    ColorOverLifetimeModule& ColorOverLifetime() { return _colorOverLifetime; }
    const ColorOverLifetimeModule& ColorOverLifetime() const { return _colorOverLifetime; }
    TextureSheetAnimationModule& TextureSheetAnimation() { return _textureSheetAnimation; }
    TrailModule& Trails() { return _trails; }
    const TrailModule& Trails() const { return _trails; }
    const TextureSheetAnimationModule& TextureSheetAnimation() const { return _textureSheetAnimation; }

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
    // rateOverTime, burstCount, stopAction (a number), startColor (MinMaxGradient),
    // simulationSpace (a number), customSimulationSpace (a reference),
    // colorOverLifetime {enabled, color}, textureSheetAnimation {enabled, mode (a number),
    // numTilesX, numTilesY, frameOverTime, sprites: ["<atlas tag>/<sprite name>", ...]},
    // trails {enabled}.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;
    void RemapReferences(const ReferenceMap& map) override;

    // The effects' step: every live system moves on by seconds.
    static void SimulateAll(float seconds);

protected:
    void OnEnable() override;

private:
    // This system, or with the systems under its object too (pre-order, inactive ones included),
    // walked in place: a play or stop builds no list.
    template <class F>
    void ForEachWithChildren(bool withChildren, F&& f);
    void PlaySelf();
    void Simulate(float seconds);
    // The step walks the systems playing, in the order they were made (_made); the others would
    // have nothing to do. A system stays listed until the step after it stopped.
    static void ListPlaying(ParticleSystem* system);
    static void UnlistPlaying(ParticleSystem* system);
    void Emit(int count);
    void Finish();
    void ReadTextureSheet(const nlohmann::json& fields, TemplateReader& reader);

    float _duration = 5;
    bool _loop = true;
    bool _playOnAwake = true;
    MinMaxCurve _startLifetime{5.0f};
    MinMaxCurve _startRotation{0.0f};
    float _rateOverTime = 10;
    int _burstCount = 0;
    ParticleSystemStopAction _stopAction = ParticleSystemStopAction::None;
    MinMaxGradient _startColor;
    ParticleSystemSimulationSpace _simulationSpace = ParticleSystemSimulationSpace::Local;
    Ref<Transform> _customSimulationSpace;
    ColorOverLifetimeModule _colorOverLifetime;
    TextureSheetAnimationModule _textureSheetAnimation;
    TrailModule _trails;

    unsigned long long _made = 0;
    bool _listedPlaying = false;
    bool _playing = false;
    bool _emitting = false;
    bool _burstDue = false;
    float _time = 0;
    float _emitDebt = 0;
    std::vector<float> _particles;  // each particle's remaining life
};

}  // namespace Engine
