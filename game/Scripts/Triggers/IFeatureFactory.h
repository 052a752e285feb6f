#pragma once

#include <memory>

#include "Scripts/Triggers/BaseFeatureTrigger.h"
#include "Scripts/Triggers/TriggerEventParams.h"

namespace Geartide::Triggers {

// Makes the unlock condition that a config entry describes.
class IFeatureFactory {
public:
    virtual ~IFeatureFactory() = default;
    // A new trigger for the params' event type; nothing for an event type it does not know.
    virtual std::unique_ptr<BaseFeatureTrigger> GetTrigger(const TriggerEventParams& triggerParams) = 0;
};

}  // namespace Geartide::Triggers
