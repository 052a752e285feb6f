#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Triggers/FeaturesUnlockDataManager.h"
#include "Scripts/Triggers/IFeatureFactory.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/Triggers/ISkinUnlocks.h"
#include "Scripts/Triggers/RateUsDataManager.h"
#include "Scripts/Triggers/RemoteViewsTriggersManager.h"

namespace Geartide {
class SkinTriggerDataManager;
}

namespace Geartide::Triggers {

class TriggersConfig;

// The feature gate: whether a named feature is configured, unlocked and shown, and the events of
// its unlock. Runs the conditions of the features, the rating prompt, the remote views and the
// skins from the triggers config, all with one trigger factory. Starts after the configs and data
// services (the config must be in the configs service's start set) and before the skin service.
class TriggersService : public Tools::Service, public IFeatureUnlocks, public ISkinUnlocks {
public:
    // Makes the trigger kind that an entry's event type names.
    class FeatureFactory : public IFeatureFactory {
    public:
        std::unique_ptr<BaseFeatureTrigger> GetTrigger(const TriggerEventParams& triggerParams) override;
    };

    TriggersService();
    ~TriggersService() override;

    Engine::Event<const std::string&> FeatureUnlockedEvent;
    Engine::Event<const std::string&> FeatureReceivedEvent;
    Engine::Event<const std::string&> SkinUnlockedEvent;

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;
    void OnUnregistered() override;

    // IFeatureUnlocks
    bool IsFeatureReady(const std::string& featureName) override;
    bool IsFeatureReceived(const std::string& featureName) override;
    Engine::Event<const std::string&>& FeatureUnlocked() override { return FeatureUnlockedEvent; }
    Engine::Event<const std::string&>& FeatureReceived() override { return FeatureReceivedEvent; }
    // ISkinUnlocks
    Engine::Event<const std::string&>& SkinUnlocked() override { return SkinUnlockedEvent; }
    bool IsSkinUnlocked(const std::string& skin) override;

    bool IsFeatureUnlocked(const std::string& featureName);
    bool IsFeatureAvailable(const std::string& featureName);

    // As if the feature's conditions were met: recorded once its remote views are there.
    void UnlockFeature(const std::string& featureName);
    void ReceiveFeature(const std::string& featureName);
    void UnlockAll();
    void UnlockAfterCloudSave(const std::string& featureName);

    FeaturesUnlockDataManager& Features() { return *_featuresDataManager; }
    RateUsDataManager& RateUs() { return *_rateUsDataManager; }
    RemoteViewsTriggersManager& RemoteViews() { return *_remoteViewsTriggersManager; }

private:
    std::unique_ptr<FeaturesUnlockDataManager> _featuresDataManager;
    std::unique_ptr<RateUsDataManager> _rateUsDataManager;
    std::unique_ptr<RemoteViewsTriggersManager> _remoteViewsTriggersManager;
    std::unique_ptr<SkinTriggerDataManager> _skinTriggerDataManager;
    std::unique_ptr<IFeatureFactory> _featureFactory;
    std::shared_ptr<TriggersConfig> _triggersConfig;
    Engine::ScopedSubscription _skinUnlocked;
    Engine::ScopedSubscription _featureUnlocked;
    Engine::ScopedSubscription _featureReceived;
};

// The service, the config and the enumerations by name. Idempotent.
void RegisterTriggersServiceTypes();

}  // namespace Geartide::Triggers
