/*
 * Builds the tutorial runners from the config and switches the game in and out of tutorial mode as
 * they start and complete. OnRegistered listens to the runners' static events, finds the data and
 * analytics, then builds, links and arms the runners, in that order. A runner's Started or
 * Completed event leads to OnTutorialStarted or OnTutorialCompleted, which change the shared state
 * (current tutorial, camera layer, back key, saving) and then raise the service's own event.
 * Without the config or the tutorial progress, no runner is built.
 */
#include "Scripts/Tutorials/TutorialService.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Data/DataManagers/DataManagerBase.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"
#include "Scripts/Tutorials/ITutorialAnalytics.h"
#include "Scripts/Tutorials/Boxes/PurchaseBoxTutorialRunner.h"
#include "Scripts/Tutorials/Navigation/NavigationTutorialRunner.h"
#include "Scripts/Tutorials/Offers/OfferPopupTutorialRunners.h"
#include "Scripts/Tutorials/Opening/Part1TutorialRunner.h"
#include "Scripts/Tutorials/Quests/QuestsTutorialRunner.h"
#include "Scripts/Tutorials/Recreation/RecreationZoneTutorialRunner.h"
#include "Scripts/Tutorials/Shop/ShopRewardTutorialRunner.h"
#include "Scripts/Tutorials/Skills/SkillsTutorialRunner.h"
#include "Scripts/Tutorials/TutorialAnalyticsStandIn.h"
#include "Scripts/Tutorials/TutorialDependency.h"
#include "Scripts/Tutorials/TutorialHighLight.h"
#include "Scripts/Tutorials/TutorialRunner.h"
#include "Scripts/Tutorials/TutorialRunnerWithDependency.h"
#include "Scripts/UI/UIFlow/BackManager.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFlyFx.h"

