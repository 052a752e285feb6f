/*
 * Plays one burst: the constructor takes an effect copy per particle, gives each a tween sequence
 * and a delayed release, and joins the sequences into one animation. Income splashes out around
 * the start before flying to the target; spending flies off directly. When the animation ends,
 * Completed is raised with the burst's layer. Clear undoes it all at any time: camera request,
 * pending releases, animation and copies. Callbacks capture the burst by raw pointer, so they must
 * be stopped before it goes.
 */
#include "Scripts/VFX/FlyingCurrency/CurrencyFx.h"

#include <cstddef>
#include <memory>

#include "DelayedCalls/DelayedCall.h"
#include "Engine/Core/Random.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Engine/Tweening/Tweens.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Extensions/TweenShortcuts.h"
#include "Scripts/VFX/FlyingCurrency/FlyingCurrency.h"
#include "UIFramework/Camera/CameraManager.h"

namespace Geartide::Vfx {

namespace {

constexpr int CurveResolution = 10;

Engine::Tween MoveXY(Engine::Transform& t, float x, float y, float duration) {
    // The setter ignores the tweened z and keeps the current one, so the 0 in the end value does
    // not disturb the particle's depth.
    return Engine::Tweens::To([&t] { return glm::vec3(t.Position()); },
                              [&t](glm::vec3 p) { t.SetPosition({p.x, p.y, t.Position().z}); },
                              glm::vec3(x, y, 0), duration)
        .SetTarget(&t);
}

// A cubic Bezier from wherever the particle is when it sets off to the end, bent by control
// points near the start.
Engine::Tween Flight(Engine::Transform& t, const glm::vec3& start, float dx, const glm::vec3& end, float duration) {
    // From start (0, 0) with dx 5 the control points are (4, -1.5) and (2, 0): the curve dips
    // below the start before it heads for the end.
    const glm::vec3 p1(start.x + 0.8f * dx, start.y - 1.5f, end.z);
    const glm::vec3 p2(start.x + 0.4f * dx, start.y, end.z);
    return Engine::TransformTweens::Path(t, {p1, p2, end}, duration, Engine::PathType::CubicBezier, CurveResolution);
}

}  // namespace

CurrencyFx::CurrencyFx(const std::string& type, const glm::vec3& start, const glm::vec3& target, int layer,
                       int particlesCount, float flyDuration, bool isIncome, bool useUniversal) {
    // Independent of particlesCount: it covers one flight and one step, plus the 0.4 that income
    // waits before flying.
    _duration = flyDuration + DelayBetweenParticles + (isIncome ? 0.4f : 0.0f);
    bool first = true;
    for (int i = 0; i < particlesCount; ++i) {
        // Income leaves one step apart with random jitter, spending three steps apart without:
        // particle 2 starts after about two steps or exactly six.
        const float delay = isIncome ? DelayBetweenParticles * static_cast<float>(i) +
                                           Engine::Random::Range(-ParticlesJitter, ParticlesJitter)
                                     : DelayBetweenParticles * static_cast<float>(i) * 3;
        const float lifetime = isIncome ? delay + flyDuration + ScaleDuration : delay + flyDuration;
        PoolableFx* fx = FxManager::Get(useUniversal ? UniversalEffect : type, nullptr, start, false);
        // Skipped particles leave no slot, which is why the code below counts with first and index
        // instead of i.
        if (!fx) continue;
        if (useUniversal)
            if (auto* look = fx->GetComponent<FlyingCurrency>()) look->Init(type);
        fx->Play();
        if (!fx->ParticleSystems().empty()) fx->ParticleSystems().front()->SetStartLifetime(Engine::MinMaxCurve(lifetime));
        // Released by the burst's own call, which also lets go of it, so a copy reused by another
        // burst is never released from here again.
        fx->AutoRelease = false;
        // An index stays valid while the vector grows, unlike a pointer into it, and released
        // slots are nulled rather than erased.
        const std::size_t index = _particles.size();
        _particles.emplace_back(fx);
        _releaseRoutines.push_back(Brannock::DelayedCall::Run(lifetime + 0.8f, [this, index] {
            // Emptying the slot afterwards keeps Clear from releasing the same copy a second time.
            if (PoolableFx* copy = _particles[index].Get()) FxManager::Release(*copy);
            _particles[index] = nullptr;
        }));
        Engine::Sequence own = isIncome ? IncomingSequence(*fx, i, delay, start, target, flyDuration)
                                        : OutgoingSequence(*fx, i, delay, start, target, flyDuration);
        // Joined sequences start together with the first one; the stagger comes from the delays
        // inside each.
        if (first)
            _animation = Engine::Tweens::NewSequence().Append(own);
        else
            _animation.Join(own);
        first = false;
    }
    // With no particle at all an empty sequence stands in, so the burst still completes and leaves
    // the registry.
    if (first) _animation = Engine::Tweens::NewSequence();
    _animation.AppendInterval(ScaleDuration);
    _animation.OnComplete([this] {
        // A handler may drop the last owner.
        const auto self = weak_from_this().lock();
        // By value: the first handler clears the burst, which resets the layer.
        const int layer = _currentLayer;
        Completed.Raise(layer);
        // Drops the handlers, so none of them is called again for this burst.
        Completed.Clear();
    });
    // Comes after the loop because the layer is passed on just to particles already collected.
    SetLayer(layer);
}

// The registry's bursts outlive the host's end: then there is nothing left to clear.
CurrencyFx::~CurrencyFx() {
    if (Engine::Host::Current()) Clear();
}

Engine::Sequence CurrencyFx::IncomingSequence(PoolableFx& fx, int i, float delay, const glm::vec3& start,
                                              const glm::vec3& target, float flyDuration) {
    Engine::Transform& t = *fx.Transform();
    // Gives each particle its own depth: -15 for the first, -14.7 for the fourth.
    const float z = -15 + 0.1f * static_cast<float>(i);
    t.SetPosition({t.Position().x, t.Position().y, z});
    const float dx = target.x - start.x;
    // Points away from the target: with the target to the right, s is -1 and the splash leans 0.3
    // to the left.
    const float s = dx >= 0 ? -1.0f : 1.0f;
    const glm::vec2 r = Engine::Random::InsideUnitCircle();
    // All particles splash at time 0, but each waits for its own delay plus 0.4 before it flies.
    const float at = delay + 0.4f;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Insert(0, TweenShortcuts::ScaleXYTo(t, 1.4f, SplashDuration).SetEase(Engine::Ease::InFlash))
        .Insert(0, MoveXY(t, start.x + 4 * r.x + 0.3f * s, start.y + 4 * r.y - 1.6f, SplashDuration)
                       .SetEase(Engine::Ease::OutQuad))
        .Insert(0, Engine::TransformTweens::Rotate(t, {0, 0, 35 * s}, SplashDuration).SetEase(Engine::Ease::InOutSine))
        .Insert(at, TweenShortcuts::ScaleXYTo(t, 0.6f, flyDuration).SetEase(Engine::Ease::InQuad))
        .Insert(at, Engine::TransformTweens::Rotate(t, {0, 0, -45 * s}, flyDuration).SetEase(Engine::Ease::InQuad))
        .Insert(at, Flight(t, start, dx, {target.x, target.y, z}, flyDuration)
                        .SetEase(Engine::Ease::InCubic)
                        .OnComplete([this, i, ref = Engine::Ref<PoolableFx>(&fx)] {
                            // For income the event marks the arrival of the first particle.
                            if (i == 0) ParticleMovedOn.Raise();
                            // Emission stops but living particles play out until the delayed
                            // release. The reference is checked because the copy may be gone by
                            // now.
                            if (PoolableFx* copy = ref.Get()) copy->Stop(Engine::ParticleSystemStopBehavior::StopEmitting);
                        }));
    return sequence;
}

Engine::Sequence CurrencyFx::OutgoingSequence(PoolableFx& fx, int i, float delay, const glm::vec3& start,
                                              const glm::vec3& target, float flyDuration) {
    Engine::Transform& t = *fx.Transform();
    const float dx = target.x - start.x;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // For spending the event is raised at the very start, when the money leaves, not on arrival.
    if (i == 0) sequence.InsertCallback(0, [this] { ParticleMovedOn.Raise(); });
    // End depths step by 0.2: particle 2 ends 0.4 below the start's z.
    sequence.Insert(delay, TweenShortcuts::ScaleXYTo(t, 0.6f, flyDuration).SetEase(Engine::Ease::Linear))
        .Insert(delay, Flight(t, start, dx, {target.x, target.y, start.z - 0.2f * static_cast<float>(i)}, flyDuration)
                           .SetEase(Engine::Ease::InCubic));
    return sequence;
}

// Skips slots already released, so callers get just the copies the burst still holds.
std::vector<PoolableFx*> CurrencyFx::Particles() const {
    std::vector<PoolableFx*> held;
    for (const auto& p : _particles)
        if (PoolableFx* fx = p.Get()) held.push_back(fx);
    return held;
}

void CurrencyFx::SetLayer(int layer) {
    for (PoolableFx* fx : Particles()) fx->SetLayer(layer);
    // The request is tied to the old layer, so it is withdrawn before that number is overwritten;
    // a negative layer means there is none.
    if (_currentLayer >= 0) Brannock::UI::CameraManager::RemoveCameraRequest(this, _currentLayer);
    _currentLayer = layer;
    Brannock::UI::CameraManager::AddCameraRequest(this, layer);
}

// Can run again, for example from the destructor after completion: the layer is then -1 and the
// lists are empty, so nothing is withdrawn or released twice.
void CurrencyFx::Clear() {
    if (_currentLayer >= 0) Brannock::UI::CameraManager::RemoveCameraRequest(this, _currentLayer);
    // Stopped first, since each pending release would index the particle list emptied below.
    for (const auto& routine : _releaseRoutines) Brannock::DelayedCall::Stop(routine);
    _releaseRoutines.clear();
    // Killed before the copies go back, so no tween keeps moving a copy that another burst has
    // taken.
    if (_animation.IsValid()) _animation.Kill();
    for (PoolableFx* fx : Particles()) FxManager::Release(*fx);
    _particles.clear();
    _currentLayer = -1;
}

}  // namespace Geartide::Vfx
