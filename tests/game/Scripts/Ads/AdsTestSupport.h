/*
 * Builds a running ads service for one test out of stub services and a configurable mediation SDK.
 * The constructor of AdsRun sets the SDK up, serves the delays as an AdsConfig and registers the
 * stubs before the ads service starts, so that its start finds them in place. A test then moves
 * time through the host, changes what the stubs answer, and reads the outcome from the service,
 * its interstitials controller and the SDK. The SDK is one instance reached through a static
 * accessor, so a new AdsRun configures it afresh.
 */
#pragma once

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "AdMediation/AdMediation.h"
#include "Engine/Core/Event.h"
#include "Scripts/Ads/Service/AdsService.h"
#include "Scripts/Ads/Service/IntersController.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopState.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "Scripts/Services/ITutorialService.h"
#include "support/ConfigsTestSupport.h"
#include "support/ShippedServicesHost.h"
#include "support/TempFolder.h"

namespace AdsTests {

using Geartide::Ads::AdsService;
using Sdk::AdMediation;

class StubService : public Geartide::Tools::Service {
public:
    // The co_return makes the empty body a coroutine, so the stubs' start waits on nothing.
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
};

// The feature gate with the features the test unlocks.
class Features final : public StubService, public Geartide::Triggers::IFeatureUnlocks {
public:
    bool IsFeatureReady(const std::string& name) override { return ready.contains(name); }
    // Received is true for whatever name is asked, which leaves the ready set as the one thing a
    // test has to control.
    bool IsFeatureReceived(const std::string&) override { return true; }
    Engine::Event<const std::string&>& FeatureUnlocked() override { return unlocked; }
    Engine::Event<const std::string&>& FeatureReceived() override { return received; }
    // The name goes into the set before the event is raised, so a listener that asks
    // IsFeatureReady from its handler already gets true. Changing ready directly alters the answer
    // without telling anyone.
    void Unlock(const std::string& name) {
        ready.insert(name);
        unlocked.Raise(name);
    }
    std::set<std::string> ready;
    Engine::Event<const std::string&> unlocked, received;
};

// The saved shop flags.
class ShopState final : public StubService, public Geartide::Shop::IShopState {
public:
    bool IsNoAdsPurchased() const override { return noAds; }
    bool IsPremiumPurchased() const override { return false; }
    Engine::Event<>& NoAdsPurchased() override { return noAdsPurchased; }
    Engine::Event<>& PremiumPurchased() override { return premiumPurchased; }
    // Buys during a run: the flag changes first, so a listener that reads it back sees the
    // purchase. To start with no-ads already owned, set noAds before the service starts, as AdsRun
    // does.
    void BuyNoAds() {
        noAds = true;
        noAdsPurchased.Raise();
    }
    bool noAds = false;
    Engine::Event<> noAdsPurchased, premiumPurchased;
};

// Tutorial state is a plain flag with no event, so code under test can notice a change only by
// asking again.
class Tutorials final : public StubService, public Geartide::Tutorials::ITutorialService {
public:
    bool IsRunning() const override { return running; }
    void Highlight(const std::vector<Engine::Component*>&) override {}
    void Unhighlight(Engine::Component&) override {}
    bool running = false;
};

// Whole seconds, written into the AdsConfig fields by AdsRun. Tests name just the delays they care
// about and keep these defaults for the rest.
struct Delays {
    int afterInter = 60;
    int afterReward = 45;
    int afterSessionStart = 10;
};

// A host with the window holders and the element recycler, the SDK started (by default adverts
// load in 1 s and stay 5 s on screen), the feature gate, the shop flags and the tutorials as the test sets
// them, an AdsConfig with the given delays, and the ads service started on the given unit ids.
struct AdsRun {
    static constexpr const char* ConfigGuid = "ads-config";

    static AdMediation::Settings DefaultSdk() { return {.initializationDelay = 0, .loadDelay = 1, .showDuration = 5}; }

    explicit AdsRun(Delays delays = {}, bool noAdsBought = false, bool intersUnlocked = true,
                    AdMediation::Settings sdk = DefaultSdk())
        : folder("ads-service"), host(folder.DataOptions(), true, false, true) {
        AdMediation::Configure(sdk);
        Sdk().InitializeSdk();
        // With a zero initialisation delay these frames let the SDK come up before the ads service
        // is built on it.
        host.RunFrames(2);
        configs.Serve(ConfigGuid, "Geartide.Ads.AdsConfig",
                      {{"_secondsDelayForInterAfterInter", delays.afterInter},
                       {"_secondsDelayForInterAfterReward", delays.afterReward},
                       {"_secondsDelayForInterAfterSessionStart", delays.afterSessionStart}},
                      true);
        configs.Start();
        // Set without raising the event: the service finds a purchase made in the past, not one
        // happening now.
        shop.noAds = noAdsBought;
        if (intersUnlocked) features.ready.insert("Inters");
        for (Geartide::Tools::Service* service : std::initializer_list<Geartide::Tools::Service*>{&features, &shop, &tutorials})
            Geartide::Tools::Services::RegisterService(*service);
        ads.ReadFields({{"_interstitialAndroidUnitId", "inter-unit"}, {"_rewardedAndroidUnitId", "rewarded-unit"},
                        {"_interstitialIOSUnitId", "inter-ios"}, {"_rewardedIOSUnitId", "rewarded-ios"}});
        Geartide::Tools::Services::RegisterService(ads);
        Brannock::Progresses progresses;
        // Result() rethrows whatever the start threw, so a failed start ends the test here instead
        // of showing up later as a wrong count.
        ads.OnRegistered(progresses).Result();
    }

    static AdMediation& Sdk() { return AdMediation::Instance(); }
    Geartide::Ads::IntersController& Inters() { return *ads.Inters(); }
    // Lets the first adverts load.
    void Loaded() { host.RunSeconds(1.1f); }

    // Order matters: host is built from the folder's options, and destruction runs in reverse, so
    // ads goes before the stubs, and the folder outlives the host.
    TestSupport::TempFolder folder;
    TestSupport::ShippedServicesHost host;
    TestSupport::ScriptedConfigsService configs;
    Features features;
    ShopState shop;
    Tutorials tutorials;
    AdsService ads;
};

}  // namespace AdsTests
