#pragma once

#include <memory>

#include "Scripts/Notifications/DailyChallengesNotification.h"
#include "Scripts/Notifications/SkillNotification.h"
#include "Scripts/Services/Service.h"

namespace Geartide::Notifications {

// Owns the game's two badge counters, made when the service starts: the daily challenges' first,
// then the skills'. It is listed after the services the counters read (configs, data, the feature
// gate, the daily challenges).
class NotificationsService : public Tools::Service {
public:
    // Completes at once; the skills counter finishes its own set-up later.
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    // Null before the start step.
    DailyChallengesNotification* DailyChallenges() const { return _dailyChallenges.get(); }
    SkillNotification* Skills() const { return _skills.get(); }

private:
    std::unique_ptr<DailyChallengesNotification> _dailyChallenges;
    std::unique_ptr<SkillNotification> _skills;
};

}  // namespace Geartide::Notifications
