#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Services/Services.h"

namespace Geartide::Triggers {

// The features that unlock during play, as the service that owns their conditions answers them.
class IFeatureUnlocks {
public:
    virtual ~IFeatureUnlocks() = default;
    // Configured, unlocked and its content received.
    virtual bool IsFeatureReady(const std::string& featureName) = 0;
    // Raised with a feature's name when it becomes unlocked.
    virtual Engine::Event<const std::string&>& FeatureUnlocked() = 0;

    // The registered service's answer; without one, no feature is ready.
    static bool IsReady(const std::string& featureName) {
        auto* features = Tools::Services::FindService<IFeatureUnlocks>();
        return features && features->IsFeatureReady(featureName);
    }
};

}  // namespace Geartide::Triggers
