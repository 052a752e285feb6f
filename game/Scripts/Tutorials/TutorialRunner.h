#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Tutorials/Data/TutorialId.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"
#include "Scripts/Tutorials/TutorialQueue.h"

namespace Geartide::Tutorials {

class ITutorialAnalytics;
class TutorialDataManager;

// One tutorial: it decides when it begins (Prepare arms it, Subscribe waits for its start
// condition), fills its queue and starts it; with CompleteTutorWithQueue the tutorial completes
// when the queue runs empty. Built once by the tutorial service and kept for the run.
class TutorialRunner {
public:
    // The tutorial service is their only listener.
    static inline Engine::Event<TutorialRunner*> Started;
    static inline Engine::Event<TutorialRunner*> Completed;

    // Tells analytics of the runner's completed steps under its runner type string.
    class AnalyticsHelper {
    public:
        AnalyticsHelper(std::string tutorialName, ITutorialAnalytics* analyticsService)
            : _tutorialName(std::move(tutorialName)), _analyticsService(analyticsService) {}
        void AutoIncrementStep(const std::string& step);

    private:
        std::string _tutorialName;
        ITutorialAnalytics* _analyticsService;
    };

    // The data manager records the completion; the analytics service (may be null) hears the steps.
    TutorialRunner(TutorialRunnerConfig config, TutorialDataManager* tutorialData, ITutorialAnalytics* analytics);
    TutorialRunner(const TutorialRunner&) = delete;
    TutorialRunner& operator=(const TutorialRunner&) = delete;
    virtual ~TutorialRunner() = default;

    const TutorialRunnerConfig& Config() const { return _config; }

    virtual TutorialId Id() const = 0;
    virtual TutorialQueue& Queue() = 0;
    virtual bool CompleteTutorWithQueue() const { return true; }
    // Arms the runner; called once by the service when its tutorial is not completed.
    virtual void Prepare() = 0;
    virtual void Subscribe() {}

    // Begins the tutorial whose steps are in the queue.
    void Start();
    // Records the completion, then raises Completed.
    virtual void OnCompleted();

protected:
    virtual void OnStarted() {}
    void CompleteSteps();

private:
    void OnStepCompleted(TutorialStep* step);

    TutorialRunnerConfig _config;
    TutorialDataManager* _tutorialData;
    AnalyticsHelper _analyticsHelper;
    Engine::ScopedSubscription _stepCompleted;
};

}  // namespace Geartide::Tutorials
