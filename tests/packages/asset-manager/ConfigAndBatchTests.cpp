// The asset-management config and the batch download handler.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetManager/AssetDownloadManager.h"
#include "AssetManager/AssetManagementConfig.h"
#include "AssetManager/Assets.h"
#include "AssetManager/DownloadingHandler.h"
#include "AssetManager/ResourceLocations.h"
#include "ProgressLog.h"
#include "support/RemoteContentTestSupport.h"

namespace RemoteContentTests {
namespace {

namespace RC = Engine::RemoteContent;
using Brannock::AssetManagement::AssetDownloadManager;
using Brannock::AssetManagement::AssetKey;
using Brannock::AssetManagement::AssetManagementConfig;
using Brannock::AssetManagement::Assets;
using Brannock::AssetManagement::DownloadingHandler;
using Brannock::AssetManagement::DownloadingHandlerState;
using Brannock::AssetManagement::ILoadingErrorResolver;
using Brannock::AssetManagement::LoadingErrorResolve;
using Brannock::AssetManagement::ResourceLocations;

// Adds nothing to the base fixture but a suite name. Tests that need content write it before
// StartHost.
class ConfigTest : public RemoteContentTest {};

TEST_F(ConfigTest, WithoutTheAssetABlankConfigIsMadeOnceAndNothingIsTiered) {
    StartHost();
    // The first query already finds a config although no resource was written. The later ones
    // reuse that same blank object, which is why the creation message is counted once for four
    // calls.
    EXPECT_FALSE(AssetManagementConfig::IsAssetTiered("Feature/a"));
    EXPECT_FALSE(AssetManagementConfig::UseAssetTiering());
    EXPECT_TRUE(AssetManagementConfig::LoadInBackgroundLabels().empty());
    EXPECT_FALSE(AssetManagementConfig::IsAssetTiered(""));
    EXPECT_EQ(host->CountLog("Created new AssetManagementConfig"), 1);
}

TEST_F(ConfigTest, TiersAreChosenByIndexAndTieredAddressesMatchExactly) {
    // The resource is keyed by the private field names, underscore included. Labels and addresses
    // are plain strings in it.
    content.WriteResource("AssetManagement/AssetManagementConfig", {{"_loadInitiallyLabel", "Core"},
                                                                    {"_loadInBackgroundLabels", {"Features"}},
                                                                    {"_useAssetTiering", true},
                                                                    {"_assetTierLabels", {"Low", "High"}},
                                                                    {"_tieredAssetAddresses", {"Feature/a"}}});
    StartHost();
    EXPECT_EQ(AssetManagementConfig::LoadInitiallyLabel().labelString, "Core");
    EXPECT_TRUE(AssetManagementConfig::UseAssetTiering());
    EXPECT_TRUE(AssetManagementConfig::IsAssetTiered("Feature/a"));
    // Differs from the listed address in the case of one letter, so the comparison is
    // case-sensitive.
    EXPECT_FALSE(AssetManagementConfig::IsAssetTiered("feature/a"));
    // Having tier labels does not select one: until SetCurrentTier is called the label stays
    // empty.
    EXPECT_EQ(AssetManagementConfig::CurrentTierLabel(), "");
    AssetManagementConfig::SetCurrentTier(1);
    EXPECT_EQ(AssetManagementConfig::CurrentTierLabel(), "High");
    // Two labels give the valid indexes 0 and 1, so 2 is one past the end. The throw must leave
    // the earlier choice in place, and the next line still reads "High".
    EXPECT_THROW(AssetManagementConfig::SetCurrentTier(2), std::out_of_range);
    EXPECT_EQ(AssetManagementConfig::CurrentTierLabel(), "High");
    EXPECT_FALSE(host->HasLog(Engine::LogType::Error, ""));
}

TEST_F(ConfigTest, TierLocationsAreTheUntieredOnesThenTheLabelsOfTheCurrentTier) {
    content.AddLocalBundle("core", {{"a", {{"x", 1}}}, {"aLow", {{"x", 2}}}, {"aHigh", {{"x", 3}}}, {"b", {{"x", 4}}}});
    content.AddAsset("Feature/a", "Config", "core", "a", {}, {"Features"});
    // A variant has an address of its own and carries two labels: the feature it belongs to and
    // its tier. Both are needed for it to be found as the replacement of "Feature/a".
    content.AddAsset("Feature/a.low", "Config", "core", "aLow", {}, {"Features", "Low"});
    content.AddAsset("Feature/a.high", "Config", "core", "aHigh", {}, {"Features", "High"});
    content.AddAsset("Feature/b", "Config", "core", "b", {}, {"Features"});
    // The base address is the one listed as tiered, not the addresses of the variants.
    content.WriteResource("AssetManagement/AssetManagementConfig",
                          {{"_assetTierLabels", {"Low", "High"}}, {"_tieredAssetAddresses", {"Feature/a"}}});
    StartHost();
    AssetManagementConfig::SetCurrentTier(1);
    // Of the two locations passed in, "Feature/a" is tiered and drops out, while "Feature/b" stays
    // and comes first. Tier 1 is "High", and the one entry labelled both "Features" and "High" is
    // "Feature/a.high", which is appended. "Feature/a.low" carries the other tier's label and is
    // left out.
    auto task = AssetDownloadManager::GetTierResourceLocations(
        "Features", {ResourceLocations::Get("Feature/a"), ResourceLocations::Get("Feature/b")});
    ASSERT_TRUE(Finish(task));
    std::vector<std::string> keys;
    for (const auto& location : task.Result()) keys.push_back(location->PrimaryKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"Feature/b", "Feature/a.high"}));
}

