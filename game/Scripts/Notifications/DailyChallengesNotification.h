#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Notifications/BaseItemNotification.h"
#include "Scripts/Notifications/FeatureUnlockListener.h"
#include "Scripts/Triggers/FeatureNames.h"

namespace Geartide::Notifications {

// 1 while a daily-challenge reward can be claimed and the feature is ready, else 0. Made ready
// (recalculated and subscribed) by its constructor.
class DailyChallengesNotification final : public BaseItemNotification {
public:
    static constexpr const char* FeatureName = Triggers::FeatureNames::DailyChallenge;

    DailyChallengesNotification();

protected:
    void Subscribe() override;
    void Recalculate() override;

private:
    FeatureUnlockListener _unlock;
    Engine::ScopedSubscription _refresh;
    Engine::ScopedSubscription _taskCompleted;
    Engine::ScopedSubscription _rewardClaimed;
};

}  // namespace Geartide::Notifications
