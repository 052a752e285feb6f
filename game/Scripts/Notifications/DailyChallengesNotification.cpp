/*
 * Reduces the daily challenges to an amount of 0 or 1, recomputed in full on each event instead of
 * adjusted, so repeated or reordered events can't make it drift.
 */
#include "Scripts/Notifications/DailyChallengesNotification.h"

#include "Scripts/Configs/DailyChallenges/IDailyChallenges.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"

namespace Geartide::Notifications {

DailyChallengesNotification::DailyChallengesNotification() {
    Recalculate();
    Subscribe();
}

void DailyChallengesNotification::Subscribe() {
    // Comes before the early return, so the unlock is followed even when no challenges object is
    // found.
    _unlock.Listen(FeatureName, [this] { Recalculate(); });
    auto* challenges = DailyChallenges::IDailyChallenges::Find();
    if (!challenges) return;
    _refresh = challenges->Refresh().Subscribe([this] { Recalculate(); });
    _taskCompleted = challenges->TaskCompleted().Subscribe([this] { Recalculate(); });
    _rewardClaimed = challenges->RewardClaimed().Subscribe([this] { Recalculate(); });
}

void DailyChallengesNotification::Recalculate() {
    if (!Triggers::IFeatureUnlocks::IsReady(FeatureName)) {
        SetAmount(0);
        return;
    }
    // Looked up anew each time; without it the amount is 0.
    const auto* challenges = DailyChallenges::IDailyChallenges::Find();
    SetAmount(challenges && challenges->IsRewardEnable() ? 1 : 0);
}

}  // namespace Geartide::Notifications
