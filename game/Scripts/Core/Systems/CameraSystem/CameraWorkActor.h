#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/CameraType.h"
#include "Scripts/Core/Systems/CameraSystem/CameraActor.h"
#include "World/Actor.h"
#include "World/IWorld.h"

namespace Geartide::Core::Systems::CameraSystem {

// One queued camera shot. The camera-work system plays the shots in the order they joined the
// world: it activates the first (its camera goes on top of the stack with a whoosh), counts its
// watch time down on world time and disposes it when it has elapsed.
//
// Its end holds the camera still on the spot where the target was, takes the camera away a frame
// later (the rig blends back to the one below) and drops that spot two seconds later. A shot whose
// target is gone by then ends with a warning and leaves its camera where it stands.
class CameraWorkActor : public Brannock::Actor {
public:
    struct Data {
        Geartide::CameraType CameraType = Geartide::CameraType::Basic;
        Engine::Ref<Engine::Transform> Target;
        // Lasts until the caller calls Elapsed().
        bool ManualElapse = false;
        // A joystick press ends it.
        bool CanBeInterrupted = false;
        // Seconds.
        float TimeToWatch = 1.5f;
        // Called when the shot ends; may be empty.
        std::function<void()> OnDispose;
    };

    static constexpr const char* TempTargetName = "Temp camera target";
    static constexpr float TempTargetLifetime = 2.0f;

    explicit CameraWorkActor(Data data);
    ~CameraWorkActor() override;

    // Adds the shot to the world and keeps it alive until it has ended and its camera has left, so
    // that a caller need not hold it. Answers the shot.
    template <class T>
    static std::shared_ptr<T> Queue(Brannock::IWorld& world, std::shared_ptr<T> shot) {
        shot->_keepAlive = shot;
        world.AddActor(shot.get()).Forget();
        return shot;
    }

    Engine::Transform* Target() const { return _target.Get(); }
    // Also the targets of its camera, once it has one.
    void SetTarget(Engine::Transform* target);
    bool CanBeInterrupted() const { return _canBeInterrupted; }
    bool IsManualElapse() const { return _isManualElapse; }
    bool IsActive() const { return _isActive; }
    bool IsElapsed() const { return _isElapsed; }
    bool IsDisposed() const { return _isDisposed; }
    // Seconds still to watch.
    float TimeToWatch() const { return _timeToWatch; }
    // Null before activation.
    CameraActor* Camera() const { return _cameraActor.get(); }

    // Marks the shot as over; the system ends it in its next step.
    void Elapsed() { _isElapsed = true; }
    // Counts the watch time down, unless the shot lasts until the caller ends it.
    void CountDown(float deltaTime);

    // Ends the shot; a second call does nothing.
    void Dispose() override;
    // Puts its camera on top of the stack and plays the whoosh.
    virtual void Activate();

    // Lets go of the shot without ending it (its world is going away).
    void Abandon();

private:
    Geartide::CameraType _cameraType;
    Engine::Ref<Engine::Transform> _target;
    bool _isManualElapse;
    bool _canBeInterrupted;
    float _timeToWatch;
    std::function<void()> _onDispose;
    bool _isActive = false;
    bool _isElapsed = false;
    bool _isDisposed = false;
    std::shared_ptr<CameraActor> _cameraActor;
    std::shared_ptr<CameraWorkActor> _keepAlive;
};

}  // namespace Geartide::Core::Systems::CameraSystem
