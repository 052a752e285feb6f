// The analytics service and its two back ends as the SDK stand-ins record them: the values' text,
// the events' names and keys, the revenue events of a purchase, the log switch, switched-off back
// ends, the tutorial step numbers and the activation.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Analytics/AnalyticsSdk.h"
#include "AnalyticsTestSupport.h"
#include "Attribution/AttributionSdk.h"
#include "Engine/Core/Culture.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Analytics/AnalyticsService.h"
#include "Scripts/Analytics/AnalyticsTypes.h"
#include "Scripts/Analytics/AppMetricaAnalyticsProvider.h"
#include "Scripts/Analytics/AppsFlyerAnalyticsProvider.h"
#include "Scripts/Analytics/Data/AnalyticsDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/InternetConnectionService.h"
#include "Scripts/Services/ServiceTypes.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IPurchaseCompletion.h"
#include "Scripts/Shop/Data/Product.h"
#include "support/RemoteContentTestSupport.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace {

using namespace AnalyticsTests;
using Geartide::Analytics::AnalyticEvent;
using Geartide::Analytics::AnalyticsService;

// Sends events, purchases and tutorial steps through the analytics service and compares what its
// two back ends recorded. AnalyticsRun sets up the host, the services and the providers on a
// temporary folder. AnalyticsLines and AttributionLines then read each back end's recorded calls
// from that folder, and Calls picks those of one kind. An ordinary event goes to the back ends
// that are switched on, some events go to the analytics one alone, and a completed purchase
// reaches both in a form of its own. Preferences belong to the folder, so runs that share one
// behave like successive launches.
TEST(AnalyticEvent, ValuesJsonWritesEveryValueAsAStringInTheOrderAdded) {
    struct Case {
        AnalyticEvent event;
        std::string json;
    };
    // The keys z, a, m are out of alphabetical order to show that nothing sorts them. 5000000000
    // is above 2147483647, the largest 32-bit signed value, so it comes out whole only if the
    // number is kept in 64 bits.
    const Case cases[] = {
        {AnalyticEvent("none"), "{}"},
        {AnalyticEvent("mixed").Add("z", 3).Add("a", "text").Add("m", int64_t{5000000000}),
         R"({"z":"3","a":"text","m":"5000000000"})"},
        {AnalyticEvent("quoted").Add("q", "say \"hi\""), R"({"q":"say \"hi\""})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.event.ValuesJson(), c.json) << c.event.Name;
}

TEST(AnalyticsService, AMarkerBoughtIsCountedThenReportedUnderItsIdAndLevel) {
    TestSupport::TempFolder folder("analytics-marker");
    AnalyticsRun run(folder);
    // The calls go through the interface, as a caller that knows only IMarkerPurchaseAnalytics
    // would make them.
    Geartide::Analytics::IMarkerPurchaseAnalytics& markers = run.analytics;
    markers.OnMarkerPurchased("Box1", 1, 1);
    markers.OnMarkerPurchased("Box2", 1, 1);
    markers.OnMarkerPurchased("M", 2, 1);

    auto events = Calls(AnalyticsLines(folder), "reportEvent");
    ASSERT_EQ(events.size(), 3u);
    // The name joins the identifier "M" and level 2. The count includes the purchase being
    // reported: this is the third at location 1, so it says 3, where reporting before counting
    // would say 2. The different identifiers do not split the count.
    EXPECT_EQ(events[2]["name"], "M_2");
    EXPECT_EQ(events[2]["values"].dump(),
              R"({"structure_name":"M","structure_count":"3","structure_count_global":"3","create_type":"buy"})");
    EXPECT_EQ(run.data.Analytics()->GetPurchasedMarkersCount(1), 3);
    // The attribution back end gets no ordinary event.
    EXPECT_TRUE(Calls(AttributionLines(folder), "sendEvent").empty());
}

