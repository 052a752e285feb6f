// Asset keys, resource locations and the asset facade.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetManager/AssetKey.h"
#include "AssetManager/AssetKeyCollectionExtensions.h"
#include "AssetManager/Assets.h"
#include "AssetManager/ComponentReference.h"
#include "AssetManager/InternetReachabilityException.h"
#include "AssetManager/ResourceLocations.h"
#include "Engine/Core/ConfigAsset.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/RemoteContent/ContentSystem.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "ProgressLog.h"
#include "support/RemoteContentTestSupport.h"

namespace RemoteContentTests {
namespace {

namespace RC = Engine::RemoteContent;
using Brannock::AssetManagement::AssetKey;
using Brannock::AssetManagement::AssetKeyCollectionExtensions;
using Brannock::AssetManagement::Assets;
using Brannock::AssetManagement::ComponentReference;
using Brannock::AssetManagement::ILoadingErrorResolver;
using Brannock::AssetManagement::LoadingErrorResolve;
using Brannock::AssetManagement::ReleaseWhenDestroyed;
using Brannock::AssetManagement::ResourceLocations;

// Identifies the template entry of "Cars/Van". The key parsed from JSON further down spells out
// the same value, so the two must change together.
constexpr const char* kVanGuid = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr const char* kTuningGuid = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

// Config type that the "Tuning" and "Far" entries load as. FromJson reads the field with at(), so
// data without "speed" raises an exception instead of leaving 0.
struct Tuning : Engine::ConfigAsset {
    int speed = 0;
    void FromJson(const nlohmann::json& j) { speed = j.at("speed").get<int>(); }
};

// Has no behaviour of its own; it marks the Van template so that lookups by component type have
// something to find.
class Wheel : public Engine::Behaviour {
    ENGINE_COMPONENT(Wheel)
};

// Cancels a token source from inside instantiation, at a moment that a test could not reach from
// outside.
class CancelOnAwake : public Engine::Behaviour {
    ENGINE_COMPONENT(CancelOnAwake)
public:
    // Static because the component is built from bundle data by its registered name, which leaves
    // no way to pass it an argument. While it is null, Awake just counts.
    static inline Engine::CancellationTokenSource* source = nullptr;
    // Copies woken in this run.
    static int& Woken() {
        static Engine::HostLocal<int> woken;
        return woken.Get();
    }

protected:
    void Awake() override {
        ++Woken();
        if (source) source->Cancel();
    }
};

// Plays back a fixed list of decisions, one for each question. One question too many makes at()
// throw, so an unexpected extra retry cannot go unnoticed.
struct ScriptedResolver : ILoadingErrorResolver {
    explicit ScriptedResolver(std::vector<LoadingErrorResolve> answers) : answers(std::move(answers)) {}
    Engine::Task<LoadingErrorResolve> GetResolve() override {
        return Engine::Task<LoadingErrorResolve>::FromResult(answers.at(static_cast<std::size_t>(asked++)));
    }
    std::vector<LoadingErrorResolve> answers;
    int asked = 0;
};

// Sets up a catalog in which some addresses have two entries, some labels overlap, and two assets
// live in a remote bundle. The tests rely on the order of the entries and on their labels, so
// adding or moving one can change expected counts and results.
class FacadeTest : public RemoteContentTest {
protected:
    void SetUp() override {
        // These names have to equal the "type" strings in the template data below, as they are how
        // a component is found when a template is built.
        Engine::TypeRegistry::Register<Engine::Component, Wheel>("Wheel");
        Engine::TypeRegistry::Register<Engine::Component, CancelOnAwake>("CancelOnAwake");
        content.AddLocalBundle("core", {{"Van", {{"name", "Van"}, {"components", {{{"type", "Wheel"}}}}}},
                                        {"VanPaint", {{"speed", 0}}},
                                        {"Plain", TemplateTree("Plain")},
                                        {"Trap", {{"name", "Trap"}, {"components", {{{"type", "CancelOnAwake"}}}}}},
                                        {"Tuning", {{"speed", 7}}},
                                        {"Texture", {{"speed", 1}}}});
        // Shares its address with the template on the next line. Both are wanted: they show that
        // an asynchronous lookup picks the template over another kind.
        content.AddAsset("Cars/Van", "Material", "core", "VanPaint");
        content.AddAsset("Cars/Van", "Template", "core", "Van", kVanGuid, {"Cars"});
        // The one entry with both labels. "Cars" also covers the Van template and "Old" also
        // covers the Tuning config, so asking for both labels together leaves this entry alone.
        content.AddAsset("Cars/Plain", "Template", "core", "Plain", {}, {"Cars", "Old"});
        content.AddAsset("Cars/Trap", "Template", "core", "Trap");
        // Comes before the Config entry of the same address on purpose: neither is a template, so
        // the later of the two is the expected answer.
        content.AddAsset("Tuning", "Texture", "core", "Texture");
        content.AddAsset("Tuning", "Config", "core", "Tuning", kTuningGuid, {"Old"});
        remote = content.AddRemoteBundle("remote", {{"Far", {{"speed", 9}}}, {"FarVan", TemplateTree("FarVan")}}, 2000);
        content.AddAsset("Far", "Config", "remote", "Far");
        content.AddAsset("Cars/FarVan", "Template", "remote", "FarVan");
    }

