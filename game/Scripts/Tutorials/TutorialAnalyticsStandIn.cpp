/*
 * Passes each reported step on to the data manager's step index and ignores the index returned;
 * without a manager nothing happens.
 */
#include "Scripts/Tutorials/TutorialAnalyticsStandIn.h"

#include "Scripts/Tutorials/Data/TutorialDataManager.h"

namespace Geartide::Tutorials {

void TutorialAnalyticsStandIn::AutoIncrementTutorialStep(const std::string& tutorial, const std::string& step) {
    if (!_data) return;
    int32_t index = 0;
    _data->TryIncrementAnalyticsStepIndex(tutorial, step, index);
}

}  // namespace Geartide::Tutorials
