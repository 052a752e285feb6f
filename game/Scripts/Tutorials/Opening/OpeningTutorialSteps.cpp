/*
 * Plays the opening tutorial's steps, from holding back clients and cars to handing the station
 * back to normal play. Each step begins in Prepare, then waits on events, a timer or a coroutine
 * and ends with OnCompleted. The steps depend on each other through the game's systems:
 * PrepareStep closes the client queue and car spawning, FirstClientStep lets one client in,
 * FixCarStep allows cars and DoWatchClientStep restores the queue size. The view references kept
 * in the runner are preloaded at the start, and each view is unloaded by the step that last needs
 * it.
 */
#include "Scripts/Tutorials/Opening/OpeningTutorialSteps.h"

#include <functional>

#include <glm/geometric.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cars/CarsQueueSystem.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Character/MainCharacterSystem.h"
#include "Scripts/Core/GameTimer.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/RegistrationTable/IRegistrationTable.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Systems/CameraSystem/CameraWorkActor.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Tutorials/Opening/Part1TutorialRunner.h"
#include "Scripts/Tutorials/TutorialHighLight.h"
#include "Scripts/Tutorials/TutorialProcedures.h"
#include "Scripts/Tutorials/Views/TutorialArrowView.h"
#include "Scripts/Tutorials/Views/TutorialMovingView.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/UIFlow/PageManager.h"