    // Runs frames until the task ends and then takes its result, which rethrows a failure or
    // cancellation to the test. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    template <class T>
    T Await(Engine::Task<T> task) {
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }
    // Result() gives nothing back here but is still called, so that a failed task raises its
    // exception.
    void Await(Engine::Task<void> task) {
        EXPECT_TRUE(Finish(task));
        task.Result();
    }

    // Kept so that each test can decide how the server answers for the remote bundle: serve it,
    // fail first, or refuse.
    std::string remote;
};

TEST_F(FacadeTest, GetAsyncPrefersTheTemplateElseTakesTheLastAndAnswersFromTheCacheAtOnce) {
    StartHost();
    auto van = Await(ResourceLocations::GetAsync(std::string("Cars/Van")));
    ASSERT_TRUE(van);
    EXPECT_TRUE(van->IsSceneObject());
    auto tuning = Await(ResourceLocations::GetAsync(std::string("Tuning")));
    EXPECT_EQ(tuning->ResourceType(), RC::AssetKind::Config);  // neither is a template: the last one

    auto again = ResourceLocations::GetAsync(std::string("Cars/Van"));
    ASSERT_TRUE(again.IsCompleted());  // no frame
    EXPECT_EQ(again.Result(), van);
    // An unknown address gives null and no exception.
    EXPECT_EQ(Await(ResourceLocations::GetAsync(std::string("Nothing"))), nullptr);
    // Counts the Van template and "Cars/Plain". The Van material has the same address but no
    // label.
    EXPECT_EQ(Await(ResourceLocations::GetAsync(RC::AssetLabelReference("Cars"))).size(), 2u);
    // Several keys narrow the result: "Cars" gives Van and Plain, "Old" gives Plain and Tuning,
    // and Plain is what they share.
    auto both = Await(ResourceLocations::GetAsync(std::vector<std::string>{"Cars", "Old"}));
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0]->PrimaryKey(), "Cars/Plain");
}

TEST_F(FacadeTest, AReferenceMustBeResolvedBeforeItsSynchronousUseAndAnotherReferenceObjectIsAnotherKey) {
    StartHost();
    RC::AssetReference reference(kVanGuid);
    auto resolved = Await(ResourceLocations::GetAsync(reference));
    EXPECT_EQ(ResourceLocations::Get(reference), resolved);
    // Copying keeps the identity of the reference, so the resolved location is found through the
    // copy as well.
    RC::AssetReference copy = reference;  // the same reference
    EXPECT_EQ(ResourceLocations::Get(copy), resolved);

    RC::AssetReference other(kVanGuid);
    // The guid is the same and was resolved above, yet a separately constructed reference is a key
    // of its own. It throws until it has been through GetAsync itself.
    EXPECT_THROW(ResourceLocations::Get(other), std::logic_error);
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, std::string("Existing resource location for ") + kVanGuid +
                                                         " not found. You have to preload it first"));
    // A malformed guid gives null, unlike a well-formed one that was not resolved, which throws.
    EXPECT_EQ(ResourceLocations::Get(RC::AssetReference("not a guid")), nullptr);

    // Addresses: the last location the catalog knows, without preferring templates.
    EXPECT_EQ(ResourceLocations::Get("Cars/Van")->ResourceType(), RC::AssetKind::Template);
    // Clears the messages of the lookups above, so the check below sees what this one lookup logs.
    host->ClearLog();
    EXPECT_EQ(ResourceLocations::Get("Nowhere"), nullptr);
    EXPECT_TRUE(host->HasLog(Engine::LogType::Error, "Wasn't able to find ResourceLocation for Nowhere"));
}

