#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Triggers/BaseFeatureTrigger.h"
#include "Scripts/Tutorials/Data/TutorialId.h"

namespace Geartide {
class DataService;
}

namespace Geartide::Triggers {

// "TutorialCompleted": the tutorial named by Param1 (a TutorialId member) is completed.
class TutorialCompletedTrigger : public BaseFeatureTrigger {
public:
    // A Param1 that names no tutorial is a std::invalid_argument.
    explicit TutorialCompletedTrigger(TriggerEventParams params);
    void Unsubscribe() override { _completed.Reset(); }

    // The member of the name, exactly as written.
    static Tutorials::TutorialId ParseTutorialId(const std::string& name);

private:
    void OnCompleted(Tutorials::TutorialId id);

    Tutorials::TutorialId _tutorialId;
    DataService* _dataService;
    Engine::ScopedSubscription _completed;
};

}  // namespace Geartide::Triggers