namespace Geartide::Tutorials::Part1 {

using Core::Systems::CameraSystem::CameraWorkActor;

namespace {

using Procedures::Dispose;
using Procedures::HideAndDestroy;
using Procedures::Loader;

std::shared_ptr<TutorialsConfig> TutorialsConfigOrNone() { return Procedures::Config(); }

// An arrow from the runner's arrow reference at a world position, shown; null when the view is
// not loaded.
TutorialArrowView* ShowArrow(Part1TutorialRunner& runner, const glm::vec3& position) {
    auto* arrow = Procedures::CreateArrow(runner.ArrowViewReference(), position);
    if (arrow) arrow->DoShow(0).Forget();
    return arrow;
}

}  // namespace

// Dereferenced without a check, so the runner must have its core controller before a step is
// prepared.
BaseCoreController& Part1Step::Core() const { return *_runner.CoreController(); }

ClientsQueueSystem* Part1Step::QueueSystem() const { return Core().GetSystem<ClientsQueueSystem>(); }

CameraShot Part1Step::StartShot(Engine::Transform* target, bool manual) const {
    return Procedures::StartShot(Core(), target, manual);
}

Engine::Transform* Part1Step::ReceptionDesk() const { return Procedures::ReceptionDesk(Core()); }

// --- PrepareStep ---

void PrepareStep::Prepare() {
    // No client and no car may arrive until the step that presents them opens the way again.
    if (ClientsQueueSystem* queue = QueueSystem()) queue->SetMaxQueueSize(0);
    if (auto* cars = Core().GetSystem<CarsQueueSystem>()) cars->SetSpawnAllowed(false);
    if (auto config = TutorialsConfigOrNone()) {
        // Copied into the runner before Run, which preloads from these copies. The arrow steps
        // later create and unload their view through the same reference.
        _runner.MovingViewReference() = config->MovingViewReference();
        _runner.ArrowViewReference() = config->ArrowViewReference();
    }
    Run().Forget();
}

Engine::Task<void> PrepareStep::Run() {
    OnStarted();
    if (LoadService* loader = Loader()) {
        std::vector<Engine::RemoteContent::AssetReference> references{_runner.MovingViewReference(),
                                                                      _runner.ArrowViewReference()};
        co_await loader->Preload(std::move(references));
    }
    OnCompleted();
    // The joystick's camera takes its own layer again, so the player can walk during the tutorial.
    TutorialHighLight::ResetCharacterCameraLayer();
}

// --- FirstClientStep ---

void FirstClientStep::Prepare() {
    if (ClientsQueueSystem* queue = QueueSystem()) {
        queue->SetMaxQueueSize(1);
        _spawned = queue->ClientSpawned.Subscribe([this](ClientActor* client) { OnClientSpawned(client); });
    }
    OnStarted();
}

void FirstClientStep::OnClientSpawned(ClientActor* client) {
    // Only the first client belongs to the tutorial, so the subscription ends with it.
    _spawned.Reset();
    _client = Engine::Ref<ClientActor>(client);
    // The behaviour system leaves this client alone until DoWatchClientStep hands it back on its
    // last arrival.
    client->IgnoreBehaviorSystem(true);
    client->UpdateMaxSpeed(_speedMultiplier);
    // A manual shot stays until it is disposed, so it is kept in a field for OnClientArrived to
    // end.
    _cameraWorker = StartShot(client->GetTransform(), true);
    _arrived = client->TargetAchieved.Subscribe([this] { OnClientArrived(); });
    // Closed again at once, so that no second client queues up behind the first during the
    // tutorial.
    if (ClientsQueueSystem* queue = QueueSystem()) queue->SetMaxQueueSize(0);
}

void FirstClientStep::OnClientArrived() {
    // The same client reaches further targets in later steps. Each step listens for itself and
    // lets go after one arrival, so a later one cannot complete this step again.
    _arrived.Reset();
    Dispose(_cameraWorker);
    OnCompleted();
}

// --- LootAtRegistrationStep ---

LootAtRegistrationStep::~LootAtRegistrationStep() = default;

void LootAtRegistrationStep::Prepare() {
    OnStarted();
    _cameraWorker = StartShot(ReceptionDesk(), true);
    // The step owns the timer and the core gets a raw pointer to it, so the timer must not be
    // replaced while the core still uses it.
    _timer = std::make_unique<GameTimer>(Engine::TimeSpan::FromSeconds(1));
    _elapsed = _timer->Elapsed.Subscribe([this] {
        _elapsed.Reset();
        Dispose(_cameraWorker);
        OnCompleted();
    });
    Core().AddActor(_timer.get()).Forget();
}

// --- DoMoveStep ---

void DoMoveStep::Prepare() {
    OnStarted();
    if (Engine::Transform* desk = ReceptionDesk())
        _arrow = Engine::Ref<TutorialArrowView>(ShowArrow(_runner, desk->Position() + glm::vec3(0.0f, 0.0f, 1.15f)));

    auto config = TutorialsConfigOrNone();
    LoadService* loader = Loader();
    if (config && loader) {
        if (auto* hint = loader->Instantiate<TutorialMovingView>(config->MovingViewReference())) {
            // The false keeps the hint's local transform under its new parent, and the position
            // set next is relative to the page.
            if (auto* page = PageManager::GetPage<CorePage>()) hint->GetTransform()->SetParent(page->GetTransform(), false);
            hint->GetTransform()->SetLocalPosition(glm::vec3(0.0f, -750.0f, 0.0f));
            hint->DoShow().Forget();
            _moveView = Engine::Ref<TutorialMovingView>(hint);
            // Started after _moveView is set, because the coroutine reads that field when its wait
            // ends.
            RemoveMoveViewWhenMoved().Forget();
        }
    }

    if (ClientsQueueSystem* queue = QueueSystem()) {
        _registered = queue->ClientRegistered.Subscribe([this](ClientActor*) { OnClientRegistered(); });
        // The client let in by FirstClientStep. The result may be null, which OnClientRegistered
        // allows for.
        _client = Engine::Ref<ClientActor>(queue->GetAnyClient());
    }
}

Engine::Task<void> DoMoveStep::RemoveMoveViewWhenMoved() {
    auto* characters = Core().GetSystem<MainCharacterSystem>();
    MainCharacterController* character = characters ? characters->GetAnyMainCharacter() : nullptr;
    Engine::Ref<MainCharacterController> player(character);
    const glm::vec3 start = character ? character->Position() : glm::vec3(0.0f);
    // Named first: a lambda made into a std::function inside co_await is destroyed twice by GCC 12.
    std::function<bool()> standing = [this, player, start] {
        // Registration ends the wait even if the player has hardly moved or no longer exists.
        if (_forcedViewRemove) return false;
        const MainCharacterController* p = player.Get();
        // A missing player counts as standing still, so the hint then stays until registration
        // removes it.
        if (!p) return true;
        const glm::vec3 moved = p->Position() - start;
        // Compares the squared distance, which needs no square root: a move of (0.5, 0, 0.5) gives
        // 0.5 and keeps waiting, while (1, 0, 1) gives 2 and ends the wait.
        return glm::dot(moved, moved) < 1.0f;
    };
    co_await Engine::Tasks::WaitWhile(standing);
    Engine::Ref<TutorialMovingView> hint = _moveView;
    if (hint) co_await hint->DoHide();
    // Tested again, since the hint may have been destroyed while it was hiding. The asset is
    // unloaded after its instance is gone.
    if (hint) Engine::Object::Destroy(hint->GetSceneObject());
    if (auto config = TutorialsConfigOrNone(); config && Loader()) Loader()->Unload({config->MovingViewReference()});
}

void DoMoveStep::OnClientRegistered() {
    // Releases the wait in RemoveMoveViewWhenMoved, so the hint does not outlast the task it
    // explains.
    _forcedViewRemove = true;
    ClientActor* client = _client.Get();
    _cameraWorker = StartShot(client ? client->GetTransform() : nullptr, true);
    _registered.Reset();
    if (client) _arrived = client->TargetAchieved.Subscribe([this] { OnClientArrived(); });
    HideAndDestroy(_arrow).Forget();
    // Without the first client nobody walks on: the tutorial goes on to the car.
    if (!client) OnClientArrived();
}

void DoMoveStep::OnClientArrived() {
    _arrived.Reset();
    DisposeShotLater().Forget();
    OnCompleted();
}

Engine::Task<void> DoMoveStep::DisposeShotLater() {
    // Moved into the coroutine's own frame, because the step completes while these 400 ms still
    // run. The delayed part then touches no field of the step.
    CameraShot shot = std::move(_cameraWorker);
    co_await Engine::Tasks::Delay(400);
    Dispose(shot);
}

// --- FixCarStep ---

void FixCarStep::Prepare() {
    OnStarted();
    auto* cars = Core().GetSystem<CarsQueueSystem>();
    if (!cars) return;
    // Subscribed before spawning is allowed, so that a car added at once is not missed.
    _carAdded = cars->CarAddedToWorld.Subscribe([this](CarActor* car) { OnCarAdded(car); });
    cars->SetSpawnAllowed(true);
}

void FixCarStep::OnCarAdded(CarActor* car) {
    // Later cars are ordinary ones and must not replace the tutorial's car and bay.
    _carAdded.Reset();
    _car = Engine::Ref<CarActor>(car);
    auto* boxes = Core().GetSystem<BoxSystem>();
    BoxContainerActor* box = boxes ? boxes->GetBox(car->BoxId()) : nullptr;
    if (!box) {
        Engine::Debug::LogError("[Part1TutorialRunner] the first car's bay [" + car->BoxId() + "] is not in the station");
        // With no bay there is no job to wait for, so completing here keeps the tutorial from
        // stalling.
        OnCompleted();
        return;
    }
    _box = Engine::Ref<BoxContainerActor>(box);
    // Not a manual shot, so its handle is not kept and the step does not dispose it.
    StartShot(box->GetTransform(), false);
    _jobFinished = box->JobFinished.Subscribe([this](BoxContainerActor*) { OnJobFinished(); });
    _markerCreated = car->RepairMarkerCreated.Subscribe([this](RepairMarkerActor* pad) { OnRepairMarkerCreated(pad); });
}

void FixCarStep::OnRepairMarkerCreated(MarkerActor* pad) {
    auto* arrow = ShowArrow(_runner, pad->GetTransform()->Position() + glm::vec3(0.0f, 1.5f, 0.0f));
    // Keyed by pad, because a car can have several at a time, each with its own arrow and trigger
    // subscription.
    PadArrow& entry = _arrowViews[pad];
    entry.arrow = Engine::Ref<TutorialArrowView>(arrow);
    entry.triggered = pad->Triggered.Subscribe([this](MarkerActor* done) { OnPadTriggered(done).Forget(); });
}

Engine::Task<void> FixCarStep::OnPadTriggered(MarkerActor* pad) {
    auto it = _arrowViews.find(pad);
    if (it == _arrowViews.end()) co_return;
    // Copied out first, as erasing the entry destroys the reference that the wait below still
    // needs.
    Engine::Ref<TutorialArrowView> arrow = it->second.arrow;
    it->second.triggered.Reset();
    _arrowViews.erase(it);
    co_await HideAndDestroy(arrow);
    // The map tells whether pads are left. With two pads triggered in turn, the first leaves one
    // entry and the view stays loaded; the second leaves none and it is unloaded.
    if (_arrowViews.empty() && Loader()) Loader()->Unload({_runner.ArrowViewReference()});
}

void FixCarStep::OnJobFinished() {
    // Both subscriptions end here, so later jobs in this bay neither show arrows nor complete the
    // step again.
    _jobFinished.Reset();
    _markerCreated.Reset();
    OnCompleted();
}

// --- DoWatchClientStep ---

void DoWatchClientStep::Prepare() {
    OnStarted();
    ClientsQueueSystem* queue = QueueSystem();
    ClientActor* client = queue ? queue->GetAnyClient() : nullptr;
    _client = Engine::Ref<ClientActor>(client);
    _cameraWorker = StartShot(client ? client->GetTransform() : nullptr, true);
    // Ends the limit in force since PrepareStep. It comes before the check for a client, so the
    // queue reopens even when there is nobody to watch.
    if (queue) queue->ResetMaxQueueSize();
    if (!client) {
        OnCompleted();
        return;
    }
    _arrived = client->TargetAchieved.Subscribe([this] { OnClientArrived(); });
}

void DoWatchClientStep::OnClientArrived() {
    // Gives the client back to the behaviour system, undoing what FirstClientStep set. The
    // reference is checked because the client may be gone by now.
    if (ClientActor* client = _client.Get()) client->IgnoreBehaviorSystem(false);
    _arrived.Reset();
    Dispose(_cameraWorker);
    OnCompleted();
}

// --- DoWatchReception ---

void DoWatchReception::Prepare() {
    OnStarted();
    // The shot plays on by itself: it is not manual, and the step completes without waiting for
    // it.
    StartShot(ReceptionDesk(), false);
    OnCompleted();
}

}  // namespace Geartide::Tutorials::Part1
