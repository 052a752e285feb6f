#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Services/ITutorialService.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Tutorials/Data/TutorialId.h"
#include "Scripts/Tutorials/Data/TutorialsConfig.h"

namespace Geartide::Tutorials {

class ITutorialAnalytics;
class TutorialDataManager;
class TutorialDependency;
class TutorialRunner;

// Owns the tutorials: at its start it builds a runner per enabled entry of the tutorials config,
// in config order, links each waiting runner to the one before it and arms every runner whose
// tutorial is not completed. From a tutorial's start to its completion the game is in tutorial
// mode: the UI cameras take touches from the tutorial layer only, the back key does nothing and
// every data manager's save is held back, to be written when the tutorial completes (a quit in
// the middle loses them, so the tutorial runs again from its start at the next launch).
class TutorialService : public Tools::Service, public ITutorialService {
public:
    using RunnerFactory = std::function<std::unique_ptr<TutorialRunner>(const TutorialRunnerConfig&)>;

    TutorialService();
    ~TutorialService() override;

    Engine::Event<TutorialId> Started;
    Engine::Event<TutorialId> Complete;

    // All its work is done within the call.
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    bool IsRunning() const override { return _currentTutorialId.has_value(); }
    std::optional<TutorialId> CurrentTutorialId() const { return _currentTutorialId; }
    // True for None.
    bool IsStepCompleted(TutorialId id) const;

    void Highlight(const std::vector<Engine::Component*>& components) override;
    void Unhighlight(Engine::Component& component) override;

    const std::vector<std::unique_ptr<TutorialRunner>>& Runners() const { return _runners; }
    ITutorialAnalytics* Analytics() const { return _analyticsService; }
    TutorialDataManager* TutorialData() const { return _tutorialData; }

    // The runner of a type string, built from its entry; nothing for a type that has no runner.
    std::unique_ptr<TutorialRunner> GetRunner(const TutorialRunnerConfig& config) const;
    // Replaces the runner kinds (tests build runners of their own).
    void SetRunnerFactories(std::vector<std::pair<std::string, RunnerFactory>> factories);

    // Keeps a dependency until the service goes.
    void KeepDependency(std::unique_ptr<TutorialDependency> dependency);

private:
    void OnTutorialStarted(TutorialRunner& runner);
    void OnTutorialCompleted(TutorialRunner& runner);

    std::vector<std::unique_ptr<TutorialRunner>> _runners;
    TutorialDataManager* _tutorialData = nullptr;
    ITutorialAnalytics* _analyticsService = nullptr;
    // Until the analytics service is in the game.
    std::unique_ptr<ITutorialAnalytics> _analyticsStandIn;
    std::optional<TutorialId> _currentTutorialId;
    std::vector<std::pair<std::string, RunnerFactory>> _factories;
    std::vector<std::unique_ptr<TutorialDependency>> _dependencies;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Geartide::Tutorials
