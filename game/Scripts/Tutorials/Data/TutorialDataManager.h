#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Data/DataManagers/BaseDataManager.h"
#include "Scripts/Tutorials/Data/TutorialData.h"

namespace Geartide::Tutorials {

// Which tutorials are completed and which of their steps analytics has already been told of.
class TutorialDataManager : public Data::DataManagers::BaseDataManager<TutorialDataManager, TutorialData> {
public:
    // Raised with each completion, also of an id completed before.
    Engine::Event<TutorialId> Completed;

    bool IsTutorialStepCompleted(TutorialId id);
    // Adds the id (once), raises Completed and saves.
    void CompleteTutorialStep(TutorialId id);
    // The first time the runner `key` reports `step`: counts it, saves and answers true with its
    // number in `index` (1 for the first step ever reported). Later: false, index -1, nothing saved.
    bool TryIncrementAnalyticsStepIndex(const std::string& key, const std::string& step, int32_t& index);
};

}  // namespace Geartide::Tutorials
