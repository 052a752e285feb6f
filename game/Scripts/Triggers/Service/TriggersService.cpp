/*
 * Builds the trigger objects that config entries name and starts the four managers that use them,
 * then passes the skin and feature managers' events on as its own. OnRegistered is the start: it
 * needs the configs service with the triggers config loaded, makes the factory, and initializes
 * the managers before forwarding their events. The feature and skin queries afterwards are handed
 * straight to the manager concerned. OnUnregistered stops the forwarding and drops the factory,
 * while the managers live on until the destructor.
 */
#include "Scripts/Triggers/Service/TriggersService.h"

#include <stdexcept>

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinTriggerDataManager.h"
#include "Scripts/Triggers/InitialFeatureTrigger.h"
#include "Scripts/Triggers/MarkerCountTrigger.h"
#include "Scripts/Triggers/MarkerPurchasedTrigger.h"
#include "Scripts/Triggers/PlayerLevelTrigger.h"
#include "Scripts/Triggers/PurchaseWithCurrency.h"
#include "Scripts/Triggers/PurchasedTrigger.h"
#include "Scripts/Triggers/SessionTrigger.h"
#include "Scripts/Triggers/TriggerTypes.h"
#include "Scripts/Triggers/TriggersConfig.h"
#include "Scripts/Triggers/TutorialCompletedTrigger.h"
#include "Scripts/Triggers/VisitorsServedTrigger.h"

namespace Geartide::Triggers {

// Matches the event type exactly, including case. Each trigger gets its own copy of the params,
// and some judge their state while being constructed, so the data they read must be available by
// now.
std::unique_ptr<BaseFeatureTrigger> TriggersService::FeatureFactory::GetTrigger(const TriggerEventParams& params) {
    const std::string& type = params.EventType;
    if (type == "Initial") return std::make_unique<InitialFeatureTrigger>(params);
    if (type == "PlayerLevel") return std::make_unique<PlayerLevelTrigger>(params);
    if (type == "MarkersCount") return std::make_unique<MarkerCountTrigger>(params);
    if (type == "VisitorsServed") return std::make_unique<VisitorsServedTrigger>(params);
    if (type == "MarkerPurchased") return std::make_unique<MarkerPurchasedTrigger>(params);
    if (type == "TutorialCompleted") return std::make_unique<TutorialCompletedTrigger>(params);
    if (type == "Purchased") return std::make_unique<PurchasedTrigger>(params);
    // This constructor throws when Param2 names no session type, and nothing here or in
    // TriggerLists::Build catches it, so such an entry makes the Init that is building it fail.
    if (type == "SessionTrigger") return std::make_unique<SessionTrigger>(params);
    if (type == "PurchaseWithCurrency") return std::make_unique<PurchaseWithCurrency>(params);
    // Null means an unknown type; TriggerLists::Build logs it and goes on without that trigger.
    return nullptr;
}

TriggersService::TriggersService()
    : _featuresDataManager(std::make_unique<FeaturesUnlockDataManager>()),
      _rateUsDataManager(std::make_unique<RateUsDataManager>()),
      _remoteViewsTriggersManager(std::make_unique<RemoteViewsTriggersManager>()) {}

// The managers' triggers go before the factory and the config they were built from.
TriggersService::~TriggersService() {
    // Members are destroyed in reverse order of declaration, which would release the config and
    // the factory ahead of the managers; the explicit resets turn that round.
    _featuresDataManager.reset();
    _rateUsDataManager.reset();
    _remoteViewsTriggersManager.reset();
    _skinTriggerDataManager.reset();
}

Engine::Task<void> TriggersService::OnRegistered(Brannock::Progresses&) {
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) throw std::runtime_error("[TriggersService] The configs service is not registered.");
    // Made here and not in the constructor because it needs the configs service, so it is null
    // until the service is registered.
    _skinTriggerDataManager = std::make_unique<SkinTriggerDataManager>(configs);
    _featureFactory = std::make_unique<FeatureFactory>();
    // The shared pointer is kept as a member because the rating and remote view managers store
    // only a raw pointer to the config.
    _triggersConfig = configs->Get<TriggersConfig>();
    if (!_triggersConfig)
        throw std::runtime_error("[TriggersService] The triggers config is not loaded: it belongs in the configs service's start-up set.");

