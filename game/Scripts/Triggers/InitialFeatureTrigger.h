#pragma once

#include "Scripts/Triggers/BaseFeatureTrigger.h"

namespace Geartide::Triggers {

// "Initial": met from the start; it never raises.
class InitialFeatureTrigger : public BaseFeatureTrigger {
public:
    explicit InitialFeatureTrigger(TriggerEventParams params) : BaseFeatureTrigger(std::move(params)) {}
    bool IsFeatureUnlocked() const override { return true; }
};

}  // namespace Geartide::Triggers