TEST_F(FacadeTest, AddLocationKeepsTheFirstRecordOfAnAsset) {
    StartHost();
    // Made by hand and not loaded, which shows that the record can be kept for an asset that came
    // from elsewhere.
    auto asset = std::make_shared<Tuning>();
    asset->SetName("Fast");
    auto first = Await(ResourceLocations::GetAsync(std::string("Tuning")));
    auto second = Await(ResourceLocations::GetAsync(std::string("Cars/Van")));
    ResourceLocations::AddLocation(asset, first);
    // The second record is refused with a warning that names the asset and its type. Replacing the
    // first would make a later unload by asset act on the wrong location.
    ResourceLocations::AddLocation(asset, second);
    EXPECT_EQ(ResourceLocations::Get(asset), first);
    EXPECT_TRUE(
        host->HasLog(Engine::LogType::Warning, "[ResourceLocations] Location for Fast (Tuning) already exists."));
    ResourceLocations::RemoveLocation(asset);
    EXPECT_EQ(ResourceLocations::Get(asset), nullptr);
}

TEST_F(FacadeTest, KeysResolveTogetherAndAKeyWithoutContentLeavesAnEmptyEntry) {
    StartHost();
    EXPECT_FALSE(AssetKey().IsValid());
    EXPECT_TRUE(AssetKey::From(RC::AssetReference(kVanGuid)).IsValid());
    auto list = Await(AssetKeyCollectionExtensions::GetResourceLocations(
        {AssetKey::From("Cars/Plain"), AssetKey(), AssetKey::From("No/Content")}));
    // Three keys give two entries. The default key is invalid and is dropped, while "No/Content"
    // is a valid key that finds nothing and stays as null.
    ASSERT_EQ(list.size(), 2u);
    // Counts nulls instead of indexing, so the test does not depend on the order in which the keys
    // finish.
    EXPECT_EQ(std::count(list.begin(), list.end(), nullptr), 1);

    // From data: the address wins over the reference; an empty reference is none.
    auto both =
        nlohmann::json::parse(R"({"_key":"Cars/Plain","_assetReference":{"guid":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}})")
            .get<AssetKey>();
    // The reference in the data carries the guid of the Van, so getting Plain proves that the
    // address was used.
    EXPECT_EQ(Await(both.GetResourceLocation())->PrimaryKey(), "Cars/Plain");
    auto none = nlohmann::json::parse(R"({"_key":"","_assetReference":{"guid":""}})").get<AssetKey>();
    EXPECT_FALSE(none.IsValid());
}

TEST_F(FacadeTest, ASecondLoadAnswersAtOnceWithProgressOneAndOneUnloadReleasesIt) {
    StartHost();
    ProgressLog firstProgress, secondProgress;
    auto first = Await(Assets::LoadAsync<Tuning>(std::string("Tuning"), &firstProgress));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->speed, 7);
    EXPECT_EQ(firstProgress.reports.back(), 1.0f);
    // The load itself recorded which location the asset came from, and that record is what later
    // lets Unload take the asset alone.
    auto location = ResourceLocations::Get(first);
    ASSERT_TRUE(location);
    // This copy of the registry's handle adds no reference, as the count of 1 shows. It is kept to
    // observe the release after the registry has dropped its own.
    auto handle = Assets::Handles().HandleOf(location);
    ASSERT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.Operation()->ReferenceCount(), 1);

    auto second = Assets::LoadAsync<Tuning>(location, &secondProgress);
    ASSERT_TRUE(second.IsCompleted());  // no frame, no new operation
    EXPECT_EQ(second.Result(), first);
    // Exactly one report, the final value: a loaded asset skips the intermediate ones.
    EXPECT_EQ(secondProgress.reports, std::vector<float>{1.0f});
    // The second load took no reference. If it had, the single Unload below would leave the asset
    // alive.
    EXPECT_EQ(handle.Operation()->ReferenceCount(), 1);

    // One call undoes everything the load set up: the operation is released, the asset destroyed,
    // and both the handle and the location record are removed.
    Assets::Unload(first);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_FALSE(Assets::Handles().Contains(location));
    EXPECT_EQ(ResourceLocations::Get(first), nullptr);
    Assets::Unload(first);  // destroyed: nothing
    Assets::Unload(std::string());
    Assets::Unload(RC::AssetReference());
}

