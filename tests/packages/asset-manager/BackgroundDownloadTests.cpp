// The background content downloader and its loading scopes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetManager/Assets.h"
#include "AssetManager/BackgroundContentDownloader.h"
#include "AssetManager/BackgroundContentLoadingScope.h"
#include "AssetManager/ResourceLocations.h"
#include "Engine/Core/Event.h"
#include "support/RemoteContentTestSupport.h"

namespace RemoteContentTests {
namespace {

namespace RC = Engine::RemoteContent;
using Brannock::AssetManagement::Assets;
using Brannock::AssetManagement::BackgroundContentDownloader;
using Brannock::AssetManagement::BackgroundContentLoadingScope;
using Brannock::AssetManagement::ResourceLocations;

class BackgroundDownloadTest : public RemoteContentTest {
protected:
    // Shipped lies in a local bundle and counts as present. The features a, b and c each have a
    // remote bundle of their own, so they can fail or be served separately, and share the label
    // Features, so they can also be queued together.
    void SetUp() override {
        content.AddLocalBundle("core", {{"Shipped", {{"speed", 1}}}});
        content.AddAsset("Shipped", "Config", "core", "Shipped");
        for (const char* name : {"a", "b", "c"}) {
            bundles[name] = content.AddRemoteBundle(name, {{name, {{"speed", 2}}}}, 1500);
            content.AddAsset(std::string("Feature/") + name, "Config", name, name, {}, {"Features"});
        }
    }

    BackgroundContentDownloader& Downloader() { return Assets::DownloadManager().BackgroundContentDownloader(); }
    RC::ResourceLocationPtr Location(const std::string& name) { return ResourceLocations::Get("Feature/" + name); }
    // Compares pointers, so it relies on getting the same location object each time a name is
    // looked up.
    bool Contains(const RC::ResourceLocationPtr& location) {
        const auto& set = Downloader().Locations();
        return std::find(set.begin(), set.end(), location) != set.end();
    }
    // Queues the locations and waits until they are in the set.
    void Queue(const std::vector<std::string>& names) {
        for (const auto& name : names) Downloader().Add(Location(name));
        // An added location reaches the set only after some frames. The size counts all that is
        // queued, so this works as a wait only when the queue was empty before.
        ASSERT_TRUE(RunUntil([&] { return Downloader().Locations().size() >= names.size(); }));
    }

    // Bundle texts by name, for the server to serve.
    std::map<std::string, std::string> bundles;
};

TEST_F(BackgroundDownloadTest, OnlyMissingContentIsQueuedAndOnlyOnce) {
    StartHost();
    // Four additions leave one entry: Shipped is already there, the second a is a duplicate and
    // the null location is ignored.
    Downloader().Add(ResourceLocations::Get("Shipped"));
    Downloader().Add(Location("a"));
    Downloader().Add(Location("a"));
    Downloader().Add(RC::ResourceLocationPtr());
    host->RunFrames(3);
    EXPECT_EQ(Downloader().Locations(), std::vector<RC::ResourceLocationPtr>{Location("a")});
    // The label stands for a, b and c. As a is queued already, two are added and the set holds
    // three.
    Downloader().Add(std::vector<RC::AssetLabelReference>{RC::AssetLabelReference("Features")});
    host->RunFrames(4);
    EXPECT_EQ(Downloader().Locations().size(), 3u);
}

TEST_F(BackgroundDownloadTest, TheLoopFetchesEachLocationRaisingDownloadCompletedWhileItIsStillQueued) {
    for (const auto& [name, text] : bundles) server.Serve("/" + name + ".bundle", text);
    StartHost();
    Queue({"a", "b"});
    std::vector<std::string> completed;
    std::vector<bool> stillQueued;
    // The event is static and outlives the test, so the subscription must end with it. Being
    // declared after the two vectors, it is dropped before they are.
    Engine::ScopedSubscription subscription(
        BackgroundContentDownloader::DownloadCompleted.Subscribe([&](const RC::ResourceLocationPtr& location) {
            completed.push_back(location->PrimaryKey());
            // Read inside the handler, because the location leaves the queue only after the event.
            // A handler that looks at the queue will still find what it was just told about.
            stillQueued.push_back(Contains(location));
        }));
    auto first = Downloader().Download();
    auto second = Downloader().Download();
    // A second call while the loop runs gives back a finished task and starts nothing, so awaiting
    // it says nothing about the downloads.
    EXPECT_TRUE(second.IsCompleted());  // one loop only
    EXPECT_FALSE(first.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return completed.size() == 2; }));
    EXPECT_EQ(completed, (std::vector<std::string>{"Feature/a", "Feature/b"}));
    EXPECT_EQ(stillQueued, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Downloader().Locations().empty());

