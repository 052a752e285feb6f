/*
 * Add either runs the action at once or gives the service a new object that listens to its
 * Complete event. TutorialRunnerWithDependency::Prepare uses this to put off its own Subscribe
 * until the tutorial it depends on is done.
 */
#include "Scripts/Tutorials/TutorialDependency.h"

#include <stdexcept>

#include "Scripts/Services/Services.h"
#include "Scripts/Tutorials/TutorialService.h"
#include "Scripts/Tutorials/TutorialRunnerWithDependency.h"

namespace Geartide::Tutorials {

void TutorialRunnerWithDependency::Prepare() {
    TutorialDependency::Add(_tutorialIdDependency, [this] { Subscribe(); });
}

void TutorialDependency::Add(TutorialId id, std::function<void()> action) {
    auto* service = Tools::Services::Get<TutorialService>();
    if (!service) throw std::logic_error("A tutorial waits for another before the tutorial service is registered.");
    if (service->IsStepCompleted(id)) {
        action();
        return;
    }
    service->KeepDependency(std::make_unique<TutorialDependency>(id, std::move(action), service));
}

TutorialDependency::TutorialDependency(TutorialId id, std::function<void()> action, TutorialService* tutorialService)
    : _id(id), _action(std::move(action)), _tutorialService(tutorialService) {
    _subscription = _tutorialService->Complete.Subscribe([this](TutorialId completed) { OnComplete(completed); });
}

void TutorialDependency::OnComplete(TutorialId completedId) {
    if (completedId != _id) return;
    // The subscription and the stored action are both given up before the call, so a completion
    // raised from inside the action finds nothing left to run.
    _subscription.Reset();
    auto action = std::move(_action);
    _action = nullptr;
    if (action) action();
}

}  // namespace Geartide::Tutorials