TEST_F(FacadeTest, AnUnloadWhileTheLoadRunsDoesNothingAndAMissingLocationLoadsNothing) {
    StartHost();
    auto location = Await(ResourceLocations::GetAsync(std::string("Tuning")));
    auto load = Assets::LoadAsync<Tuning>(location);
    // Waits for the handle to be registered, which can happen while the load is still running. An
    // Unload before that point would find nothing and prove less.
    ASSERT_TRUE(RunUntil([&] { return Assets::Handles().Contains(location); }));
    // Ignored because the load has not finished. Releasing here would destroy the asset that the
    // waiting caller is about to receive.
    Assets::Unload(location);
    EXPECT_TRUE(Assets::Handles().Contains(location));
    auto tuning = Await(load);
    EXPECT_FALSE(tuning->IsDestroyed());
    EXPECT_TRUE(Assets::Handles().HandleOf(location).IsValid());

    // With no location there is nothing to wait for, so the task is complete at once with null.
    // The address below has to be looked up first, but ends in null too.
    auto none = Assets::LoadAsync<Tuning>(RC::ResourceLocationPtr());
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result(), nullptr);
    EXPECT_EQ(Await(Assets::LoadAsync<Tuning>(std::string("No/Content"))), nullptr);
}

// Two loads of one location that overlap hold one reference each; afterwards the registry must
// hold the only one, so that one Unload really unloads.
TEST_F(FacadeTest, OverlappingLoadsOfOneLocationLeaveOneHandleThatOneUnloadReleases) {
    StartHost();
    auto location = Await(ResourceLocations::GetAsync(std::string("Tuning")));
    // The second load starts in the same frame, then one and two frames later, to meet the first
    // at different stages. Each round ends unloaded, so the next one starts from a fresh load.
    for (int secondStartsAfter : {0, 1, 2}) {
        auto first = Assets::LoadAsync<Tuning>(location);
        for (int i = 0; i < secondStartsAfter; ++i) Frame();
        auto second = Assets::LoadAsync<Tuning>(location);
        auto a = Await(first);
        auto b = Await(second);
        ASSERT_TRUE(a);
        // Both callers get the same object, so the single Unload below destroys it for both.
        EXPECT_EQ(a, b);
        auto handle = Assets::Handles().HandleOf(location);
        ASSERT_TRUE(handle.IsValid());
        EXPECT_EQ(handle.Operation()->ReferenceCount(), 1) << "second load " << secondStartsAfter << " frames later";
        Assets::Unload(location);
        EXPECT_FALSE(handle.IsValid());
        EXPECT_TRUE(a->IsDestroyed());
    }
}

TEST_F(FacadeTest, AMultiLoadRetriesAKeyAsTheResolverSaysAndCancelEndsIt) {
    // Two failures and then the bundle. The script has exactly two Retry answers to match, giving
    // three requests and two questions.
    server.FailThenServe("/remote.bundle", remote, 2);
    StartHost();
    auto resolver =
        std::make_shared<ScriptedResolver>(std::vector{LoadingErrorResolve::Retry, LoadingErrorResolve::Retry});
    ProgressLog progress;
    // "Tuning" is asked for twice. Results keep the order and the duplicates of the keys, so
    // entries 0 and 2 are the same asset and entry 1 is "Far".
    auto all = Await(Assets::LoadAsync<Tuning>({std::string("Tuning"), std::string("Far"), std::string("Tuning")},
                                               &progress, resolver));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->speed, 9);
    EXPECT_EQ(all[0], all[2]);
    EXPECT_EQ(server.Requests("/remote.bundle"), 3);
    EXPECT_EQ(resolver->asked, 2);
    EXPECT_FLOAT_EQ(progress.reports.back(), 1.0f);

    // The asset and its cached bundle both have to go. Otherwise the next load would be answered
    // without the server, and its 500 would never be met.
    Assets::Unload(all[1]);
    Assets::DownloadManager().ClearCache(ResourceLocations::Get(std::string("Far")));
    server.Status("/remote.bundle", 500);
    auto cancel = std::make_shared<ScriptedResolver>(std::vector{LoadingErrorResolve::Cancel});
    auto cancelled = Assets::LoadAsync<Tuning>({std::string("Far")}, nullptr, cancel);
    ASSERT_TRUE(Finish(cancelled));
    EXPECT_TRUE(cancelled.IsCanceled());
    // The same failure with no resolver is not cancelled but faulted, and Result() throws the
    // operation's exception.
    auto alone = Assets::LoadAsync<Tuning>({std::string("Far")}, nullptr, nullptr);
    ASSERT_TRUE(Finish(alone));
    EXPECT_TRUE(alone.IsFaulted());
    EXPECT_THROW(alone.Result(), RC::OperationException);
}