TEST(AnalyticsService, APurchaseIsSentToBothBackEndsWithThePriceInTheInvariantFormInEveryCulture) {
    // The price must read 1.99 under either separator. A comma would change the text that both
    // back ends receive as the amount.
    for (const char* separator : {".", ","}) {
        TestSupport::TempFolder folder("analytics-price");
        AnalyticsRun run(folder);
        Engine::Culture::SetDecimalSeparator(separator);
        // A decimal-comma C locale too, where the machine has one.
        const std::string previous = std::setlocale(LC_ALL, nullptr);
        // Where this locale is not installed, setlocale returns null and changes nothing, and the
        // round then tests only the engine's own separator.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        run.purchases.Complete("gems_80", 1.99, "purchase_currency");
        // Both settings hold for more than this test, so they are put back before the first
        // assertion, which could leave the function early. The old locale was copied into a string
        // because a later setlocale call may overwrite the text it returned.
        std::setlocale(LC_ALL, previous.c_str());
        Engine::Culture::UseInvariant();

        auto payments = Calls(AnalyticsLines(folder), "reportEvent");
        ASSERT_EQ(payments.size(), 1u) << separator;
        EXPECT_EQ(payments[0]["name"], "payment_succeed");
        EXPECT_EQ(payments[0]["values"].dump(),
                  R"({"inapp_id":"gems_80","currency":"EUR","price":"1.99","inapp_type":"purchase_currency"})");
        auto sent = Calls(AttributionLines(folder), "sendEvent");
        ASSERT_EQ(sent.size(), 1u) << separator;
        // The attribution back end gets the same purchase under its own event name and keys, with
        // a quantity added.
        EXPECT_EQ(sent[0]["name"], "af_purchase");
        EXPECT_EQ(sent[0]["values"].dump(),
                  R"({"af_revenue":"1.99","af_currency":"EUR","af_quantity":"1","af_content_id":"gems_80","af_content_type":"purchase_currency"})");
    }
}

TEST(AnalyticsService, TheLogSwitchAtOneLogsOneLinePerBackEndThatGotTheEventAndAnyOtherValueNone) {
    struct Case {
        const char* name;
        std::optional<int> preference;
        int broadcastLines;  // an event to every back end
        int levelUpLines;    // an event to the analytics back end alone
    };
    // Only the value 1 turns logging on; 2 is there to show that a non-zero value is not enough.
    // With 1, the event to both back ends gives two lines and the level-up gives one.
    const Case cases[] = {{"absent", std::nullopt, 0, 0}, {"0", 0, 0, 0}, {"2", 2, 0, 0}, {"1", 1, 2, 1}};
    for (const auto& c : cases) {
        TestSupport::TempFolder folder("analytics-log");
        AnalyticsRun run(folder);
        // The preference is set after the service has started and still takes effect, so it is
        // read when an event is reported and not just once at the start.
        if (c.preference) Engine::PlayerPrefs::SetInt(AnalyticsService::LogEnabledKey, *c.preference);
        // Drops the lines logged during the start, so that the counts below cover the two reports
        // alone.
        run.host.ClearLog();
        run.analytics.Report(AnalyticEvent("both").Add("k", 1));
        // This text is the part that the lines of both back ends have in common, after the
        // provider and event names, so one search counts them together.
        EXPECT_EQ(run.host.CountLog(": {\"k\":\"1\"}"), c.broadcastLines) << c.name;
        run.analytics.ReportLevelUp(3);
        EXPECT_EQ(run.host.CountLog("level_up"), c.levelUpLines) << c.name;
        if (c.levelUpLines) {
            EXPECT_TRUE(run.host.HasLog("[AppMetricaAnalyticsProvider] both: {\"k\":\"1\"}"));
            EXPECT_TRUE(run.host.HasLog("[AppsFlyerAnalyticsProvider] both: {\"k\":\"1\"}"));
            EXPECT_TRUE(run.host.HasLog("[AppMetricaAnalyticsProvider] level_up: {\"level\":\"3\"}"));
        }
        // The switch changes nothing of what is sent.
        EXPECT_EQ(Calls(AnalyticsLines(folder), "reportEvent").size(), 2u) << c.name;
    }
}

TEST(AnalyticsService, ASwitchedOffBackEndIsNotStartedAndGetsNoEventButEveryCompletedPurchase) {
    struct Case {
        const char* name;
        bool appMetrica;
        bool appsFlyer;
    };
    // Each case switches off one back end and leaves the other on, which shows that the two do not
    // depend on each other.
    for (const Case& c : {Case{"analytics off", false, true}, Case{"attribution off", true, false}}) {
        TestSupport::TempFolder folder("analytics-off");
        AnalyticsRun run(folder, Providers(c.appMetrica, c.appsFlyer));
        run.analytics.ReportLevelUp(2);
        run.analytics.Report(AnalyticEvent("both"));
        run.purchases.Complete("premium", 9.99);

        auto analytics = AnalyticsLines(folder);
        EXPECT_EQ(Calls(analytics, "activate").size(), c.appMetrica ? 1u : 0u) << c.name;
        std::vector<std::string> analyticsEvents;
        for (const auto& line : Calls(analytics, "reportEvent")) analyticsEvents.push_back(line["name"]);
        // Switched off, this back end loses "level_up" and "both" but still receives the payment.
        // Revenue is therefore reported whatever the switch says.
        const std::vector<std::string> expectedAnalytics =
            c.appMetrica ? std::vector<std::string>{"level_up", "both", "payment_succeed"} : std::vector<std::string>{"payment_succeed"};
        EXPECT_EQ(analyticsEvents, expectedAnalytics) << c.name;

        auto attribution = AttributionLines(folder);
        EXPECT_EQ(Calls(attribution, "startSDK").size(), c.appsFlyer ? 1u : 0u) << c.name;
        std::vector<std::string> attributionEvents;
        for (const auto& line : Calls(attribution, "sendEvent")) attributionEvents.push_back(line["name"]);
        // "level_up" is missing even when this back end is on, because that event goes to the
        // analytics back end alone.
        const std::vector<std::string> expectedAttribution =
            c.appsFlyer ? std::vector<std::string>{"both", "af_purchase"} : std::vector<std::string>{"af_purchase"};
        EXPECT_EQ(attributionEvents, expectedAttribution) << c.name;
    }
}