    // The idle loop takes new content into its next pass.
    Downloader().Add(Location("c"));
    ASSERT_TRUE(RunUntil([&] { return completed.size() == 3; }));
    // An empty queue doesn't end the loop. Only after the cancellation does the first task
    // complete.
    Downloader().Cancel();
    host->RunFrames(2);
    EXPECT_TRUE(first.IsCompleted());
}

TEST_F(BackgroundDownloadTest, ThreeFailuresInARowLeaveTheLocationQueuedForTheNextPassAndA404DropsIt) {
    server.Status("/a.bundle", 500);
    server.Status("/b.bundle", 404);
    server.Serve("/c.bundle", bundles["c"]);
    StartHost();
    Queue({"a", "b", "c"});
    Downloader().Download().Forget();
    // The queue is worked through in order, so once c has left it, a and b have had their turn in
    // this pass.
    ASSERT_TRUE(RunUntil([&] { return !Contains(Location("c")); }));
    // a failed three times and went to the back; b answered 404 and is gone; c was fetched.
    EXPECT_EQ(server.Requests("/a.bundle"), 3);
    EXPECT_EQ(server.Requests("/b.bundle"), 1);
    EXPECT_TRUE(Contains(Location("a")));
    EXPECT_FALSE(Contains(Location("b")));
    // The next pass tries a again.
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/a.bundle") >= 4; }));
    EXPECT_TRUE(Contains(Location("a")));
    Downloader().Cancel();
}

TEST_F(BackgroundDownloadTest, OfflineTheLoopWaitsAndGoesOnWhenTheNetworkReturns) {
    server.Serve("/a.bundle", bundles["a"]);
    StartHost();
    Queue({"a"});
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Downloader().Download().Forget();
    // Being offline isn't counted as a failure: no request goes out and the location keeps its
    // place.
    host->RunFrames(10);
    EXPECT_EQ(server.Requests("/a.bundle"), 0);
    EXPECT_TRUE(Contains(Location("a")));
    // A mobile connection is enough for the loop to go on, it doesn't wait for Wi-Fi.
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(RunUntil([&] { return !Contains(Location("a")); }));
    Downloader().Cancel();
}

TEST_F(BackgroundDownloadTest, AForegroundLoadOfMissingContentPausesTheQueueUntilItsScopeCloses) {
    server.Trickle("/a.bundle", bundles["a"], 3000);  // about half a second
    server.Serve("/b.bundle", bundles["b"]);
    StartHost();
    Queue({"a"});
    Downloader().Download().Forget();
    // Waits until the request has reached the server. Otherwise the pause could come before the
    // download began, and the count of two at the end would not hold.
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/a.bundle") == 1; }));
    ASSERT_TRUE(Downloader().Progress());

    // Loads b, which isn't in the queue, so the pause comes from the load itself and not from the
    // two wanting the same content.
    auto foreground = Assets::LoadAsync<nlohmann::json>(Location("b"));
    ASSERT_TRUE(RunUntil([&] { return !Downloader().CancellationTokenSource(); }));
    // A scope is counted for as long as it is open, so the counts are filled during the load and
    // empty again once it has finished.
    EXPECT_FALSE(BackgroundContentLoadingScope::Counts().empty());
    ASSERT_TRUE(Finish(foreground));
    ASSERT_TRUE(foreground.Result());
    EXPECT_TRUE(BackgroundContentLoadingScope::Counts().empty());
    EXPECT_TRUE(Downloader().CancellationTokenSource());  // started again when the scope closed
    ASSERT_TRUE(RunUntil([&] { return !Contains(Location("a")); }));
    EXPECT_EQ(server.Requests("/a.bundle"), 2);  // the paused download began again
    Downloader().Cancel();
}

TEST_F(BackgroundDownloadTest, OverlappingScopesKeepTheDownloaderStoppedUntilTheLastCloses) {
    StartHost();
    Downloader().Download().Forget();
    Frame();
    ASSERT_TRUE(Downloader().CancellationTokenSource());
    // Held by pointers so that the test can close the scopes in the order they were opened, which
    // nested blocks can't do.
    auto first = std::make_unique<BackgroundContentLoadingScope>(true);
    EXPECT_FALSE(Downloader().CancellationTokenSource());
    // Opened while the downloader is already stopped. Closing the first scope leaves this one
    // open, so nothing may start yet.
    auto second = std::make_unique<BackgroundContentLoadingScope>(false);
    first.reset();
    EXPECT_FALSE(Downloader().CancellationTokenSource());
    second.reset();
    // The last scope to close starts the loop again without a call to Download, so the test has to
    // cancel it.
    EXPECT_TRUE(Downloader().CancellationTokenSource());
    Downloader().Cancel();
}

}  // namespace
}  // namespace RemoteContentTests
