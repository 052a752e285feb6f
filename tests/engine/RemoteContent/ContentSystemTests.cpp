// The engine's remote-content system: catalog, locations, loads, downloads and instances.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/ConfigAsset.h"
#include "Engine/RemoteContent/Catalog.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/RemoteContent/RemoteProviderException.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"
#include "support/RemoteContentTestSupport.h"

namespace RemoteContentTests {
namespace {

namespace RC = Engine::RemoteContent;
using RC::ContentSystem;

// The same 32 digits are written out in the JSON of the locator test below, so a change here has
// to be made there too.
constexpr const char* kGuid = "0123456789abcdef0123456789abcdef";

struct Tuning : Engine::ConfigAsset {
    int speed = 0;
    // Both steps throw: at() when "speed" is absent, get<int>() when it is not a number. A default
    // of 0 therefore never hides a bad asset.
    void FromJson(const nlohmann::json& j) { speed = j.at("speed").get<int>(); }
};

// The remote error at the bottom of an operation's failure chain.
std::optional<RC::RemoteProviderException> RemoteErrorOf(std::exception_ptr error) {
    // Each turn rethrows the current error to learn its type. An operation error wrapping another
    // one that wraps a remote error takes three turns. A null pointer, at the start or as an inner
    // exception, ends the loop with nullopt.
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const RC::RemoteProviderException& e) {
            return e;
        } catch (const RC::OperationException& e) {
            // Replacing the pointer here is fine although e is still in use: the exception being
            // handled lives until its handler is left.
            error = e.InnerException();
            continue;
        } catch (...) {
        }
        // Reached only through the catch-all: an error of another type has no inner one to follow.
        break;
    }
    return std::nullopt;
}

TEST(Catalog, RejectsEntriesThatCannotWork) {
    struct Case {
        const char* what;
        const char* json;
        const char* message;
    };
    // Every text is well-formed JSON, so the refusal has to come from the catalog's own checks. A
    // JSON syntax error is not a std::runtime_error and would escape the catch below, ending the
    // test. In the dependency case "b" does exist, only after "a", so it is the order that is
    // refused.
    const Case cases[] = {
        {"a path in a file name", R"({"bundles":[{"name":"a","file":"../a.bundle","size":1}]})", "plain file name"},
        {"no size", R"({"bundles":[{"name":"a","file":"a.bundle"}]})", "\"size\""},
        {"a dependency listed later", R"({"bundles":[{"name":"a","file":"a","size":1,"dependencies":["b"]},
            {"name":"b","file":"b","size":1}]})",
         "not a bundle listed before it"},
        {"an unknown type", R"({"bundles":[{"name":"a","file":"a","size":1}],
            "assets":[{"address":"x","type":"Mesh","bundle":"a"}]})",
         "unknown asset type"},
        {"an unknown bundle", R"({"assets":[{"address":"x","type":"Config","bundle":"zz"}]})", "unknown bundle"},
        {"a malformed guid", R"({"bundles":[{"name":"a","file":"a","size":1}],
            "assets":[{"address":"x","type":"Config","bundle":"a","guid":"1234"}]})",
         "32 hexadecimal"},
    };
    for (const auto& c : cases) {
        try {
            RC::Catalog::FromJson(nlohmann::json::parse(c.json), "test");
            // Records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(Catalog, LocatesByAddressGuidAndLabelsWithTheirDependencies) {
    // Two assets share the address "Car" and differ in type, and only the Template has a guid.
    // That lets one catalog show lookups with several matches, lookups narrowed by type, and
    // lookups by guid.
    auto catalog = RC::Catalog::FromJson(nlohmann::json::parse(R"({
        "bundles": [ {"name":"shared","file":"shared.bundle","size":10,"remote":true},
                     {"name":"views","file":"views.bundle","size":20,"remote":true,"dependencies":["shared"]} ],
        "assets": [ {"address":"Car","type":"Material","bundle":"views","labels":["Cars","Blue"]},
                    {"address":"Car","type":"Template","bundle":"views","guid":"0123456789abcdef0123456789abcdef",
                     "labels":["Cars"]},
                    {"address":"Van","type":"Template","bundle":"views","labels":["Blue"]} ] })"),
                                         "test");
    const auto& locator = *catalog->Locator();
    // One vector serves all the lookups. A lookup replaces what the vector held: the one narrowed
    // to Template leaves exactly one entry, although the vector was not empty before it.
    std::vector<RC::ResourceLocationPtr> found;
    ASSERT_TRUE(locator.Locate("Car", std::nullopt, found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->ResourceType(), RC::AssetKind::Material);
    EXPECT_TRUE(found[1]->IsSceneObject());
    ASSERT_EQ(found[1]->Dependencies().size(), 2u);  // its own bundle, then what that bundle needs
    EXPECT_EQ(found[1]->Dependencies()[0]->PrimaryKey(), "views");
    // Size 10 identifies "shared", which the asset itself never names: it is reached through the
    // dependencies of "views".
    EXPECT_EQ(found[1]->Dependencies()[1]->Bundle().size, 10);

    ASSERT_TRUE(locator.Locate(kGuid, std::nullopt, found));
    EXPECT_EQ(found.front()->PrimaryKey(), "Car");
    ASSERT_TRUE(locator.Locate("Car", RC::AssetKind::Template, found));
    EXPECT_EQ(found.size(), 1u);
    EXPECT_FALSE(locator.Locate("Truck", std::nullopt, found));

    // "Cars" marks both Car entries, "Blue" marks the Car Material and the Van. Only the Material
    // carries both labels.
    auto both = locator.Locate({"Cars", "Blue"}, RC::MergeMode::Intersection, std::nullopt);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0]->ResourceType(), RC::AssetKind::Material);
    // Two matches for each label make three and not four, because the Material, found under both,
    // is counted once.
    EXPECT_EQ(locator.Locate({"Cars", "Blue"}, RC::MergeMode::Union, std::nullopt).size(), 3u);
}

