/*
 * Builds both badge counters synchronously on registration, without using the progress argument;
 * registering again would replace them with new ones.
 */
#include "Scripts/Notifications/NotificationsService.h"

namespace Geartide::Notifications {

Engine::Task<void> NotificationsService::OnRegistered(Brannock::Progresses& progresses) {
    (void)progresses;
    _dailyChallenges = std::make_unique<DailyChallengesNotification>();
    _skills = std::make_unique<SkillNotification>();
    return Engine::Task<void>::CompletedTask();
}

}  // namespace Geartide::Notifications
