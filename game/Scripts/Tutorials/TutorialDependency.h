#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Event.h"
#include "Scripts/Tutorials/Data/TutorialId.h"

namespace Geartide::Tutorials {

class TutorialService;

// Runs an action once a tutorial is completed: at once when it already is, else on the tutorial
// service's Complete with that id (other ids are ignored), once. The service keeps it.
class TutorialDependency {
public:
    static void Add(TutorialId id, std::function<void()> action);

    TutorialDependency(TutorialId id, std::function<void()> action, TutorialService* tutorialService);
    TutorialDependency(const TutorialDependency&) = delete;
    TutorialDependency& operator=(const TutorialDependency&) = delete;

private:
    void OnComplete(TutorialId completedId);

    TutorialId _id;
    std::function<void()> _action;
    TutorialService* _tutorialService;
    Engine::ScopedSubscription _subscription;
};

}  // namespace Geartide::Tutorials