// Supplies one shipped bundle with a good template, a good config and a template that cannot be
// read, plus a catalog entry for an asset the bundle lacks. The host is not started here, so that
// a test can still set up the content or the server before calling StartHost.
class ContentSystemTest : public RemoteContentTest {
protected:
    void SetUp() override {
        // "Broken" is valid JSON with a number as its name, so the bundle itself parses and the
        // error shows up only when the asset is read as a Template.
        content.AddLocalBundle(
            "core", {{"Location", TemplateTree("Location")}, {"Tuning", {{"speed", 7}}}, {"Broken", {{"name", 5}}}});
        content.AddAsset("Core/Location", "Template", "core", "Location", kGuid, {"Core"});
        content.AddAsset("Core/Tuning", "Config", "core", "Tuning");
        content.AddAsset("Core/Broken", "Template", "core", "Broken");
        // The fourth argument is the name inside the bundle. It matches none of the three assets
        // above, while the catalog entry itself is accepted.
        content.AddAsset("Core/Missing", "Config", "core", "NotInTheBundle");
    }

    // Asks the running system, so the tests call it after StartHost. It gives the first match of
    // whatever type, or null for an unknown address.
    RC::ResourceLocationPtr Location(const std::string& address) {
        std::vector<RC::ResourceLocationPtr> found;
        ContentSystem::Locator()->Locate(address, std::nullopt, found);
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(ContentSystemTest, LoadsCompleteInALaterFrameAndShareOneOperationPerLocationAndType) {
    StartHost();
    auto location = Location("Core/Location");
    auto first = ContentSystem::LoadAssetAsync<Engine::Template>(location);
    // A load is not done in the frame that asks for it, even for a shipped bundle. Callers can
    // thus rely on completion coming later.
    EXPECT_FALSE(first.IsDone());
    auto second = ContentSystem::LoadAssetAsync<Engine::Template>(location);
    EXPECT_EQ(first.Operation(), second.Operation());
    // Sharing an operation adds a reference, so each of the two handles needs its own release.
    EXPECT_EQ(first.Operation()->ReferenceCount(), 2);
    Frame();
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Status(), RC::AsyncOperationStatus::Succeeded);
    EXPECT_EQ(first.Result()->Name(), "Location");
    EXPECT_EQ(first.PercentComplete(), 1.0f);
    EXPECT_EQ(first.GetDownloadStatus().TotalBytes, 0);  // shipped: nothing to fetch

    // The same location as JSON is another load; a key works like its location.
    auto json = ContentSystem::LoadAssetAsync<nlohmann::json>(location);
    // The requested type is part of what identifies a load, so this one has its own operation and
    // its own release further down.
    EXPECT_NE(json.Operation(), first.Operation());
    auto byGuid = ContentSystem::LoadAssetAsync<Engine::Template>(std::string(kGuid));
    EXPECT_EQ(byGuid.Operation(), first.Operation());

    // Three handles hold three references to one operation, and only the third release ends it.
    // The loop works on copies, yet first becomes invalid as well: validity follows the operation,
    // not the single handle.
    for (const auto& h : {first, second, byGuid}) ContentSystem::Release(h);
    EXPECT_FALSE(first.IsValid());
    EXPECT_THROW(first.Status(), std::logic_error);
    ContentSystem::Release(json);
    // Empties the log so that the message looked for below can only come from the second release
    // of first.
    host->ClearLog();
    ContentSystem::Release(first);  // released already: an error in the log, nothing else
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "invalid operation handle"));
}

