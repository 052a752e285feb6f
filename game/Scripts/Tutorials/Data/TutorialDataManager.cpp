/*
 * Records completed tutorials and the steps reported to analytics in the tutorial data, and gives
 * tutorial ids their names. Both recording methods change the data first and then save it; a step
 * already reported returns early without a save.
 */
#include "Scripts/Tutorials/Data/TutorialDataManager.h"

#include <string>

namespace Geartide::Tutorials {

const char* NameOf(TutorialId id) {
    switch (id) {
        case TutorialId::None: return "None";
        case TutorialId::Part1: return "Part1";
        case TutorialId::PurchaseBox: return "PurchaseBox";
        case TutorialId::RecreationZone: return "RecreationZone";
        case TutorialId::Skills: return "Skills";
        case TutorialId::NoAds: return "NoAds";
        case TutorialId::NavigationTutorial: return "NavigationTutorial";
        case TutorialId::Premium: return "Premium";
        case TutorialId::Quests: return "Quests";
        case TutorialId::ShopReward: return "ShopReward";
    }
    // A value without a name is returned as its number. The text lives in a buffer for each
    // thread, so the pointer holds only until the next such call on that thread.
    static thread_local std::string number;
    number = std::to_string(static_cast<int32_t>(id));
    return number.c_str();
}

bool TutorialDataManager::IsTutorialStepCompleted(TutorialId id) { return Data().CompletedTutorialSteps.Contains(id); }

void TutorialDataManager::CompleteTutorialStep(TutorialId id) {
    // Added before the event so that handlers asking IsTutorialStepCompleted already get true.
    // Saving last also keeps what handlers change in this data.
    Data().CompletedTutorialSteps.Add(id);
    Completed.Raise(id);
    Save();
}

bool TutorialDataManager::TryIncrementAnalyticsStepIndex(const std::string& key, const std::string& step,
                                                         int32_t& index) {
    TutorialData& data = Data();
    TutorialRunnerStep steps;
    if (!data.AnalyticsSteps.TryGetValue(key, steps)) data.AnalyticsSteps.Add(key, steps);
    // The set being changed is a local copy, so a new step counts only once SetItem writes it back
    // below.
    if (!steps.AnalyticStepsSent.Add(step)) {
        index = -1;
        return false;
    }
    data.AnalyticsSteps.SetItem(key, std::move(steps));
    // With the counter at 4, a new step gets index 5; sending the same key and step again returns
    // false with index -1 and leaves the counter at 5.
    index = ++data.TutorialStepIndex;
    Save();
    return true;
}

}  // namespace Geartide::Tutorials
