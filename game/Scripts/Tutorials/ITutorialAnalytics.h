#pragma once

#include <string>

namespace Geartide::Tutorials {

// What the tutorials tell analytics: each completed step of a runner, and that every tutorial is
// done. The analytics service answers it once it is in the game; until then the tutorial service
// uses TutorialAnalyticsStandIn.
class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;
    // Numbers the step the first time this runner reports it (the saved step counter) and reports it.
    virtual void AutoIncrementTutorialStep(const std::string& tutorial, const std::string& step) = 0;
    // A hook that reports nothing.
    virtual void HardTutorialCompleted() = 0;
};

}  // namespace Geartide::Tutorials