TEST_F(FacadeTest, InstancesCarryReleaseWhenDestroyedAndDestroyingOneReleasesIt) {
    StartHost();
    auto* parent = Engine::SceneObject::Create("Parent");
    auto* van = Await(Assets::InstantiateAsync(std::string("Cars/Van"), glm::vec3(0, 0, 5), glm::quat(1, 0, 0, 0),
                                               parent->GetTransform()));
    ASSERT_NE(van, nullptr);
    EXPECT_NE(van->GetComponent<ReleaseWhenDestroyed>(), nullptr);
    EXPECT_EQ(van->ParentObject(), parent);
    // Asking for a component type returns that component on the new instance, so the object to
    // destroy is reached through it.
    auto* wheel = Await(Assets::InstantiateAsync<Wheel>(RC::AssetReference(kVanGuid)));
    ASSERT_NE(wheel, nullptr);

    // Each instance holds the template's load through its instantiation.
    auto templateLoad = RC::ContentSystem::LoadAssetAsync<Engine::Template>(ResourceLocations::Get("Cars/Van"));
    // One reference for the van, one for the wheel's instance and one for the load on the line
    // above. After both instances are destroyed the test's own is left, hence 1 below.
    EXPECT_EQ(templateLoad.Operation()->ReferenceCount(), 3);
    Engine::Object::Destroy(van);
    Engine::Object::Destroy(wheel->GetSceneObject());
    // Destruction takes effect with the frame, so the counts cannot be compared before it has run.
    Frame();
    EXPECT_EQ(templateLoad.Operation()->ReferenceCount(), 1);
    RC::ContentSystem::Release(templateLoad);

    // Instantiating an unknown address throws, whereas loading one gives null.
    EXPECT_THROW(Await(Assets::InstantiateAsync(std::string("No/Content"))), RC::InvalidKeyException);
}

TEST_F(FacadeTest, CancellingAfterTheInstanceIsMadeReleasesItAndCancelsTheCall) {
    StartHost();
    Engine::CancellationTokenSource source;
    CancelOnAwake::source = &source;  // the copy cancels as it wakes, before the call hands it over
    auto call = Assets::InstantiateAsync(std::string("Cars/Trap"), nullptr, source.Token());
    ASSERT_TRUE(Finish(call));
    // The pointer is static and the source local to this test, so it must be cleared before the
    // source goes away.
    CancelOnAwake::source = nullptr;
    EXPECT_TRUE(call.IsCanceled());
    // Rules out the easy explanation that the call was cancelled before any copy existed.
    EXPECT_EQ(CancelOnAwake::Woken(), 1);  // it was made...
    Frame();
    EXPECT_EQ(Engine::SceneObject::Find("Trap(Clone)"), nullptr);  // ...and released
}

TEST_F(FacadeTest, InstantiatingMissingContentOfflineFailsInTheDownloadAndMakesNothing) {
    // The server could deliver the bundle, so the zero requests checked below show that the call
    // stopped at the reachability check and not at a failed request.
    server.Serve("/remote.bundle", remote);
    StartHost();
    auto& background = Assets::DownloadManager().BackgroundContentDownloader();
    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto call = Assets::InstantiateAsync(std::string("Cars/FarVan"));
    ASSERT_TRUE(Finish(call));
    EXPECT_THROW(call.Result(), Brannock::AssetManagement::InternetReachabilityException);
    EXPECT_EQ(Engine::SceneObject::Find("FarVan(Clone)"), nullptr);
    EXPECT_EQ(server.Requests("/remote.bundle"), 0);
    EXPECT_TRUE(background.CancellationTokenSource());  // the closed scope restarted it
    // Stops the restarted background download so that it does not go on after the test.
    background.Cancel();
}

