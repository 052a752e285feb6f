/*
 * Unlocks a feature when one given tutorial is completed. The constructor takes the state already
 * saved and subscribes to Completed only if the tutorial is still open; OnCompleted then waits for
 * the matching id.
 */
#include "Scripts/Triggers/TutorialCompletedTrigger.h"

#include <stdexcept>
#include <string>

#include "Scripts/Services/DataService.h"
#include "Scripts/Triggers/FeatureTriggerSources.h"
#include "Scripts/Tutorials/Data/TutorialDataManager.h"

namespace Geartide::Triggers {

using Tutorials::TutorialId;

TutorialId TutorialCompletedTrigger::ParseTutorialId(const std::string& name) {
    // Tries each integer from None to ShopReward, so a member placed after ShopReward is not found
    // unless the bound moves. "Skills" gives TutorialId::Skills, while "skills" throws.
    for (int32_t value = static_cast<int32_t>(TutorialId::None); value <= static_cast<int32_t>(TutorialId::ShopReward);
         ++value) {
        const auto id = static_cast<TutorialId>(value);
        if (name == Tutorials::NameOf(id)) return id;
    }
    throw std::invalid_argument("Requested value '" + name + "' was not found.");
}

// The base is built first and takes over params, so Param1 is read back through TriggerParams()
// and not from the moved argument.
TutorialCompletedTrigger::TutorialCompletedTrigger(TriggerEventParams params)
    : BaseFeatureTrigger(std::move(params)),
      _tutorialId(ParseTutorialId(TriggerParams().Param1)),
      _dataService(&FeatureTriggerSources::Data("TutorialCompletedTrigger")) {
    Tutorials::TutorialDataManager* tutorials = _dataService->Tutorial();
    SetIsFeatureUnlocked(tutorials->IsTutorialStepCompleted(_tutorialId));
    if (!IsFeatureUnlocked()) _completed = tutorials->Completed.Subscribe([this](TutorialId id) { OnCompleted(id); });
}

void TutorialCompletedTrigger::OnCompleted(TutorialId id) {
    if (id != _tutorialId) return;
    // The event is raised again if the same tutorial is completed twice; ending the watch first
    // keeps that from coming back here.
    Unsubscribe();
    SetIsFeatureUnlocked(true);
}

}  // namespace Geartide::Triggers