TEST_F(ContentSystemTest, TheLastReleaseUnloadsAndDestroysAConfigAsset) {
    StartHost();
    auto handle = ContentSystem::LoadAssetAsync<Tuning>(Location("Core/Tuning"));
    Frame();
    // Taken before the release, because the handle can no longer be asked for its result
    // afterwards.
    auto tuning = handle.Result();
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->speed, 7);
    // The asset is named after its entry in the bundle, not after its address "Core/Tuning".
    EXPECT_EQ(tuning->Name(), "Tuning");
    ContentSystem::Release(handle);
    EXPECT_TRUE(tuning->IsDestroyed());
    // A new load reads it afresh.
    auto again = ContentSystem::LoadAssetAsync<Tuning>(Location("Core/Tuning"));
    Frame();
    // A different object shows that the destroyed one is not handed out again.
    EXPECT_NE(again.Result(), tuning);
    EXPECT_FALSE(again.Result()->IsDestroyed());
    ContentSystem::Release(again);
}

TEST_F(ContentSystemTest, BadAssetsFailWithTheReason) {
    StartHost();
    struct Case {
        // The untyped handle lets loads of Template and Tuning stand in one list.
        RC::AsyncOperationHandle<> handle;
        const char* message;
    };
    // All four loads start before the one frame below, which has to finish them all. The third
    // asks for a Template as a config, and the message names the right type. The last, an unknown
    // key, still returns a handle that fails later instead of throwing at the call.
    std::vector<Case> cases{
        {ContentSystem::LoadAssetAsync<Engine::Template>(Location("Core/Broken")), "couldn't be read as Template"},
        {ContentSystem::LoadAssetAsync<Tuning>(Location("Core/Missing")), "holds no asset 'NotInTheBundle'"},
        {ContentSystem::LoadAssetAsync<Tuning>(Location("Core/Location")), "load it as a Template"},
        {ContentSystem::LoadAssetAsync<Engine::Template>(std::string("Nowhere")), "No location found for the key"},
    };
    Frame();
    for (auto& c : cases) {
        // Checked before the rethrow, since std::rethrow_exception needs an exception pointer that
        // is not null.
        ASSERT_EQ(c.handle.Status(), RC::AsyncOperationStatus::Failed) << c.message;
        try {
            std::rethrow_exception(c.handle.OperationException());
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A failed load holds a reference too and is released like a good one.
        ContentSystem::Release(c.handle);
    }
}

TEST_F(ContentSystemTest, ABundleIsReadUpToItsCatalogSizeAndALongerFileIsRefusedNamingBothSizes) {
    const auto file = content.Path() / "RemoteContent/Bundles/core.bundle";
    // Measured before the file is changed, so it is the size the catalog entry declares.
    const auto size = std::filesystem::file_size(file);
    StartHost();
    auto atSize = ContentSystem::LoadAssetAsync<Engine::Template>(Location("Core/Location"));
    Frame();
    EXPECT_EQ(atSize.Status(), RC::AsyncOperationStatus::Succeeded);
    ContentSystem::Release(atSize);

    // Still a valid bundle with a space after it: only its length is wrong.
    std::ofstream(file, std::ios::app) << ' ';
    StartHost();
    auto over = ContentSystem::LoadAssetAsync<Engine::Template>(Location("Core/Location"));
    Frame();
    ASSERT_EQ(over.Status(), RC::AsyncOperationStatus::Failed);
    const std::string message = FailureText(over.OperationException());
    // The file now has size + 1 bytes against a declared size. Path, actual length and declared
    // length must all be in the message.
    for (const std::string& part : {file.string(), std::to_string(size + 1) + " bytes",
                                    "more than the " + std::to_string(size) + " bytes its catalog entry declares"})
        EXPECT_NE(message.find(part), std::string::npos) << message;
    ContentSystem::Release(over);
}

TEST_F(ContentSystemTest, InstancesAreTrackedAndReleasingOneDestroysItAndReleasesTheTemplate) {
    StartHost();
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    auto handle = ContentSystem::InstantiateAsync(Location("Core/Location"), glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    Frame();
    ASSERT_EQ(handle.Status(), RC::AsyncOperationStatus::Succeeded);
    // A reference of the test's own, because the handle becomes invalid with the instance's
    // release while the object is still examined afterwards.
    Engine::Ref<Engine::SceneObject> instance = handle.Result();
    ASSERT_TRUE(instance);
    EXPECT_EQ(handle.InstanceResult(), instance.Get());
    EXPECT_EQ(instance->Name(), "Location(Clone)");
    // The instantiation holds the template's load.
    auto load = ContentSystem::LoadAssetAsync<Engine::Template>(Location("Core/Location"));
    // One reference belongs to the instantiation and one to this load. It is the first that has to
    // go when the instance is released.
    EXPECT_EQ(load.Operation()->ReferenceCount(), 2);

    // The object alone is enough to find its instantiation. This call ends the operation behind
    // handle, which therefore needs no release of its own.
    EXPECT_TRUE(ContentSystem::ReleaseInstance(instance.Get()));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(load.Operation()->ReferenceCount(), 1);
    // The object still exists until the frame ends, so its pointer can be passed again. The answer
    // is a plain false.
    EXPECT_FALSE(ContentSystem::ReleaseInstance(instance.Get()));  // not tracked any more
    Frame();
    EXPECT_FALSE(instance);  // destroyed at the end of the frame
    ContentSystem::Release(load);
}

// Adds a downloadable bundle to the shipped content of the base fixture. As there, each test
// starts the host itself, after deciding what the server answers or while the answer is still
// open.
class RemoteBundleTest : public ContentSystemTest {
protected:
    void SetUp() override {
        ContentSystemTest::SetUp();
        // The returned text is what the server has to send: its length is the declared size. The
        // deadline test below counts on 3000 bytes.
        bundle = content.AddRemoteBundle("views", {{"Van", TemplateTree("Van")}}, 3000);
        content.AddAsset("Views/Van", "Template", "views", "Van", {}, {"Views"});
    }
    // Depends on the host's data folder, so it is asked only once StartHost has run.
    std::filesystem::path CacheFile() const { return host->DataPath() / "RemoteContentCache" / "views.bundle"; }
    std::string bundle;
};

TEST_F(RemoteBundleTest, AMissingBundleIsSizedDownloadedIntoTheCacheAndCleared) {
    server.Serve("/views.bundle", bundle);
    StartHost();
    auto location = Location("Views/Van");
    // The same bundle is asked for by location and by label, and both ways must give its full size
    // while the cache is empty.
    auto size = ContentSystem::GetDownloadSizeAsync(std::vector<RC::ResourceLocationPtr>{location});
    auto sizeByLabel = ContentSystem::GetDownloadSizeAsync(std::string("Views"));
    Frame();
    EXPECT_EQ(size.Result(), static_cast<int64_t>(bundle.size()));
    EXPECT_EQ(sizeByLabel.Result(), static_cast<int64_t>(bundle.size()));

    auto download = ContentSystem::DownloadDependenciesAsync({location});
    // The total is known at once, before a frame has run or a byte has arrived.
    EXPECT_EQ(download.GetDownloadStatus().TotalBytes, static_cast<int64_t>(bundle.size()));
    // Transfers need real time, so frames run until the download is done instead of a fixed number
    // of them.
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Status(), RC::AsyncOperationStatus::Succeeded);
    EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, static_cast<int64_t>(bundle.size()));
    EXPECT_EQ(download.GetDownloadStatus().Percent(), 1.0f);
    EXPECT_TRUE(std::filesystem::exists(CacheFile()));
    ContentSystem::Release(download);

    // From the cache now: no request, nothing to fetch.
    auto load = ContentSystem::LoadAssetAsync<Engine::Template>(location);
    Frame();
    EXPECT_EQ(load.Result()->Name(), "Van");
    // Still the one request of the download above.
    EXPECT_EQ(server.Requests("/views.bundle"), 1);
    auto after = ContentSystem::GetDownloadSizeAsync(std::vector<RC::ResourceLocationPtr>{location});
    Frame();
    EXPECT_EQ(after.Result(), 0);

    ContentSystem::ClearDependencyCache({location});  // in use by the load: kept
    EXPECT_TRUE(std::filesystem::exists(CacheFile()));
    // The download was released earlier, so this load is the last user of the bundle. Once it is
    // gone, the same clearing call deletes the file.
    ContentSystem::Release(load);
    ContentSystem::ClearDependencyCache({location});
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    for (auto* h : {&size, &sizeByLabel, &after}) ContentSystem::Release(*h);
}

