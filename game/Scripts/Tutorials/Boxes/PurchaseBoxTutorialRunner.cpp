/*
 * Runs the box purchase tutorial as a two-step queue followed by a hint outside it. Subscribe
 * waits for the core controller, and StartQueue stores it before starting, because the steps reach
 * the game systems through it. The arrow asset is shared through the runner: PrepareStep preloads
 * it, BuyBoxStep and ServeVisitorsStep create arrows from it, and the latter unloads it at the
 * end.
 */
#include "Scripts/Tutorials/Boxes/PurchaseBoxTutorialRunner.h"

#include <exception>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cars/CarsQueueSystem.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "Scripts/Tutorials/TutorialHighLight.h"
#include "Scripts/Tutorials/Views/TutorialArrowView.h"

namespace Geartide::Tutorials {

PurchaseBoxTutorialRunner::PurchaseBoxTutorialRunner(TutorialRunnerConfig config, TutorialDataManager* tutorialData,
                                                     ITutorialAnalytics* analytics)
    : TutorialRunnerWithDependency(std::move(config), tutorialData, analytics) {
    try {
        _targetId = Config().Param(IdKey);
        // Reached only if Param did not throw; while this is false, Prepare does nothing.
        _configured = true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
}

PurchaseBoxTutorialRunner::~PurchaseBoxTutorialRunner() = default;

void PurchaseBoxTutorialRunner::Prepare() {
    if (_configured) TutorialRunnerWithDependency::Prepare();
}

void PurchaseBoxTutorialRunner::Subscribe() {
    _core.Then([this](BaseCoreController& core) { StartQueue(core); });
}

void PurchaseBoxTutorialRunner::StartQueue(BaseCoreController& core) {
    _coreController = &core;
    _queue.Add(std::make_unique<PurchaseBox::PrepareStep>(*this));
    _queue.Add(std::make_unique<PurchaseBox::BuyBoxStep>(*this));
    Start();
}

void PurchaseBoxTutorialRunner::OnCompleted() {
    TutorialRunnerWithDependency::OnCompleted();
    // Held by the runner because its subscription and arrow must last beyond this call, until the
    // awaited car comes.
    _serveVisitors = std::make_unique<PurchaseBox::ServeVisitorsStep>(*this, _targetId);
    _serveVisitors->Play();
}

namespace PurchaseBox {

void PrepareStep::Prepare() {
    Run().Forget();
}

Engine::Task<void> PrepareStep::Run() {
    co_await Procedures::PreloadPointer(*this, Procedures::Pointer::Arrow, _runner.ArrowViewReference());
    // The joystick's camera takes its own layer again: the player walks to the pad.
    TutorialHighLight::ResetCharacterCameraLayer();
}

void BuyBoxStep::Prepare() {
    // Precedes the early exit, so a step with nothing to buy is still started before it is
    // completed.
    OnStarted();
    auto* boxes = _runner.CoreController()->GetSystem<BoxSystem>();
    const auto locked = boxes ? boxes->FindLockedBoxes() : std::vector<BoxContainerActor*>{};
    if (locked.empty()) {
        // Nothing left to buy: there is nothing to teach.
        OnCompleted();
        return;
    }
    BoxContainerActor* box = locked.front();
    // Held as a Ref because the box is needed again after the delay and after payment, when it may
    // be gone; ShowPad tests it before use.
    _nextBox = Engine::Ref<BoxContainerActor>(box);
    _markerTriggered = box->MarkerTriggered.Subscribe([this] { OnPaid().Forget(); });
    Engine::Transform* pad = box->MarkerTransform();
    // Without a marker transform there is no arrow, but the step goes on and can still be
    // completed by payment. A pad at height 0 gets its arrow at 1.5.
    if (pad) {
        _arrowView = Engine::Ref<TutorialArrowView>(
            Procedures::CreateArrow(_runner.ArrowViewReference(), pad->Position() + glm::vec3(0.0f, 1.5f, 0.0f)));
    }
    Procedures::StartShot(*_runner.CoreController(), pad, false);
    ShowPad().Forget();
}

Engine::Task<void> BuyBoxStep::ShowPad() {
    co_await Engine::Tasks::Delay(ShowDelayMilliseconds);
    // The references are resolved only after the wait, so whatever disappeared meanwhile is left
    // out. Arrow and pad appear together, not one after the other.
    std::vector<Engine::Task<void>> showing;
    if (auto* arrow = _arrowView.Get()) showing.push_back(arrow->DoShow(0));
    if (auto* box = _nextBox.Get()) showing.push_back(box->ForceShowMarker());
    co_await Engine::Tasks::WhenAll(showing);
}

Engine::Task<void> BuyBoxStep::OnPaid() {
    // Dropped before the first await, so a repeated event cannot complete the step twice.
    _markerTriggered.Reset();
    auto* boxes = _runner.CoreController()->GetSystem<BoxSystem>();
    if (boxes) {
        // Shows the pad of one more locked box at most. The box just paid may still be listed, so
        // it is skipped: with A, B and C listed and A paid, only B's pad is shown.
        for (BoxContainerActor* other : boxes->FindLockedBoxes()) {
            if (other == _nextBox.Get()) continue;
            other->ForceShowMarker().Forget();
            break;
        }
    }
    // Awaited so that this arrow is gone before completion lets the runner put up the one over the
    // desk.
    co_await Procedures::HideAndDestroy(_arrowView);
    OnCompleted();
}

void ServeVisitorsStep::Play() {
    BaseCoreController* core = _runner.CoreController();
    if (!core) return;
    if (auto* cars = core->GetSystem<CarsQueueSystem>()) {
        // Subscribed before spawning is allowed, so that the first car cannot be missed.
        _carAdded = cars->CarAddedToWorld.Subscribe([this](CarActor* car) { OnCarAdded(car).Forget(); });
        cars->SetSpawnAllowed(true);
    }
    Engine::Transform* desk = Procedures::ReceptionDesk(*core);
    if (desk) {
        auto* arrow =
            Procedures::CreateArrow(_runner.ArrowViewReference(), desk->Position() + glm::vec3(0.0f, 0.0f, 1.15f));
        _arrowView = Engine::Ref<TutorialArrowView>(arrow);
        if (arrow) arrow->DoShow(0).Forget();
    }
    Procedures::StartShot(*core, desk, false);
}

Engine::Task<void> ServeVisitorsStep::OnCarAdded(CarActor* car) {
    // A car for another box leaves both arrow and subscription in place. The car pointer is used
    // only here, before the first await, so it need not stay valid afterwards.
    if (!car || car->BoxId() != _targetId) co_return;
    _carAdded.Reset();
    co_await Procedures::HideAndDestroy(_arrowView);
    // The asset is released only after the arrow made from it is destroyed, and the reference is
    // cleared last because Unload needs it.
    if (LoadService* loader = Procedures::Loader()) loader->Unload({_runner.ArrowViewReference()});
    _runner.ArrowViewReference() = AssetReference();
}

}  // namespace PurchaseBox
}  // namespace Geartide::Tutorials
