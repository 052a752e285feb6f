/*
 * Drives the particle systems and trails of one effect copy and restores it for reuse. Init must
 * run first, as it gathers the components, scale and lifetimes the other methods work on. A use
 * starts with Play and ends through Release, ReleaseAfter or the stop callback, which all go to
 * FxManager::Release and from there through FxPool to Reset. Changes made with AppendLifetime last
 * until that Reset.
 */
#include "FxManager/PoolableFx.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "DelayedCalls/DelayedCall.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/FxPool.h"

namespace {
// The node's own component first, then each child's subtree in child order.
template <class T>
void CollectPreOrder(Engine::Transform& node, std::vector<T*>& out) {
    // The order matters: the first particle system found is the root's own if it has one, and
    // IsPlaying and OnParticleSystemStopped judge the whole effect by it.
    if (T* own = node.GetSceneObject()->GetComponent<T>()) out.push_back(own);
    for (int i = 0; i < node.ChildCount(); ++i) CollectPreOrder(*node.GetChild(i), out);
}

void SetLayerRecursively(Engine::Transform& node, int layer) {
    node.GetSceneObject()->SetLayer(layer);
    for (int i = 0; i < node.ChildCount(); ++i) SetLayerRecursively(*node.GetChild(i), layer);
}

constexpr float Pi = std::numbers::pi_v<float>;
}  // namespace

void PoolableFx::SetInUse(bool inUse) {
    _inUse = inUse;
    StateChanged.Raise(inUse);
}

void PoolableFx::Init() {
    _transform = GetTransform();
    _startScale = _transform->LocalScale();
    _trails.clear();
    _particleSystems.clear();
    CollectPreOrder(*_transform, _trails);
    CollectPreOrder(*_transform, _particleSystems);
    for (Engine::ParticleSystem* system : _particleSystems) {
        system->SetPlayOnAwake(false);
        // Recorded while still as authored, so that Reset can write it back.
        _defaultParticleLifeTime[system] = system->StartLifetime().Constant();
        system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
}

PoolableFx& PoolableFx::Play() {
    for (Engine::ParticleSystem* system : _particleSystems) system->Play();
    // ClearTrails switches the trails off, so without this a copy from the pool would play with no
    // trails.
    for (Engine::TrailRenderer* trail : _trails) trail->SetEnabled(true);
    return *this;
}

void PoolableFx::Stop(Engine::ParticleSystemStopBehavior behavior) {
    for (Engine::ParticleSystem* system : _particleSystems) system->Stop(true, behavior);
}

bool PoolableFx::IsPlaying() const { return !_particleSystems.empty() && _particleSystems.front()->IsEmitting(); }

void PoolableFx::ClearTrails() {
    for (Engine::TrailRenderer* trail : _trails) {
        trail->Clear();
        trail->SetEnabled(false);
    }
}

void PoolableFx::Reset() {
    Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ClearTrails();
    // Raised before the copy is moved and rescaled, so subscribers still see it under its parent
    // and marked in use.
    FxManager::ResetFx.Raise(*this);
    _transform->SetParent(FxPool::Transform(), false);
    _transform->SetLocalPosition(glm::vec3(0));
    _transform->SetLocalScale(_startScale);
    GetSceneObject()->SetLayer(Engine::LayerMask::NameToLayer("Default"));
    // Restores the recorded value, however many times AppendLifetime was called.
    for (Engine::ParticleSystem* system : _particleSystems)
        system->SetStartLifetime(Engine::MinMaxCurve(_defaultParticleLifeTime[system]));
    SetInUse(false);
    Flip(false);
}

void PoolableFx::Release() { FxManager::Release(*this); }

Engine::RoutineHandle PoolableFx::ReleaseAfter(float seconds) {
    // Otherwise the root system stopping early could return the copy to the pool before the time
    // is up.
    AutoRelease = false;
    // A Ref rather than this, because the object may be destroyed before the delay ends; the call
    // then does nothing.
    Engine::Ref<PoolableFx> self(this);
    return Brannock::DelayedCall::Run(seconds, [self] {
        if (PoolableFx* effect = self.Get()) effect->Release();
    });
}

void PoolableFx::DetachFromObject() {
    Stop(Engine::ParticleSystemStopBehavior::StopEmitting);
    _transform->SetParent(nullptr, true);
}

PoolableFx& PoolableFx::AppendLifetime(float seconds) {
    // Adds to the current value, so calls accumulate: a lifetime of 2 becomes 4 after two calls
    // with 1.
    for (Engine::ParticleSystem* system : _particleSystems)
        system->SetStartLifetime(Engine::MinMaxCurve(system->StartLifetime().Constant() + seconds));
    return *this;
}

float PoolableFx::GetLifeTime() const {
    float longest = 0;
    for (const Engine::ParticleSystem* system : _particleSystems)
        longest = std::max(longest, system->StartLifetime().Constant());
    return longest;
}

PoolableFx& PoolableFx::Flip() { return Flip(!_isFlipped); }

PoolableFx& PoolableFx::Flip(bool flip) {
    // The steps below are relative to the current state, so repeating them would turn the
    // particles again and mirror the positions back.
    if (flip == _isFlipped) return *this;
    for (Engine::ParticleSystem* system : _particleSystems) {
        Engine::MinMaxCurve rotation = system->StartRotation();
        switch (rotation.mode) {
            case Engine::ParticleSystemCurveMode::Constant:
                // Flipping back adds another half turn: 0.5 ends as 0.5 + 2 Pi, which is the same
                // angle.
                rotation.constantMax += Pi;
                break;
            case Engine::ParticleSystemCurveMode::TwoConstants: {
                // The two ends also change places: 0.2 and 0.5 become 0.5 + Pi and 0.2 + Pi. The
                // old minimum is saved because constantMin is overwritten first.
                const float min = rotation.constantMin;
                rotation.constantMin = rotation.constantMax + Pi;
                rotation.constantMax = min + Pi;
                break;
            }
            // A curve keeps its rotation; only the system's position is mirrored below.
            case Engine::ParticleSystemCurveMode::Curve:
            case Engine::ParticleSystemCurveMode::TwoCurves:
                break;
            default:
                throw std::out_of_range("unknown start rotation mode");
        }
        system->SetStartRotation(rotation);
        Engine::Transform* t = system->GetTransform();
        glm::vec3 position = t->LocalPosition();
        position.y = -position.y;
        t->SetLocalPosition(position);
        _isFlipped = flip;
    }
    return *this;
}

PoolableFx& PoolableFx::SetLayer(int layer) {
    SetLayerRecursively(*GetTransform(), layer);
    return *this;
}

void PoolableFx::OnParticleSystemStopped() {
    // A looping effect, or one with AutoRelease off, stays out until someone releases it.
    if (_particleSystems.empty() || _particleSystems.front()->Loop() || !AutoRelease) return;
    FxManager::Release(*this);
}