TEST_F(RemoteBundleTest, AFailedDownloadSaysWhyAndLeavesNothingInTheCache) {
    using Outcome = RC::WebRequestResult::Outcome;
    // A case without a message passes the text check by itself, as an empty string is found at
    // position 0. Its outcome, code and the address in the message are still checked.
    struct Case {
        const char* what;
        std::function<void()> serve;
        Outcome outcome;
        long code;
        const char* message = "";
        std::string baseUrl = {};  // empty: the test server
    };
    UntrustedTlsServer tls(bundle);
    ASSERT_TRUE(tls.Running()) << "openssl is needed to make the test certificate";
    // The code is 0 when no response arrived and 200 when the failure came after good headers. A
    // connection cut early counts as a connection error, whereas a complete answer of 100 bytes is
    // a data error. The "not a bundle" text has exactly the declared length, so it gets past the
    // size check and fails on its content.
    const Case cases[] = {
        {"refused", [] {}, Outcome::ConnectionError, 0, "Could", RefusingBaseUrl()},
        {"stall before the headers", [&] { server.StallBeforeHeaders("/views.bundle"); }, Outcome::ConnectionError, 0,
         "timed out: less than 1024 bytes a second arrived over 1 s"},
        {"stall mid-body", [&] { server.Stall("/views.bundle", bundle); }, Outcome::ConnectionError, 200,
         "timed out: less than 1024 bytes a second arrived over 1 s"},
        {"cut with a length", [&] { server.Cut("/views.bundle", bundle, true); }, Outcome::ConnectionError, 200},
        {"cut without a length", [&] { server.Cut("/views.bundle", bundle, false); }, Outcome::ConnectionError, 200},
        {"redirect", [&] { server.Redirect("/views.bundle", "/elsewhere/views.bundle"); }, Outcome::ProtocolError, 301,
         "HTTP 301 (the server redirects to http://127.0.0.1:"},
        {"untrusted certificate", [] {}, Outcome::ConnectionError, 0, "certificate", tls.BaseUrl()},
        {"not found", [&] { server.Status("/views.bundle", 404); }, RC::WebRequestResult::Outcome::ProtocolError, 404},
        {"server error", [&] { server.Status("/views.bundle", 500); }, RC::WebRequestResult::Outcome::ProtocolError,
         500},
        {"shorter than declared", [&] { server.Serve("/views.bundle", bundle.substr(0, 100)); },
         RC::WebRequestResult::Outcome::DataProcessingError, 200},
        {"longer than declared", [&] { server.Serve("/views.bundle", bundle + "  "); },
         RC::WebRequestResult::Outcome::DataProcessingError, 200},
        {"not a bundle", [&] { server.Serve("/views.bundle", std::string(bundle.size(), '{')); },
         RC::WebRequestResult::Outcome::DataProcessingError, 200},
    };
    for (const auto& c : cases) {
        // The answers are set one case at a time because all of them use the same path on one
        // server, where the next answer takes the place of the last.
        c.serve();
        StartHost();
        // This is the 1 s named in the stall messages. The rate of 1024 bytes a second is not set
        // here.
        ContentSystem::SetStallTimeout(1);
        if (!c.baseUrl.empty()) ContentSystem::SetRemoteBaseUrl(c.baseUrl);
        auto load = ContentSystem::LoadAssetAsync<Engine::Template>(Location("Views/Van"));
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); })) << c.what;
        ASSERT_EQ(load.Status(), RC::AsyncOperationStatus::Failed) << c.what;
        // The load fails because the bundle it depends on failed, so the remote error lies further
        // down the chain.
        auto remote = RemoteErrorOf(load.OperationException());
        ASSERT_TRUE(remote) << c.what;
        EXPECT_EQ(remote->GetWebRequestResult().Result, c.outcome) << c.what << ": " << remote->what();
        EXPECT_EQ(remote->ResponseCode(), c.code) << c.what;
        EXPECT_NE(std::string(remote->what()).find(c.message), std::string::npos) << c.what << ": " << remote->what();
        EXPECT_NE(std::string(remote->what()).find("/views.bundle"), std::string::npos) << c.what;
        EXPECT_FALSE(std::filesystem::exists(CacheFile())) << c.what;
        std::error_code ec;
        // With an error code, is_empty answers false for a folder that does not exist instead of
        // throwing. The check therefore also requires that the cache folder is there.
        EXPECT_TRUE(std::filesystem::is_empty(CacheFile().parent_path(), ec)) << c.what << ": a partial file is left";
        ContentSystem::Release(load);
    }
}