TEST(AnalyticsService, AnEventWithoutValuesGoesByNameAloneAndToAttributionWithOneEmptyEntry) {
    TestSupport::TempFolder folder("analytics-empty");
    AnalyticsRun run(folder);
    run.analytics.Report(AnalyticEvent("bare"));
    // The recorded call has no "values" key at all, while the attribution back end still gets a
    // values object with one entry. at(0) throws if nothing was recorded, which fails the test
    // instead of reading past the end.
    auto event = Calls(AnalyticsLines(folder), "reportEvent").at(0);
    EXPECT_EQ(event.dump(), R"({"call":"reportEvent","name":"bare"})");
    EXPECT_EQ(Calls(AttributionLines(folder), "sendEvent").at(0)["values"].dump(), R"({"":""})");
}

TEST(AnalyticsService, TwoEnabledBackEndsOfOneClassFailTheStart) {
    TestSupport::TempFolder folder("analytics-twice");
    // The host and service are set up by hand here because the start itself is expected to fail.
    // The types are registered before the boot, and the fields are read before OnRegistered, which
    // builds on them.
    Engine::TestHost host(folder.DataOptions());
    TestSupport::RegisterTypes(&RegisterAnalyticsTestTypes);
    host.BootEmpty();
    AnalyticsService analytics;
    // The two entries have different keys, so it is the repeated class that is refused and not a
    // repeated configuration.
    analytics.ReadFields(Json{{"_providers",
                               {{{"type", "AppMetricaAnalyticsProvider"}, {"fields", {{"_apiKey", "a"}}}},
                                {{"type", "AppMetricaAnalyticsProvider"}, {"fields", {{"_apiKey", "b"}}}}}}});
    Brannock::Progresses progresses;
    // The error comes out when the result of the start is asked for, so Result() has to be inside
    // the check.
    EXPECT_THROW(analytics.OnRegistered(progresses).Result(), std::invalid_argument);
}

TEST(AnalyticsService, EachNewTutorialStepIsNumberedInTensLowerCasedAndSentAtOnce) {
    TestSupport::TempFolder folder("analytics-tutorial");
    AnalyticsRun run(folder);
    Geartide::Tutorials::ITutorialAnalytics& tutorials = run.analytics;
    // The first call takes number 010. The same part and step again sends nothing and uses up no
    // number. The same step name in another part counts as new and takes 020, so the numbering
    // runs on across parts.
    tutorials.AutoIncrementTutorialStep("Part1", "MoveToTableStep");
    tutorials.AutoIncrementTutorialStep("Part1", "MoveToTableStep");
    tutorials.AutoIncrementTutorialStep("Part2", "MoveToTableStep");

    auto lines = AnalyticsLines(folder);
    std::vector<std::string> calls;
    // Reported events are replaced by their step name and other calls keep their own, which puts
    // both in one list. The order can then be checked: the buffer is sent after each step, not
    // once at the end.
    for (const auto& line : lines)
        if (line["call"] != "activate")
            calls.push_back(line["call"] == "reportEvent" ? line["values"]["step_name"].get<std::string>()
                                                          : line["call"].get<std::string>());
    EXPECT_EQ(calls, (std::vector<std::string>{"010_movetotablestep", "sendEventsBuffer", "020_movetotablestep",
                                               "sendEventsBuffer"}));
}

