/*
 * Keeps each particle as just its remaining life in seconds and drives emission from a clock in
 * each system. Play puts a system on the shared list of those playing; SimulateAll walks that
 * list, lets Simulate age and emit, and at the end drops the systems that no longer play. Finish,
 * reached once emission is over and no particle is left, runs the stop action. Such an action may
 * start or destroy systems in mid-walk, so listing and unlisting correct the walk's index as they
 * change the list.
 */
#include "Engine/Effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "Engine/Core/Random.h"
#include "Engine/Effects/EffectsStep.h"
#include "Engine/Rendering/SpriteAtlasManager.h"
#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Engine {

const std::shared_ptr<Sprite>& TextureSheetAnimationModule::GetSprite(int index) const {
    // A negative index becomes a huge std::size_t in the cast, so at() throws for it too.
    return _sprites.at(static_cast<std::size_t>(index));
}

void TextureSheetAnimationModule::SetSprite(int index, std::shared_ptr<Sprite> sprite) {
    _sprites.at(static_cast<std::size_t>(index)) = std::move(sprite);
}

void TextureSheetAnimationModule::RemoveSprite(int index) {
    // erase() checks nothing itself, hence the explicit test. Later sprites move down by one
    // index.
    if (index < 0 || index >= SpriteCount()) throw std::out_of_range("no sprite at that index");
    _sprites.erase(_sprites.begin() + index);
}

namespace {
// Counts up for each system made, copies included, so _made values are unique and give the list a
// strict order.
unsigned long long s_made = 0;

// The systems playing, by the order they were made, and the step's walk over them: the index it
// visits next and the last system it reaches (those made during it wait for the next step).
struct PlayingSystems {
    // Sorted by _made and not owning; a system's destructor takes its pointer out.
    std::vector<ParticleSystem*> systems;
    std::size_t next = 0;
    bool walking = false;
    unsigned long long lastMade = 0;
};
PlayingSystems& Playing() {
    static PlayingSystems playing;
    return playing;
}
}  // namespace

ParticleSystem::ParticleSystem() : _made(++s_made) {}

// Copies the settings only. The play state, clock and particles keep their defaults, so a copy of
// a playing system starts stopped and unlisted, with its own place in the order.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      _duration(other._duration),
      _loop(other._loop),
      _playOnAwake(other._playOnAwake),
      _startLifetime(other._startLifetime),
      _startRotation(other._startRotation),
      _rateOverTime(other._rateOverTime),
      _burstCount(other._burstCount),
      _stopAction(other._stopAction),
      _startColor(other._startColor),
      _simulationSpace(other._simulationSpace),
      _customSimulationSpace(other._customSimulationSpace),
      _colorOverLifetime(other._colorOverLifetime),
      _textureSheetAnimation(other._textureSheetAnimation),
      _trails(other._trails),
      _made(++s_made) {}

ParticleSystem::~ParticleSystem() {
    if (_listedPlaying) UnlistPlaying(this);
}

void ParticleSystem::ListPlaying(ParticleSystem* system) {
    PlayingSystems& p = Playing();
    // The binary search relies on the list being sorted by _made, and inserting at its result
    // keeps it so.
    const auto at = std::lower_bound(p.systems.begin(), p.systems.end(), system,
                                     [](const ParticleSystem* a, const ParticleSystem* b) { return a->_made < b->_made; });
    // An insertion before next shifts the unvisited systems up by one. With next at 2 and an
    // insertion at 0, the system due next moves to 3... so next becomes 3 and nobody is visited
    // twice.
    if (p.walking && static_cast<std::size_t>(at - p.systems.begin()) < p.next) ++p.next;
    p.systems.insert(at, system);
    system->_listedPlaying = true;
}

void ParticleSystem::UnlistPlaying(ParticleSystem* system) {
    PlayingSystems& p = Playing();
    const auto at = std::find(p.systems.begin(), p.systems.end(), system);
    if (at == p.systems.end()) return;
    // The reverse of the shift in ListPlaying: if the system at index 1 goes while next is 2, its
    // successor slides into 1, and next must follow or that successor would miss the step.
    if (p.walking && static_cast<std::size_t>(at - p.systems.begin()) < p.next) --p.next;
    p.systems.erase(at);
    system->_listedPlaying = false;
}

namespace {

template <class F>
void ForEachInTree(const SceneObject& object, F&& f) {
    for (int i = 0, n = object.ComponentCount(); i < n; ++i)
        if (auto* system = CachedCast<ParticleSystem>(object.GetComponentAt(i))) f(system);
    for (int i = 0, n = object.ChildCount(); i < n; ++i) ForEachInTree(*object.ChildAt(i), f);
}

}  // namespace