// About 15 s: two of the cases run into their deadline of 6 s.
TEST_F(RemoteBundleTest, ASlowOrEndlessDownloadEndsByItsDeadlineOrItsMinimumRateAndAGoodSlowOneCompletes) {
    using Clock = std::chrono::steady_clock;
    EndlessHeadersServer endless;
    struct Case {
        const char* what;
        std::function<void()> serve;
        std::string baseUrl;  // empty: the test server
        int window;           // seconds the minimum rate is measured over
        const char* message;  // empty: the download succeeds
    };
    // At 3 bytes a second the 3000 bytes would need 1000 s, and only about 18 arrive within the
    // deadline of 6 s. At 2000 a second they need about 1.5 s: longer than the window of 1 s, well
    // inside the deadline.
    const Case cases[] = {
        // The window is longer than the deadline: only the deadline ends these two.
        {"a body at 3 bytes a second", [&] { server.Trickle("/views.bundle", bundle, 3); }, {}, 30,
         "timed out: not done within the deadline of 6 s for 3000 bytes"},
        {"headers without end", [] {}, endless.BaseUrl(), 30,
         "timed out: not done within the deadline of 6 s for 3000 bytes"},
        {"a body at 3 bytes a second, measured over 1 s", [&] { server.Trickle("/views.bundle", bundle, 3); }, {}, 1,
         "timed out: less than 1000 bytes a second arrived over 1 s"},
        // Header bytes do not count towards the rate.
        {"headers without end, measured over 1 s", [] {}, endless.BaseUrl(), 1,
         "timed out: less than 1000 bytes a second arrived over 1 s"},
        {"a body at twice the minimum rate", [&] { server.Trickle("/views.bundle", bundle, 2000); }, {}, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.serve();
        StartHost();
        ContentSystem::SetStallTimeout(c.window);
        ContentSystem::SetMinimumDownloadRate(1000);
        ContentSystem::SetDownloadDeadlineFloor(2);
        // Asked after the rate and the floor are set, since both go into it. The figure of 6 s in
        // the messages above comes from here.
        const int64_t deadline = ContentSystem::DownloadDeadline(static_cast<int64_t>(bundle.size()));
        ASSERT_EQ(deadline, 2 + 3 + 1);  // the floor, 3000 bytes at 1000 a second, a second for the rounding
        if (!c.baseUrl.empty()) ContentSystem::SetRemoteBaseUrl(c.baseUrl);
        const auto start = Clock::now();
        auto load = ContentSystem::LoadAssetAsync<Engine::Template>(Location("Views/Van"));
        // Waits 3 s beyond the deadline, 9 s in all, so a download that ignores it fails the test
        // instead of hanging it. The check below is stricter and allows 7 s.
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }, static_cast<double>(deadline) + 3));
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_LE(took, static_cast<double>(deadline) + 1);
        // An empty message marks the case that must succeed.
        if (!*c.message) {
            ASSERT_EQ(load.Status(), RC::AsyncOperationStatus::Succeeded);
            EXPECT_EQ(load.Result()->Name(), "Van");
            EXPECT_GT(took, 1.0);  // longer than the window: the rate was checked while it ran
            EXPECT_EQ(std::filesystem::file_size(CacheFile()), bundle.size());
        } else {
            ASSERT_EQ(load.Status(), RC::AsyncOperationStatus::Failed);
            auto remote = RemoteErrorOf(load.OperationException());
            ASSERT_TRUE(remote);
            // Running out of time counts as a connection error, whether the deadline or the
            // minimum rate ended the transfer.
            EXPECT_EQ(remote->GetWebRequestResult().Result, RC::WebRequestResult::Outcome::ConnectionError);
            EXPECT_NE(std::string(remote->what()).find(c.message), std::string::npos) << remote->what();
            std::error_code ec;
            EXPECT_TRUE(std::filesystem::is_empty(CacheFile().parent_path(), ec)) << "a partial file is left";
        }
        ContentSystem::Release(load);
    }
    // Two cases go to this server, and one connection for each shows that a timed-out download is
    // not tried again.
    EXPECT_EQ(endless.Connections(), 2);
}