TEST(AnalyticsService, TheAdvertEventsCarryTheTypePlacementResultAndTheConnection) {
    using Type = AnalyticsService::AdType;
    using Result = Geartide::Ads::ShowResult;
    TestSupport::TempFolder folder("analytics-ads");
    AnalyticsRun run(folder);
    // No connection service is registered yet, and the event then says "0" instead of failing.
    run.analytics.ReportAdsAvailable(Type::rewarded, "DailyRewards", Result::Success);
    // The connection service polling a loopback server that answers.
    RemoteContentTests::TestServer server;
    server.Serve("/check", "ok");
    Geartide::Tools::InternetConnectionService connection;
    connection.ReadFields({{"_delay", 0.5}, {"_urlToCheck", server.BaseUrl() + "/check"}, {"_timeout", 2.0}});
    Geartide::Tools::Services::RegisterService(connection);
    Brannock::Progresses progresses;
    connection.OnRegistered(progresses);
    // The service is registered by now, but no frame has run and no check has been answered, so
    // the connection is still "0".
    run.analytics.ReportAdsShowStarted(Type::interstitial, "Core", Result::Fail);
    // The answer arrives in real time while the polling is driven by frames, so the loop runs a
    // frame and then sleeps briefly. The limit of 10 real seconds keeps a missing answer from
    // hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!connection.IsConnected() && std::chrono::steady_clock::now() < deadline) {
        run.host.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(connection.IsConnected());
    // The check has succeeded by this point, so this is the one event of the three that carries
    // "1".
    run.analytics.ReportAdsShowCompleted(Type::banner, "Core", Result::Success);
    connection.OnUnregistered();

    std::vector<std::string> events;
    for (const auto& line : Calls(AnalyticsLines(folder), "reportEvent"))
        events.push_back(line["name"].get<std::string>() + " " + line["values"].dump());
    EXPECT_EQ(events, (std::vector<std::string>{
                          R"(video_ads_available {"ad_type":"rewarded","placement":"DailyRewards","result":"success","connection":"0"})",
                          R"(video_ads_started {"ad_type":"interstitial","placement":"Core","result":"fail","connection":"0"})",
                          R"(video_ads_watch {"ad_type":"banner","placement":"Core","result":"success","connection":"1"})"}));
}

TEST(AppMetricaAnalyticsProvider, TheFirstActivationIsAnUpdateOnlyOnTheFirstLaunchAndNoneWithoutAKey) {
    TestSupport::TempFolder folder("analytics-activation");
    {
        // The first run ends with its scope before the second begins, so the two never overlap.
        // They share the folder, and what the first leaves there makes the second a later launch.
        AnalyticsRun first(folder);
        EXPECT_TRUE(Sdk::AnalyticsSdk::Instance().IsActivated());
    }
    { AnalyticsRun second(folder); }
    auto activations = Calls(AnalyticsLines(folder), "activate");
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[0]["config"].dump(),
              R"({"apiKey":"test-key","firstActivationAsUpdate":true,"logs":true,"crashReporting":true,)"
              R"("locationTracking":false,"sessionTimeout":300,"userProfileId":null})");
    EXPECT_EQ(activations[1]["config"]["firstActivationAsUpdate"], false);

    // Needs a folder of its own, because the runs above have already used up the first launch in
    // theirs.
    TestSupport::TempFolder keyless("analytics-no-key");
    AnalyticsRun run(keyless, Providers(true, false, ""));
    EXPECT_TRUE(run.host.HasLog(Engine::LogType::Error, "API Key is not set."));
    EXPECT_FALSE(Sdk::AnalyticsSdk::Instance().IsActivated());
    // Without a key the start stops before the launch is marked, so it does not count as the first
    // one.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("IsFirstLaunch"));
}

TEST(AppsFlyerAnalyticsProvider, StartsWithTheKeyThePlayersConsentAndNoUserIdBeforeTheIdentityService) {
    TestSupport::TempFolder folder("attribution-start");
    AnalyticsRun run(folder);
    std::vector<std::string> calls;
    for (const auto& line : AttributionLines(folder)) calls.push_back(line["call"]);
    // The order matters as well as the set: consent and user identifier are handed over after the
    // initialisation and before the start. The identifier call is made even though there is none
    // to give, and then carries null.
    EXPECT_EQ(calls, (std::vector<std::string>{"initSDK", "setConsentData", "setCustomerUserId", "startSDK"}));
    auto lines = AttributionLines(folder);
    EXPECT_EQ(lines[0]["devKey"], "test-dev-key");
    EXPECT_TRUE(lines[2]["id"].is_null());
}

TEST(AnalyticsProviders, BothBackEndsTakeTheIdentityServicesIdentifierAsTheirUserId) {
    TestSupport::TempFolder folder("analytics-identity");
    // The last argument brings in the identity service, which the other runs here go without.
    AnalyticsRun run(folder, Providers(true, true), true);
    ASSERT_TRUE(run.identity.Id().has_value());
    const std::string id = *run.identity.Id();
    EXPECT_FALSE(id.empty());
    auto attribution = AttributionLines(folder);
    ASSERT_GE(attribution.size(), 3u);
    // Index 2 is the third call of the start, after the initialisation and the consent, as in the
    // test above. The size is asserted first so that the index is valid.
    EXPECT_EQ(attribution[2]["call"], "setCustomerUserId");
    EXPECT_EQ(attribution[2]["id"], id);
    auto activations = Calls(AnalyticsLines(folder), "activate");
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0]["config"]["userProfileId"], id);
}

}  // namespace