// Keeps the states in the order they are announced, so a test can also prove that a state was
// skipped.
struct Recording : DownloadingHandler {
    std::vector<DownloadingHandlerState> states;
    void OnStateChanged(DownloadingHandlerState state) override { states.push_back(state); }
};

// Answers with a task that is already complete, so the decision itself takes no frame.
struct AlwaysCancel : ILoadingErrorResolver {
    Engine::Task<LoadingErrorResolve> GetResolve() override {
        return Engine::Task<LoadingErrorResolve>::FromResult(LoadingErrorResolve::Cancel);
    }
};

// Offers one asset in a local bundle and one in a remote bundle, so a test picks by key whether
// anything has to be downloaded.
class BatchTest : public RemoteContentTest {
protected:
    void SetUp() override {
        content.AddLocalBundle("core", {{"Shipped", {{"x", 1}}}});
        content.AddAsset("Shipped", "Config", "core", "Shipped");
        bundle = content.AddRemoteBundle("far", {{"Far", {{"x", 2}}}}, 1500);
        content.AddAsset("Far", "Config", "far", "Far");
    }
    // What AddRemoteBundle returned for "far"; the retry test hands it to the server as the
    // content to serve.
    std::string bundle;
};

TEST_F(BatchTest, CachedContentGoesStraightToCompletedAndReportsOne) {
    StartHost();
    Recording handler;
    ProgressLog tracker;
    handler.Add(AssetKey::From("Shipped")).SetProgressTracker(&tracker);
    EXPECT_EQ(tracker.reports, std::vector<float>{0.0f});  // the current value at once
    auto task = handler.DownloadAsync();
    ASSERT_TRUE(Finish(task));
    // The asset lies in a local bundle, so there is nothing to fetch and InProgress is never
    // announced.
    EXPECT_EQ(handler.states, std::vector<DownloadingHandlerState>{DownloadingHandlerState::Completed});
    EXPECT_EQ(tracker.reports.back(), 1.0f);
}

TEST_F(BatchTest, AFailureWithoutAResolverEndsQuietlyInFailedAndCancelCancelsTheSource) {
    // The server keeps answering 500 for both downloads in this test.
    server.Status("/far.bundle", 500);
    StartHost();
    Recording quiet;
    quiet.Add(AssetKey::From("Far"));
    auto task = quiet.DownloadAsync();
    ASSERT_TRUE(Finish(task));
    // With no resolver the failure shows in the handler's state and not in the task, so a caller
    // that looks at the task alone sees success.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(quiet.states, (std::vector<DownloadingHandlerState>{DownloadingHandlerState::InProgress,
                                                                  DownloadingHandlerState::Failed}));

    Engine::CancellationTokenSource source;
    Recording cancelled;
    cancelled.Add(AssetKey::From("Far"))
        .SetCancellationTokenSource(source)
        .SetLoadingErrorResolver(std::make_shared<AlwaysCancel>());
    auto second = cancelled.DownloadAsync();
    ASSERT_TRUE(Finish(second));
    // The Cancel answer turns the same server failure into a cancelled task, and the source given
    // to the handler is cancelled along with it.
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_TRUE(source.IsCancellationRequested());
    bool threw = false;
    // A try block is used because the message is checked as well as the type. The flag is needed
    // since the test would otherwise pass if nothing were thrown.
    try {
        second.Result();
    } catch (const Engine::OperationCanceledException& e) {
        threw = true;
        EXPECT_STREQ(e.what(), "Canceled");
    }
    EXPECT_TRUE(threw);
}

TEST_F(BatchTest, ARetryRunsTheDownloadAgain) {
    server.FailThenServe("/far.bundle", bundle, 1);
    StartHost();
    // Says Retry whenever it is asked. What ends the loop is the server, which fails a single
    // request and then serves the bundle.
    struct RetryOnce : ILoadingErrorResolver {
        Engine::Task<LoadingErrorResolve> GetResolve() override {
            return Engine::Task<LoadingErrorResolve>::FromResult(LoadingErrorResolve::Retry);
        }
    };
    Recording handler;
    handler.Add(AssetKey::From("Far")).SetLoadingErrorResolver(std::make_shared<RetryOnce>());
    auto task = handler.DownloadAsync();
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(handler.State(), DownloadingHandlerState::Completed);
    // One failed request plus the one that succeeded.
    EXPECT_EQ(server.Requests("/far.bundle"), 2);
}

}  // namespace
}  // namespace RemoteContentTests