    _remoteViewsTriggersManager->Init(*_featureFactory, *_triggersConfig);
    _rateUsDataManager->Init(*_featureFactory, *_triggersConfig);
    // Started without being awaited, so registration can finish before the skins are ready.
    _skinTriggerDataManager->Init(_featureFactory.get()).Forget();
    _skinUnlocked = _skinTriggerDataManager->SkinUnlocked.Subscribe([this](const std::string& id) { SkinUnlockedEvent.Raise(id); });
    // The two subscriptions below follow this wait, so events the features manager raises during
    // its Init are not passed on.
    co_await _featuresDataManager->Init(*_featureFactory, *_triggersConfig);
    _featureUnlocked = _featuresDataManager->FeatureUnlocked.Subscribe(
        [this](const std::string& name) { FeatureUnlockedEvent.Raise(name); });
    _featureReceived = _featuresDataManager->FeatureReceived.Subscribe(
        [this](const std::string& name) { FeatureReceivedEvent.Raise(name); });
}

// Ends only the forwarding and the factory. A later OnRegistered makes a new factory and a new
// skin manager, and runs Init again on the other three.
void TriggersService::OnUnregistered() {
    _skinUnlocked.Reset();
    _featureUnlocked.Reset();
    _featureReceived.Reset();
    // The triggers were built at the start; nothing builds more until the next one.
    _featureFactory.reset();
}

bool TriggersService::IsFeatureReady(const std::string& featureName) { return _featuresDataManager->IsFeatureReady(featureName); }

bool TriggersService::IsFeatureReceived(const std::string& featureName) {
    return _featuresDataManager->IsFeatureReceived(featureName);
}

bool TriggersService::IsFeatureUnlocked(const std::string& featureName) {
    return _featuresDataManager->IsFeatureUnlocked(featureName);
}

bool TriggersService::IsFeatureAvailable(const std::string& featureName) {
    return _featuresDataManager->IsFeatureAvailable(featureName);
}

// Can be asked before registration, when there is no skin manager yet; the answer is then false.
bool TriggersService::IsSkinUnlocked(const std::string& skin) {
    return _skinTriggerDataManager && _skinTriggerDataManager->IsSkinUnlocked(skin);
}

void TriggersService::UnlockFeature(const std::string& featureName) { _featuresDataManager->OnFeatureUnlocked(featureName); }

void TriggersService::ReceiveFeature(const std::string& featureName) { _featuresDataManager->ReceiveFeature(featureName); }

// Reaches the features manager alone; the rating prompt, the remote views and the skins are not
// touched by this call.
void TriggersService::UnlockAll() { _featuresDataManager->UnlockAllTriggers(); }

void TriggersService::UnlockAfterCloudSave(const std::string& featureName) {
    _featuresDataManager->UnlockAfterCloudSave(featureName);
}

void RegisterTriggersServiceTypes() {
    Tools::RegisterServiceTypes();
    // Runs on every call, ahead of the check below, so it has to tolerate repeats.
    RegisterTriggerTypes();
    // One check on the service stands for both registrations below, as they are made together.
    if (Engine::TypeRegistry::IsRegistered(typeid(TriggersService))) return;
    Engine::TypeRegistry::Register<Tools::Service, TriggersService>("TriggersService", "Geartide.Triggers.TriggersService");
    Engine::TypeRegistry::Register<Configs::LoadableConfig, TriggersConfig>("TriggersConfig", "Geartide.Triggers.TriggersConfig");
}

}  // namespace Geartide::Triggers
