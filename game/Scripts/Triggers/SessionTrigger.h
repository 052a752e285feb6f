#pragma once

#include "Scripts/Triggers/BaseFeatureTrigger.h"
#include "Scripts/Triggers/SessionTriggerType.h"

namespace Geartide::Triggers {

// Marks that an unlock waits for a later launch or a later day; never met by itself. Its kind is
// the SessionTriggerType member named by Param2.
class SessionTrigger : public BaseFeatureTrigger {
public:
    // A Param2 that names no member throws std::invalid_argument.
    explicit SessionTrigger(TriggerEventParams triggerParams);

    SessionTriggerType TriggerType() const { return _triggerType; }

private:
    SessionTriggerType _triggerType;
};

}  // namespace Geartide::Triggers
