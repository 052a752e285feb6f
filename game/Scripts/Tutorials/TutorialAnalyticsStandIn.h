#pragma once

#include "Scripts/Tutorials/ITutorialAnalytics.h"

namespace Geartide::Tutorials {

class TutorialDataManager;

// Stands in for the analytics service until it is in the game: it numbers and records each step
// in the saved progress, as the service does, and sends nothing.
class TutorialAnalyticsStandIn final : public ITutorialAnalytics {
public:
    explicit TutorialAnalyticsStandIn(TutorialDataManager* data) : _data(data) {}

    void AutoIncrementTutorialStep(const std::string& tutorial, const std::string& step) override;
    void HardTutorialCompleted() override {}

private:
    TutorialDataManager* _data;
};

}  // namespace Geartide::Tutorials
