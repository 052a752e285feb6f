/*
 * Drives one tutorial's run: Start raises Started, hooks the queue and moves it on, each finished
 * step goes to analytics, and OnCompleted stores the completion before it raises Completed.
 */
#include "Scripts/Tutorials/TutorialRunner.h"

#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "Scripts/Tutorials/ITutorialAnalytics.h"

namespace Geartide::Tutorials {

void TutorialRunner::AnalyticsHelper::AutoIncrementStep(const std::string& step) {
    if (_analyticsService) _analyticsService->AutoIncrementTutorialStep(_tutorialName, step);
}

// The helper takes the type from _config because the parameter has been moved from by then, so
// _config must stay declared before _analyticsHelper.
TutorialRunner::TutorialRunner(TutorialRunnerConfig config, TutorialDataManager* tutorialData,
                               ITutorialAnalytics* analytics)
    : _config(std::move(config)), _tutorialData(tutorialData), _analyticsHelper(_config.RunnerType(), analytics) {}

void TutorialRunner::Start() {
    // Raised before the queue moves, so the service is in tutorial mode when the first step
    // begins.
    Started.Raise(this);
    _stepCompleted = Queue().OnStepCompleted.Subscribe([this](TutorialStep* step) { OnStepCompleted(step); });
    if (CompleteTutorWithQueue()) {
        Queue().SetCompleted([this] { OnCompleted(); });
    } else {
        // An emptied queue then ends nothing: OnCompleted has to be called from elsewhere.
        Queue().SetCompleted(nullptr);
    }
    Queue().Next();
    OnStarted();
}

void TutorialRunner::OnCompleted() {
    CompleteSteps();
    Completed.Raise(this);
}

void TutorialRunner::CompleteSteps() {
    if (_tutorialData) _tutorialData->CompleteTutorialStep(Id());
}

void TutorialRunner::OnStepCompleted(TutorialStep* step) { _analyticsHelper.AutoIncrementStep(step->Name()); }

}  // namespace Geartide::Tutorials