TEST_F(RemoteBundleTest, OfflineTheDownloadFailsWithoutARequest) {
    // The server would deliver the bundle, so a failure can only come from the reachability set
    // below.
    server.Serve("/views.bundle", bundle);
    StartHost();
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto download = ContentSystem::DownloadDependenciesAsync({Location("Views/Van")});
    ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
    // Had the download succeeded without an error, the result would be empty and the next line
    // would stop the test.
    auto remote = RemoteErrorOf(download.OperationException());
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->GetWebRequestResult().Result, RC::WebRequestResult::Outcome::ConnectionError);
    EXPECT_EQ(server.Requests("/views.bundle"), 0);
    ContentSystem::Release(download);
}

TEST_F(RemoteBundleTest, ReleasingADownloadStopsTheTransfer) {
    server.Stall("/views.bundle", bundle);
    StartHost();
    auto download = ContentSystem::DownloadDependenciesAsync({Location("Views/Van")});
    // Waits for the request to reach the server, so that the release below interrupts a running
    // transfer and not one that has yet to start.
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/views.bundle") == 1; }));
    ContentSystem::Release(download);
    // A new request starts afresh rather than joining the abandoned one.
    server.Serve("/views.bundle", bundle);
    auto again = ContentSystem::DownloadDependenciesAsync({Location("Views/Van")});
    ASSERT_TRUE(RunUntil([&] { return again.IsDone(); }));
    EXPECT_EQ(again.Status(), RC::AsyncOperationStatus::Succeeded);
    // The second request proves that the new download did not take over the stalled one.
    EXPECT_EQ(server.Requests("/views.bundle"), 2);
    ContentSystem::Release(again);
}