namespace Geartide::Tutorials {

namespace {

// Pairs a type string with a factory for T. The lambda holds the service by reference and asks for
// its data and analytics only when called: both are still null while the constructor fills the
// list.
template <class T>
std::pair<std::string, TutorialService::RunnerFactory> Kind(const char* type, TutorialService& service) {
    return {type, [&service](const TutorialRunnerConfig& config) -> std::unique_ptr<TutorialRunner> {
                return std::make_unique<T>(config, service.TutorialData(), service.Analytics());
            }};
}

}  // namespace

TutorialService::TutorialService() {
    _factories = {
        Kind<Part1TutorialRunner>("Part1", *this),
        Kind<PurchaseBoxTutorialRunner>("PurchaseBoxTutorial", *this),
        Kind<RecreationZoneTutorialRunner>("RecreationZoneTutorial", *this),
        Kind<SkillsTutorialRunner>("SkillsTutorial", *this),
        Kind<QuestsTutorialRunner>("QuestsTutorial", *this),
        Kind<ShopRewardTutorialRunner>("ShopTutorial", *this),
        Kind<NavigationTutorialRunner>("NavigationTutorial", *this),
        Kind<NoAdsTutorialRunner>("NoAdsTutorial", *this),
        Kind<PremiumTutorialRunner>("PremiumTutorial", *this),
    };
}

// Defined here because the unique_ptr members need the complete runner, dependency and analytics
// types, which the header only declares.
TutorialService::~TutorialService() = default;

Engine::Task<void> TutorialService::OnRegistered(Brannock::Progresses&) {
    // Subscribed before any runner is armed, so a runner that starts within its own Prepare is
    // heard too.
    _subscriptions.emplace_back(TutorialRunner::Started.Subscribe([this](TutorialRunner* r) { OnTutorialStarted(*r); }));
    _subscriptions.emplace_back(
        TutorialRunner::Completed.Subscribe([this](TutorialRunner* r) { OnTutorialCompleted(*r); }));
    // The flying currency follows tutorial mode onto the tutorial layer and back.
    _subscriptions.emplace_back(Started.Subscribe([this](TutorialId) { Vfx::CurrencyFlyFx::OnTutorialStarted(IsRunning()); }));
    _subscriptions.emplace_back(
        Complete.Subscribe([this](TutorialId) { Vfx::CurrencyFlyFx::OnTutorialCompleted(IsRunning()); }));

    auto* configs = Tools::Services::Get<ConfigsService>();
    std::shared_ptr<TutorialsConfig> config = configs ? configs->Get<TutorialsConfig>() : nullptr;
    _analyticsService = Tools::Services::FindService<ITutorialAnalytics>();
    if (auto* data = Tools::Services::Get<DataService>()) _tutorialData = data->Tutorial();
    if (!_analyticsService) {
        _analyticsStandIn = std::make_unique<TutorialAnalyticsStandIn>(_tutorialData);
        _analyticsService = _analyticsStandIn.get();
    }
    if (!config) {
        Engine::Debug::LogError("The tutorials config is not loaded: no tutorial runs.");
        co_return;
    }
    if (!_tutorialData) {
        Engine::Debug::LogError("The tutorial progress is not there: no tutorial runs.");
        co_return;
    }

    for (const TutorialRunnerConfig& entry : config->RunnerConfigs()) {
        if (!entry.IsEnabled()) continue;
        auto runner = GetRunner(entry);
        if (!runner) {
            Engine::Debug::LogError("Tutorial runner for RunnerType [" + entry.RunnerType() + "] not found!");
            continue;
        }
        _runners.push_back(std::move(runner));
    }
    // The link goes by place among the runners that were built, not among the config entries. With
    // A enabled, B disabled and C enabled, _runners holds A and C, so a waiting C depends on A.
    // The runner before may be of any kind; a waiting runner in first place gets None, which
    // counts as completed.
    for (std::size_t i = 0; i < _runners.size(); ++i) {
        if (auto* waiting = dynamic_cast<TutorialRunnerWithDependency*>(_runners[i].get()))
            waiting->SetTutorialIdDependency(i == 0 ? TutorialId::None : _runners[i - 1]->Id());
    }
    // A loop of its own, since Prepare relies on the link set above. Runners of completed
    // tutorials stay in _runners unarmed and still count when OnTutorialCompleted checks them all.
    for (const auto& runner : _runners)
        if (!IsStepCompleted(runner->Id())) runner->Prepare();
}

bool TutorialService::IsStepCompleted(TutorialId id) const {
    if (id == TutorialId::None) return true;
    // Without the tutorial data, any id but None reads as not completed.
    return _tutorialData && _tutorialData->IsTutorialStepCompleted(id);
}

void TutorialService::Highlight(const std::vector<Engine::Component*>& components) {
    TutorialHighLight::Highlight(components);
}

void TutorialService::Unhighlight(Engine::Component& component) { TutorialHighLight::Unhighlight(component); }

// The type must match exactly, and the first matching pair wins.
std::unique_ptr<TutorialRunner> TutorialService::GetRunner(const TutorialRunnerConfig& config) const {
    for (const auto& [type, factory] : _factories)
        if (type == config.RunnerType()) return factory(config);
    return nullptr;
}

// Affects later GetRunner calls only, so it has to come before OnRegistered to change the runners
// that the service builds.
void TutorialService::SetRunnerFactories(std::vector<std::pair<std::string, RunnerFactory>> factories) {
    _factories = std::move(factories);
}

void TutorialService::KeepDependency(std::unique_ptr<TutorialDependency> dependency) {
    _dependencies.push_back(std::move(dependency));
}

void TutorialService::OnTutorialStarted(TutorialRunner& runner) {
    // A plain line: a tutorial starting is the normal road of a new game, not a problem.
    Engine::Debug::Log(std::string("Tutorial started [") + NameOf(runner.Id()) + "]");
    // Set before Started is raised, as its listeners ask IsRunning() and must get true.
    _currentTutorialId = runner.Id();
    TutorialHighLight::SetTutorialCameraLayer();
    BackManager::SetActiveInput(false);
    Data::DataManagers::DataManagerBase::SetRestrictSave(true);
    Started.Raise(runner.Id());
}

void TutorialService::OnTutorialCompleted(TutorialRunner& runner) {
    Engine::Debug::Log(std::string("Tutorial completed [") + NameOf(runner.Id()) + "]");
    // TutorialRunner::OnCompleted records the completion before it raises the event, so the
    // tutorial that has just ended is counted here. Disabled entries have no runner and do not
    // hold this back.
    const bool allCompleted = std::all_of(_runners.begin(), _runners.end(),
                                          [this](const auto& each) { return IsStepCompleted(each->Id()); });
    if (allCompleted && _analyticsService) _analyticsService->HardTutorialCompleted();
    // Tutorial mode is undone in full before Complete is raised: its listeners see IsRunning()
    // false and saving allowed again.
    _currentTutorialId.reset();
    TutorialHighLight::ResetCameraLayer();
    TutorialHighLight::Unhighlight();
    BackManager::SetActiveInput(true);
    Data::DataManagers::DataManagerBase::SetRestrictSave(false);
    Complete.Raise(runner.Id());
}

}  // namespace Geartide::Tutorials
