#pragma once

#include <string>

namespace Geartide::Triggers {

// Whether a feature is there for the player yet, as the service that owns the features answers
// it: configured, unlocked and its content received. Callers that find none treat every feature
// as not ready.
class IFeatureGate {
public:
    virtual ~IFeatureGate() = default;
    virtual bool IsFeatureReady(const std::string& featureName) = 0;
};

}  // namespace Geartide::Triggers
