#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Services/Services.h"

namespace Geartide::DailyChallenges {

// The daily challenges as their badge follows them. Without the service nothing is claimable and
// nothing changes.
class IDailyChallenges {
public:
    virtual ~IDailyChallenges() = default;
    // A finished task waits to be claimed, or every task is claimed and the main reward is not.
    virtual bool IsRewardEnable() const = 0;
    // The day's task set was drawn anew.
    virtual Engine::Event<>& Refresh() = 0;
    // A task reached its target.
    virtual Engine::Event<>& TaskCompleted() = 0;
    // A task's reward or the main reward was claimed.
    virtual Engine::Event<>& RewardClaimed() = 0;

    // The registered service; null without one.
    static IDailyChallenges* Find() { return Tools::Services::FindService<IDailyChallenges>(); }
};

}  // namespace Geartide::DailyChallenges