template <class F>
void ParticleSystem::ForEachWithChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(this);
        return;
    }
    // With children, this system is reached through its object's components, so without an object
    // f is not called at all.
    if (const SceneObject* object = GetSceneObject()) ForEachInTree(*object, f);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachWithChildren(withChildren, [](ParticleSystem* system) { system->PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
    // Playing a system that already emits changes nothing. One that has stopped emitting but still
    // has particles out starts a new cycle and keeps them.
    if (_playing && _emitting) return;
    EnsureEffectsStep();
    _playing = true;
    // A system stopped with a clear stays listed until the next sweep, so playing it again before
    // then must not list it twice.
    if (!_listedPlaying) ListPlaying(this);
    _emitting = true;
    // The clock is reset before the burst because Emit evaluates the start lifetime at the current
    // point of the cycle.
    _time = 0;
    _emitDebt = 0;
    Emit(_burstCount);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachWithChildren(withChildren, [behavior](ParticleSystem* system) {
        // Without a clear the system goes on playing until Simulate finds its particles gone and
        // calls Finish. With one, _playing drops here, so Simulate returns early and the stop
        // action is not run.
        system->_emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            system->_particles.clear();
            system->_playing = false;
            system->_time = 0;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachWithChildren(withChildren, [](ParticleSystem* system) { system->_particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // Can be false while IsPlaying() is still true: after emission stops with no particles out,
    // _playing holds until the next Simulate.
    auto alive = [](const ParticleSystem& s) { return s._playing && (s._emitting || !s._particles.empty()); };
    if (!withChildren) return alive(*this);
    bool any = false;
    if (const SceneObject* object = GetSceneObject())
        ForEachInTree(*object, [&](const ParticleSystem* system) { any = any || alive(*system); });
    return any;
}

void ParticleSystem::Emit(int count) {
    // A burst grows the list once, not particle by particle.
    if (const std::size_t needed = _particles.size() + std::max(count, 0); needed > _particles.capacity())
        _particles.reserve(std::max(needed, 2 * _particles.capacity()));
    for (int i = 0; i < count; ++i) {
        // A random number is drawn only for the modes that use lerp, so the others leave the
        // random sequence alone.
        const bool random = _startLifetime.mode == ParticleSystemCurveMode::TwoConstants ||
                            _startLifetime.mode == ParticleSystemCurveMode::TwoCurves;
        const float cycle = _duration > 0 ? _time / _duration : 0;
        const float life = _startLifetime.Evaluate(cycle, random ? Random::Value() : 0);
        // Lives of zero or less are dropped here, so every particle stored has time left.
        if (life > 0) _particles.push_back(life);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // A disabled system is frozen, not stopped: it stays listed and goes on from the same point
    // once enabled.
    if (!_playing || !IsActiveAndEnabled()) return;
    // Ageing comes before emission, so particles born in this step keep their full life until the
    // next one.
    for (float& life : _particles) life -= seconds;
    std::erase_if(_particles, [](float life) { return life <= 0; });
    if (_emitting) {
        float emitting = seconds;
        _time += seconds;
        bool wrapped = false;
        // Take a duration of 5, a clock at 4.75 and a step of 0.5, which reach 5.25. A looping
        // system wraps to 0.25 and emits for the whole step; any other emits for 0.5 - 0.25 = 0.25
        // seconds and stops at 5.
        if (_time >= _duration) {
            if (_loop && _duration > 0) {
                _time = std::fmod(_time, _duration);
                wrapped = true;
            } else {
                emitting -= _time - _duration;
                _time = _duration;
                _emitting = false;
            }
        }
        // The fraction left over is carried on: at rate 10, a step of 0.25 owes 2.5, emits 2 and
        // keeps 0.5, so the next such step emits 3. The clamp matters when the duration was cut
        // below the clock, which would make the emitting time negative.
        _emitDebt += _rateOverTime * std::max(emitting, 0.0f);
        const int count = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(count);
        Emit(count);
        // The clock has already wrapped, so the burst takes its lifetimes from the start of the
        // new cycle.
        if (wrapped) Emit(_burstCount);
    }
    if (!_emitting && _particles.empty()) Finish();
}

void ParticleSystem::Finish() {
    // The state is reset before the action runs, so a handler that calls Play starts a fresh cycle
    // instead of having its start undone afterwards.
    _playing = false;
    _time = 0;
    switch (_stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            GetSceneObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(GetSceneObject());
            break;
        case ParticleSystemStopAction::Callback:
            for (IParticleSystemStoppedHandler* handler : GetComponents<IParticleSystemStoppedHandler>())
                handler->OnParticleSystemStopped();
            break;
    }
}

void ParticleSystem::SimulateAll(float seconds) {
    PlayingSystems& p = Playing();
    p.walking = true;
    p.lastMade = s_made;
    // The size is read again on each turn because Simulate can change the list. As it is sorted,
    // the first system newer than lastMade ends the walk.
    for (p.next = 0; p.next < p.systems.size() && p.systems[p.next]->_made <= p.lastMade;) {
        // next moves on before the call, so a system that unlists itself during Simulate counts as
        // already visited and the index is corrected.
        ParticleSystem* system = p.systems[p.next++];
        system->Simulate(seconds);
    }
    p.walking = false;
    // Stopped systems are removed in one pass after the walk, so stopping needs no change to the
    // list. Clearing the flag lets PlaySelf list them again.
    std::erase_if(p.systems, [](ParticleSystem* system) {
        if (system->_playing) return false;
        system->_listedPlaying = false;
        return true;
    });
}

void ParticleSystem::OnEnable() {
    // Only this system starts; including children would also start those whose own playOnAwake is
    // off.
    if (_playOnAwake) Play(false);
}

void ParticleSystem::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    reader.Read(fields, "duration", _duration);
    reader.Read(fields, "looping", _loop);
    reader.Read(fields, "playOnAwake", _playOnAwake);
    reader.Read(fields, "startLifetime", _startLifetime);
    reader.Read(fields, "startRotation", _startRotation);
    reader.Read(fields, "rateOverTime", _rateOverTime);
    reader.Read(fields, "burstCount", _burstCount);
    // Enums are read through an int that is checked before the cast; a number out of range is
    // logged and the current value stays.
    int stopAction = static_cast<int>(_stopAction);
    if (reader.Read(fields, "stopAction", stopAction)) {
        if (stopAction < 0 || stopAction > 3)
            reader.LogError("stopAction must be 0..3");
        else
            _stopAction = static_cast<ParticleSystemStopAction>(stopAction);
    }
    reader.Read(fields, "startColor", _startColor);
    int space = static_cast<int>(_simulationSpace);
    if (reader.Read(fields, "simulationSpace", space)) {
        if (space < 0 || space > 2)
            reader.LogError("simulationSpace must be 0..2");
        else
            _simulationSpace = static_cast<ParticleSystemSimulationSpace>(space);
    }
    reader.ReadRef(fields, "customSimulationSpace", _customSimulationSpace);
    if (auto it = fields.find("colorOverLifetime"); it != fields.end()) {
        reader.Read(*it, "enabled", _colorOverLifetime.enabled);
        reader.Read(*it, "color", _colorOverLifetime.color);
    }
    if (auto it = fields.find("textureSheetAnimation"); it != fields.end()) ReadTextureSheet(*it, reader);
    if (auto it = fields.find("trails"); it != fields.end()) reader.Read(*it, "enabled", _trails.enabled);
}

void ParticleSystem::ReadTextureSheet(const nlohmann::json& fields, TemplateReader& reader) {
    TextureSheetAnimationModule& sheet = _textureSheetAnimation;
    reader.Read(fields, "enabled", sheet.enabled);
    int mode = static_cast<int>(sheet.mode);
    if (reader.Read(fields, "mode", mode)) {
        if (mode < 0 || mode > 1)
            reader.LogError("textureSheetAnimation.mode must be 0..1");
        else
            sheet.mode = static_cast<ParticleSystemAnimationMode>(mode);
    }
    reader.Read(fields, "numTilesX", sheet.numTilesX);
    reader.Read(fields, "numTilesY", sheet.numTilesY);
    reader.Read(fields, "frameOverTime", sheet.frameOverTime);
    auto sprites = fields.find("sprites");
    // Without a "sprites" field the present list is kept; an array, even an empty one, replaces
    // it.
    if (sprites == fields.end()) return;
    if (!sprites->is_array()) {
        reader.LogError("textureSheetAnimation.sprites must be an array");
        return;
    }
    while (sheet.SpriteCount() > 0) sheet.RemoveSprite(0);
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        // ReadSprite looks a sprite up by field name, so each array entry is wrapped in a small
        // object of its own.
        const nlohmann::json one = nlohmann::json::object({{"sprite", (*sprites)[i]}});
        std::shared_ptr<Sprite> sprite;
        // A sprite that is missing keeps its slot, so the frames keep their numbers.
        SpriteAtlasManager::ReadSprite(one, "sprite", reader, sprite);
        sheet.AddSprite(std::move(sprite));
    }
}

void ParticleSystem::RemapReferences(const ReferenceMap& map) {
    Behaviour::RemapReferences(map);
    map.Remap(_customSimulationSpace);
}

}  // namespace Engine
