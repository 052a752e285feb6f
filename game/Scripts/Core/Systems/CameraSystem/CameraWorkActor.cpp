/*
 * Carries one shot from waiting through playing to ended. Activation builds the camera from the
 * stored type and target, the countdown only raises the elapsed flag, and Dispose does the actual
 * ending. A queued shot owns itself through its keep-alive pointer, which Dispose hands to a
 * delayed call and Abandon just lets go.
 */
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"

#include <array>

#include "DelayedCalls/DelayedCall.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/AudiClipExtensions.h"

namespace Geartide::Core::Systems::CameraSystem {

CameraWorkActor::CameraWorkActor(Data data)
    : _cameraType(data.CameraType),
      _target(data.Target),
      _isManualElapse(data.ManualElapse),
      _canBeInterrupted(data.CanBeInterrupted),
      _timeToWatch(data.TimeToWatch),
      _onDispose(std::move(data.OnDispose)) {}

CameraWorkActor::~CameraWorkActor() = default;

void CameraWorkActor::SetTarget(Engine::Transform* target) {
    _target = target;
    if (_cameraActor) _cameraActor->SetTarget(target);
}

void CameraWorkActor::CountDown(float deltaTime) {
    if (_isManualElapse) return;
    _timeToWatch -= deltaTime;
    // Zero counts as elapsed: 1.5 s at 0.5 s a step ends on the third call.
    if (_timeToWatch <= 0) _isElapsed = true;
}

void CameraWorkActor::Activate() {
    _cameraActor = std::make_shared<CameraActor>(_cameraType, _target.Get());
    if (World) World->AddActor(_cameraActor.get()).Forget();
    static constexpr std::array<Brannock::SoundsNames, 3> whooshes{
        Brannock::Gameplay_Cam_Whoosh_1, Brannock::Gameplay_Cam_Whoosh_2, Brannock::Gameplay_Cam_Whoosh_3};
    // The number drawn less one is the index, so a draw of 3 picks the last whoosh.
    Extensions::AudiClipExtensions::PlaySound(whooshes[static_cast<std::size_t>(Engine::Random::Range(1, 4) - 1)]);
    _isActive = true;
}

void CameraWorkActor::Dispose() {
    if (_isDisposed) return;
    // Set before the rest runs, so that a call back into Dispose from the steps below returns at
    // once.
    _isDisposed = true;
    Actor::Dispose();

    Engine::Ref<Engine::SceneObject> spot;
    if (const Engine::Transform* target = _target.Get()) {
        spot = Engine::SceneObject::Create(TempTargetName);
        spot->GetTransform()->SetPosition(target->Position());
        // This redirects the live camera too, so it no longer depends on the real target, which
        // may move or be destroyed.
        SetTarget(spot->GetTransform());
    } else {
        Engine::Debug::LogWarning("[CameraWorkActor] The shot's target was destroyed before the shot ended.");
    }

    // The delayed calls hold what they need, so that a caller may drop the shot once it has ended.
    Brannock::DelayedCall::Run(1, [camera = _cameraActor, keep = std::move(_keepAlive)] {
        // Null when the shot was ended while still waiting, before any activation.
        if (camera) camera->Dispose();
    });
    if (spot) {
        Brannock::DelayedCall::Run(TempTargetLifetime, [spot] {
            if (Engine::SceneObject* object = spot.Get()) Engine::Object::Destroy(object);
        });
    }
    if (_onDispose) {
        // Called through a local copy, so that what the callback captured outlives the call even
        // if it leads to this shot being freed.
        const auto onDispose = _onDispose;
        onDispose();
    }
}

// The local takes over the self-reference and releases it on return. If it was the last owner, the
// shot is destroyed there, so a caller must not touch the shot afterwards.
void CameraWorkActor::Abandon() { const auto keep = std::move(_keepAlive); }

}  // namespace Geartide::Core::Systems::CameraSystem
