/*
 * Breaks the opening lesson into queued steps that begin in Prepare and, where they have to wait
 * for the world, go on in private callbacks fed by subscriptions. Part1Step supplies what they
 * have in common: the runner, the core and the camera shot helpers. The steps keep no pointers to
 * one another, so a step that needs the client or an arrow holds its own Ref. Subscriptions are
 * declared last in the classes that have them, so they are destroyed ahead of the refs and shots.
 */
#pragma once

#include <map>
#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/GameTimer.h"
#include "Scripts/Tutorials/TutorialProcedures.h"
#include "Scripts/Tutorials/TutorialStep.h"

namespace Engine {
class Transform;
}

namespace Geartide {
class BaseCoreController;
class BoxContainerActor;
class CarActor;
class CarsQueueSystem;
class ClientActor;
class ClientsQueueSystem;
class LoadService;
class MarkerActor;
namespace Core::Systems::CameraSystem {
class CameraWorkActor;
}
}  // namespace Geartide

namespace Geartide::Tutorials {

class Part1TutorialRunner;
class TutorialArrowView;
class TutorialMovingView;

// The opening tutorial's steps, in queue order. Each keeps its runner (its core controller and
// view references) and the subscriptions it holds while it waits.
namespace Part1 {

using Tutorials::CameraShot;

class Part1Step : public TutorialStep {
public:
    explicit Part1Step(Part1TutorialRunner& runner) : _runner(runner) {}

protected:
    BaseCoreController& Core() const;
    ClientsQueueSystem* QueueSystem() const;
    // A shot of the target: lasts until disposed when manual, else 1.5 s of world time.
    CameraShot StartShot(Engine::Transform* target, bool manual) const;
    // The reception desk nearest the world origin; null without one.
    Engine::Transform* ReceptionDesk() const;

    // Not owned: the runner holds the queue these steps are added to and has to outlive them.
    Part1TutorialRunner& _runner;
};

// Has to stay first in the queue, as the runner's view references must be filled before a later
// step shows an arrow or the moving hand.
class PrepareStep final : public Part1Step {
public:
    using Part1Step::Part1Step;
    const char* Name() const override { return "PrepareStep"; }
    void Prepare() override;

private:
    Engine::Task<void> Run();
};

class FirstClientStep final : public Part1Step {
public:
    FirstClientStep(Part1TutorialRunner& runner, float speedMultiplier) : Part1Step(runner), _speedMultiplier(speedMultiplier) {}
    const char* Name() const override { return "FirstClientStep"; }
    void Prepare() override;

private:
    void OnClientSpawned(ClientActor* client);
    void OnClientArrived();

    // Parsed by the runner before any step is queued, so a parameter that throws stops the
    // tutorial there and does not reach this step.
    float _speedMultiplier;
    CameraShot _cameraWorker;
    Engine::Ref<ClientActor> _client;
    Engine::ScopedSubscription _spawned;
    Engine::ScopedSubscription _arrived;
};

class LootAtRegistrationStep final : public Part1Step {
public:
    using Part1Step::Part1Step;
    ~LootAtRegistrationStep() override;
    const char* Name() const override { return "LootAtRegistrationStep"; }
    void Prepare() override;

private:
    CameraShot _cameraWorker;
    // Keep this above _elapsed: members are destroyed in reverse order, so the subscription goes
    // before the timer does.
    std::unique_ptr<GameTimer> _timer;
    Engine::ScopedSubscription _elapsed;
};

class DoMoveStep final : public Part1Step {
public:
    using Part1Step::Part1Step;
    const char* Name() const override { return "DoMoveStep"; }
    void Prepare() override;

private:
    Engine::Task<void> RemoveMoveViewWhenMoved();
    Engine::Task<void> HideArrow();
    Engine::Task<void> DisposeShotLater();
    void OnClientRegistered();
    void OnClientArrived();

    Engine::Ref<ClientActor> _client;
    CameraShot _cameraWorker;
    Engine::Ref<TutorialArrowView> _arrow;
    Engine::Ref<TutorialMovingView> _moveView;
    bool _forcedViewRemove = false;
    Engine::ScopedSubscription _registered;
    Engine::ScopedSubscription _arrived;
};

class FixCarStep final : public Part1Step {
public:
    using Part1Step::Part1Step;
    const char* Name() const override { return "FixCarStep"; }
    void Prepare() override;

private:
    // Ties an arrow to the subscription on its pad, so erasing the map entry lets go of both at
    // once.
    struct PadArrow {
        Engine::Ref<TutorialArrowView> arrow;
        Engine::ScopedSubscription triggered;
    };

    void OnCarAdded(CarActor* car);
    void OnRepairMarkerCreated(MarkerActor* pad);
    Engine::Task<void> OnPadTriggered(MarkerActor* pad);
    void OnJobFinished();

    // Keyed by address, so a pad has at most one entry, and iteration does not follow the order in
    // which the pads were created.
    std::map<MarkerActor*, PadArrow> _arrowViews;
    Engine::Ref<CarActor> _car;
    Engine::Ref<BoxContainerActor> _box;
    Engine::ScopedSubscription _carAdded;
    Engine::ScopedSubscription _jobFinished;
    Engine::ScopedSubscription _markerCreated;
};

class DoWatchClientStep final : public Part1Step {
public:
    using Part1Step::Part1Step;
    const char* Name() const override { return "DoWatchClientStep"; }
    void Prepare() override;

private:
    void OnClientArrived();

    Engine::Ref<ClientActor> _client;
    CameraShot _cameraWorker;
    Engine::ScopedSubscription _arrived;
};

// Queued last by the runner, and the one step with a shot that holds no subscription.
class DoWatchReception final : public Part1Step {
public:
    using Part1Step::Part1Step;
    const char* Name() const override { return "DoWatchReception"; }
    void Prepare() override;

private:
    CameraShot _cameraWorker;
};

}  // namespace Part1
}  // namespace Geartide::Tutorials
