#pragma once

#include <memory>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Tutorials/TutorialProcedures.h"
#include "Scripts/Tutorials/TutorialRunnerWithDependency.h"
#include "Scripts/Tutorials/TutorialStep.h"

namespace Geartide {
class BoxContainerActor;
class CarActor;
}  // namespace Geartide

namespace Geartide::Tutorials {

class PurchaseBoxTutorialRunner;

namespace PurchaseBox {

class PrepareStep final : public TutorialStep {
public:
    explicit PrepareStep(PurchaseBoxTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "PrepareStep"; }
    void Prepare() override;

private:
    Engine::Task<void> Run();
    PurchaseBoxTutorialRunner& _runner;
};

// Shows the purchase pad of the first locked bay 2 s after it begins, with an arrow over it and
// the camera on it, and completes when the pad has been paid.
class BuyBoxStep final : public TutorialStep {
public:
    explicit BuyBoxStep(PurchaseBoxTutorialRunner& runner) : _runner(runner) {}
    const char* Name() const override { return "BuyBoxStep"; }
    void Prepare() override;

    static constexpr int ShowDelayMilliseconds = 2000;

private:
    Engine::Task<void> ShowPad();
    Engine::Task<void> OnPaid();

    PurchaseBoxTutorialRunner& _runner;
    Engine::Ref<TutorialArrowView> _arrowView;
    Engine::Ref<BoxContainerActor> _nextBox;
    Engine::ScopedSubscription _markerTriggered;
};

// After the tutorial: an arrow over the reception desk until the first car of the configured bay
// comes. Not a step of the queue: it is neither in tutorial mode nor reported.
class ServeVisitorsStep {
public:
    ServeVisitorsStep(PurchaseBoxTutorialRunner& runner, std::string targetId)
        : _runner(runner), _targetId(std::move(targetId)) {}
    void Play();

private:
    Engine::Task<void> OnCarAdded(CarActor* car);

    PurchaseBoxTutorialRunner& _runner;
    std::string _targetId;
    Engine::Ref<TutorialArrowView> _arrowView;
    Engine::ScopedSubscription _carAdded;
};

}  // namespace PurchaseBox

// Teaches the player to buy another repair bay: after the tutorial before it, the purchase pad of
// the next locked bay is shown with an arrow and a camera shot until the player pays it; then an
// arrow over the reception desk stays until the first car of the "BoxId" bay arrives.
class PurchaseBoxTutorialRunner : public TutorialRunnerWithDependency {
public:
    static constexpr const char* IdKey = "BoxId";

    // Reads "BoxId"; without it the error is logged and the runner never starts.
    PurchaseBoxTutorialRunner(TutorialRunnerConfig config, TutorialDataManager* tutorialData,
                              ITutorialAnalytics* analytics);
    ~PurchaseBoxTutorialRunner() override;

    TutorialId Id() const override { return TutorialId::PurchaseBox; }
    TutorialQueue& Queue() override { return _queue; }
    void Prepare() override;
    void Subscribe() override;
    void OnCompleted() override;

    BaseCoreController* CoreController() const { return _coreController; }
    const std::string& TargetId() const { return _targetId; }
    // Filled by the prepare step, cleared once the reception hint is over.
    AssetReference& ArrowViewReference() { return _arrowViewReference; }

private:
    void StartQueue(BaseCoreController& core);

    std::string _targetId;
    bool _configured = false;
    BaseCoreController* _coreController = nullptr;
    TutorialQueue _queue;
    AssetReference _arrowViewReference;
    CoreWait _core;
    std::unique_ptr<PurchaseBox::ServeVisitorsStep> _serveVisitors;
};

}  // namespace Geartide::Tutorials
