// The connectivity poll against a loopback server, and the identity service's start.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AdMediation/AdMediation.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/Network/Network.h"
#include "Native/AppSetId.h"
#include "Scripts/Services/IdentityService.h"
#include "Scripts/Services/InternetConnectionService.h"
#include "support/RemoteContentTestSupport.h"

namespace RemoteContentTests {
namespace {

using Geartide::Tools::IdentityService;
using Geartide::Tools::InternetConnectionService;

// Holds one service and polls the base fixture's loopback server with it. Game time, which drives
// the poll, moves only when a test runs the host.
class InternetConnectionServiceTest : public RemoteContentTest {
protected:
    void SetUp() override { StartHost(); }
    // Ends the poll while the host is still there, then restores the reachability, which is global
    // and would otherwise leak into the next test. One test has already unregistered the service
    // by now, so a second call must do no harm.
    void TearDown() override {
        service.OnUnregistered();
        Engine::Network::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // A poll of the path every 0.5 s of game time, each request within a second.
    void Start(const std::string& path) {
        // An empty path leaves the whole address empty instead of giving the server's root, so
        // that the case without an address can be tested.
        service.ReadFields({{"_delay", 0.5}, {"_urlToCheck", path.empty() ? "" : server.BaseUrl() + path}, {"_timeout", 1.0}});
        Brannock::Progresses progresses;
        auto started = service.OnRegistered(progresses);
        // Registration finishes at once and does not wait for the first check, so a slow network
        // cannot hold up the start of the services.
        ASSERT_TRUE(started.IsCompleted());
    }

    // Counts by prefix, so only failed checks are included and not the notice about a missing
    // address.
    int Errors() const { return host->CountLog("[InternetConnectionService] Error: "); }

    InternetConnectionService service;
};

TEST_F(InternetConnectionServiceTest, IsConnectedFollowsWhatTheCheckAddressAnswers) {
    struct Case {
        const char* name;
        std::function<void(TestServer&)> fail;
        const char* error;
    };
    const std::vector<Case> cases{
        {"error status", [](TestServer& s) { s.Status("/check", 503); }, "Error: HTTP/1.1 503"},
        {"stalled body", [](TestServer& s) { s.Stall("/check", "ok"); }, "Error: Request timeout"},
        {"stalled before the headers", [](TestServer& s) { s.StallBeforeHeaders("/check"); }, "Error: Request timeout"},
    };
    server.Serve("/check", "ok");
    Start("/check");
    // Not connected until a check has succeeded; the service does not assume a connection at the
    // start.
    EXPECT_FALSE(service.IsConnected());
    ASSERT_TRUE(RunUntil([&] { return service.IsConnected(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows expect the same timeout text, so without this the second could pass on the
        // message left by the first.
        host->ClearLog();
        c.fail(server);
        ASSERT_TRUE(RunUntil([&] { return !service.IsConnected(); }, 10));
        EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, c.error));
        // Brings the connection back, which shows that a failure is not final and lets the next
        // row begin connected.
        server.Serve("/check", "ok");
        ASSERT_TRUE(RunUntil([&] { return service.IsConnected(); }, 10));
    }
}

TEST_F(InternetConnectionServiceTest, AnErrorStatusLogsOneErrorPerPoll) {
    server.Status("/check", 500);
    Start("/check");
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/check") >= 3 && Errors() >= 3; }));
    // The request of the next poll may be on its way: never more errors than requests.
    EXPECT_LE(Errors(), server.Requests("/check"));
    // At most one request is still unanswered, because a poll waits for its check: 4 requests may
    // stand against 3 errors, but not against 2.
    EXPECT_GE(Errors(), server.Requests("/check") - 1);
    EXPECT_FALSE(service.IsConnected());
}

TEST_F(InternetConnectionServiceTest, WithoutReachabilityNothingIsSentUntilTheNetworkReturns) {
    server.Serve("/check", "ok");
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Start("/check");
    // Two seconds are four poll periods, enough for a request to show up if one were sent.
    host->RunSeconds(2.0f);
    EXPECT_EQ(server.Requests("/check"), 0);
    EXPECT_FALSE(service.IsConnected());

    Engine::Network::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(RunUntil([&] { return service.IsConnected(); }));
    // Having no network is an expected state, so the time without it has logged no error.
    EXPECT_EQ(Errors(), 0);

    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    // Just over one period of 0.5 s, so at least one poll has seen the change.
    host->RunSeconds(0.6f);
    EXPECT_FALSE(service.IsConnected());
}

TEST_F(InternetConnectionServiceTest, UnregisteringEndsThePollAlsoDuringAStalledCheck) {
    server.StallBeforeHeaders("/check");
    Start("/check");
    // Waits until the check is really under way, so that unregistering hits it in the middle and
    // not between two polls.
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/check") == 1; }));
    service.OnUnregistered();
    // Game time well past the request's limit of 1 s and several poll periods, so a poll still
    // alive would time out or send again.
    host->RunSeconds(3.0f);
    // Adds about a second of real time, 50 x 20 ms, while frames run, so a late result from the
    // network has the chance to arrive and be noticed.
    for (int i = 0; i < 50; ++i) {
        host->RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(server.Requests("/check"), 1);
    EXPECT_EQ(Errors(), 0);
    EXPECT_FALSE(service.IsConnected());
}

TEST_F(InternetConnectionServiceTest, APeerWhoseCertificateDoesNotVerifyIsNoConnection) {
    UntrustedTlsServer tls("ok");
    if (!tls.Running()) GTEST_SKIP() << "openssl or the TLS server is not available";
    // Set up by hand because Start would point the service at the plain server.
    service.ReadFields({{"_delay", 0.5}, {"_urlToCheck", tls.BaseUrl() + "/check"}, {"_timeout", 2.0}});
    Brannock::Progresses progresses;
    service.OnRegistered(progresses);
    ASSERT_TRUE(RunUntil([&] { return Errors() >= 1; }));
    EXPECT_FALSE(service.IsConnected());
    EXPECT_TRUE(host->HasLog(Engine::LogType::Warning, "certificate"));
}

TEST_F(InternetConnectionServiceTest, AnEmptyAddressChecksNothing) {
    Start("");
    host->RunSeconds(2.0f);
    EXPECT_FALSE(service.IsConnected());
    // Two seconds span four periods, yet the notice is logged once: it is not repeated for each
    // poll.
    EXPECT_EQ(host->CountLog("[InternetConnectionService] No address to check"), 1);
    EXPECT_EQ(Errors(), 0);
}

TEST(IdentityService, TheIdentifierIsKeptAndHandedToTheAdMediationAsItsUserId) {
    struct Case {
        const char* name;
        Native::AppSetId::Settings::Answer answer;
        const char* id;
        const char* expected;
    };
    // The expected ids differ between the rows, so the second cannot pass on a user id that the
    // mediation's single instance kept from the first.
    const std::vector<Case> cases{
        {"the platform's", Native::AppSetId::Settings::Answer::Success, "app-set-7", "app-set-7"},
        {"the fallback", Native::AppSetId::Settings::Answer::Error, "", "device-9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::TestHost host;
        host.BootEmpty();
        // The device's identifier and the platform's answer have to be set before the service
        // registers, since its start reads them.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-9");
        Native::AppSetId::Settings settings;
        settings.answer = c.answer;
        settings.id = c.id;
        settings.errorMessage = "denied";
        Native::AppSetId::Configure(settings);
        IdentityService service;
        EXPECT_FALSE(service.Id().has_value());
        Brannock::Progresses progresses;
        auto started = service.OnRegistered(progresses);
        // The answer may take some frames, so the host runs until the start is complete; the id is
        // checked only after that.
        ASSERT_TRUE(host.RunUntil([&] { return started.IsCompleted(); }, 60 * 60));
        EXPECT_EQ(service.Id(), c.expected);
        EXPECT_EQ(Sdk::AdMediation::Instance().UserId(), c.expected);
    }
}

}  // namespace
}  // namespace RemoteContentTests