// Uses the content that ships with the engine instead of the fixtures' made-up bundles, so it
// fails when a bundle is changed without its catalog entry.
TEST(ShippedContent, TheCatalogsBundlesMatchTheirSizesAndHoldEveryAsset) {
    Engine::TestHost host;
    host.BootEmpty();
    const auto root = host.ContentPath() / RC::Catalog::Folder;
    auto catalog = RC::Catalog::Read(root / RC::Catalog::FileName);
    // Keeps each bundle under its name, so one used by many assets is read and measured once.
    std::map<std::string, std::shared_ptr<const RC::Bundle>> bundles;
    for (const auto& location : catalog->Locator()->AllLocations()) {
        for (const auto& dep : location->Dependencies()) {
            // Remote bundles are skipped because their files are not part of the shipped folder.
            if (dep->Bundle().remote || bundles.count(dep->PrimaryKey())) continue;
            auto file = root / RC::Catalog::BundlesFolder / dep->Bundle().fileName;
            EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(file)), dep->Bundle().size) << file;
            bundles[dep->PrimaryKey()] = RC::Bundle::Read(file, dep->PrimaryKey(), dep->Bundle().size);
        }
        // An asset's own bundle comes first among its dependencies. The loop above has read it if
        // it is not remote, so the lookup below finds it filled.
        const auto& own = location->Dependencies().front();
        if (!own->Bundle().remote) {
            EXPECT_NE(bundles[own->PrimaryKey()]->Find(location->InternalId()), nullptr) << location->PrimaryKey();
        }
    }
    // Beyond the files themselves, two shipped addresses are taken through the running system,
    // from key to instance. One frame has to be enough for each.
    for (const char* address : {"Core/Location/Location 1", "Character/CharacterController"}) {
        auto handle = ContentSystem::InstantiateAsync(std::string(address));
        host.RunFrames(1);
        ASSERT_EQ(handle.Status(), RC::AsyncOperationStatus::Succeeded) << address;
        EXPECT_TRUE(handle.Result()) << address;
        ContentSystem::Release(handle);
    }
}

}  // namespace
}  // namespace RemoteContentTests