TEST_F(FacadeTest, TheSynchronousInstantiateCopiesALoadedTemplateOnly) {
    StartHost();
    RC::AssetReference reference(kVanGuid);
    // Throws for a reference that was never resolved. Once it is resolved but its template is not
    // loaded, the same call returns null, as the last line shows.
    EXPECT_THROW(Assets::Instantiate<Wheel>(reference, nullptr), std::logic_error);  // never resolved
    auto loaded = Await(Assets::LoadAsync<Engine::Template>(reference));
    ASSERT_TRUE(loaded);
    auto* wheel = Assets::Instantiate<Wheel>(reference, nullptr);
    ASSERT_NE(wheel, nullptr);
    EXPECT_NE(wheel->GetComponent<ReleaseWhenDestroyed>(), nullptr);
    Assets::Unload(reference);
    EXPECT_EQ(Assets::Instantiate<Wheel>(reference, nullptr), nullptr);  // unloaded
}

TEST_F(FacadeTest, AComponentReferenceAnswersTheComponentAndAcceptsOnlyTemplatesThatCarryIt) {
    StartHost();
    ComponentReference<Wheel> wheels(kVanGuid);
    auto made = wheels.InstantiateAsync(glm::vec3(0), glm::quat(1, 0, 0, 0));
    // ComponentReference returns operation handles and not tasks, so the test polls IsDone instead
    // of using Finish.
    ASSERT_TRUE(RunUntil([&] { return made.IsDone(); }));
    ASSERT_TRUE(made.Result());
    auto* object = made.Result()->GetSceneObject();
    // An object passes because it carries a Wheel; a string naming an asset path does not.
    EXPECT_TRUE(wheels.ValidateAsset(object));
    EXPECT_FALSE(wheels.ValidateAsset(std::string("Assets/Van.prefab")));
    // Invalidates the handle at once, while the object itself is gone after the next frame.
    ComponentReference<Wheel>::ReleaseInstance(made);
    EXPECT_FALSE(made.IsValid());
    Frame();
    EXPECT_EQ(Engine::SceneObject::Find("Van(Clone)"), nullptr);

    auto load = wheels.LoadAssetAsync();
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    ASSERT_TRUE(load.Result());
    EXPECT_TRUE(wheels.ValidateAsset(*load.Result()));
    RC::ContentSystem::Release(load);
}

TEST_F(FacadeTest, CatalogCallsCompleteAndLogTheirFailures) {
    StartHost();
    auto init = Assets::InitializeAsync(false);
    ASSERT_TRUE(Finish(init));
    EXPECT_EQ(ResourceLocations::Get("Cars/Plain")->PrimaryKey(), "Cars/Plain");
    auto update = Assets::CheckAndUpdateCatalogsAsync(true, 3);
    ASSERT_TRUE(Finish(update));
    EXPECT_TRUE(update.IsCompletedSuccessfully());

    Engine::Network::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto offline = Assets::CheckAndUpdateCatalogsAsync(true, 3);
    ASSERT_TRUE(Finish(offline));
    EXPECT_TRUE(offline.IsCompletedSuccessfully());
    // Being offline ends the update after the first attempt even though three were allowed, and
    // the task still completes successfully with the error in the log.
    EXPECT_EQ(host->CountLog("Brannock.AssetManagement.InternetReachabilityException"), 1);  // logged once, no retry
}

// Builds its own host instead of using the fixture, as it needs a content folder with no catalog
// in it.
TEST(FacadeWithoutCatalog, InitialisationLogsEachFailedAttemptAndCompletes) {
    // Declared before the host so that it is destroyed after it, and the folder outlives the host
    // that reads from it.
    ContentFolder empty;  // no catalog at all
    auto options = Engine::TestHost::DefaultOptions();
    options.contentPath = empty.Path();
    Engine::TestHost host(options);
    host.BootEmpty();
    auto once = Assets::InitializeAsync(false);
    host.RunFrames(4);
    EXPECT_TRUE(once.IsCompletedSuccessfully());
    EXPECT_EQ(host.CountLog("The content catalog couldn't be read."), 1);
    // Allows three attempts where the first call made one. The log is not cleared in between, so
    // the expected total is 1 + 3 = 4.
    auto thrice = Assets::InitializeAsync(true, 3);
    host.RunFrames(12);
    EXPECT_TRUE(thrice.IsCompletedSuccessfully());
    EXPECT_EQ(host.CountLog("The content catalog couldn't be read."), 4);
}

}  // namespace
}  // namespace RemoteContentTests
