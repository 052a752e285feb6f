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
    // False while the feature is unlocked but still waiting to be shown to the player (a feature
    // with a preview).
    virtual bool IsFeatureReceived(const std::string& featureName) = 0;
    // Raised with a feature's name when it becomes unlocked.
    virtual Engine::Event<const std::string&>& FeatureUnlocked() = 0;
    // Raised with a feature's name when an unlocked feature has been shown, which makes it ready.
    virtual Engine::Event<const std::string&>& FeatureReceived() = 0;

    // The registered service; null without one.
    static IFeatureUnlocks* Find() { return Tools::Services::FindService<IFeatureUnlocks>(); }
    // The registered service's answer; without one, no feature is ready.
    static bool IsReady(const std::string& featureName) {
        auto* features = Find();
        return features && features->IsFeatureReady(featureName);
    }
    // Without a service no feature waits for its preview.
    static bool IsReceived(const std::string& featureName) {
        auto* features = Find();
        return !features || features->IsFeatureReceived(featureName);
    }
};

}  // namespace Geartide::Triggers
