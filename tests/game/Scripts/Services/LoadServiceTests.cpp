// The scene asset cache.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetManager/Assets.h"
#include "AssetManager/ResourceLocations.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Services/LoadService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Services/ServicesConfig.h"
#include "support/RemoteContentTestSupport.h"

namespace RemoteContentTests {
namespace {

namespace RC = Engine::RemoteContent;
using Brannock::AssetManagement::Assets;
using Brannock::AssetManagement::ResourceLocations;
using Geartide::LoadService;

// Each id is used twice: SetUp puts it in the catalogue entry, and an asset reference built from
// the same constant finds that entry again.
constexpr const char* kCar = "cccccccccccccccccccccccccccccccc";
constexpr const char* kRoom = "dddddddddddddddddddddddddddddddd";
constexpr const char* kBroken = "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee";

// The fixture's members, references included, are built before SetUp runs, so they exist before
// the host does and are resolved later, when a test uses them.
class LoadServiceTest : public RemoteContentTest {
protected:
    void SetUp() override {
        content.AddLocalBundle("views", {{"Car", TemplateTree("Car")}, {"Room", TemplateTree("Room")}});
        content.AddAsset("Views/Car", "Template", "views", "Car", kCar);
        content.AddAsset("Views/Room", "Template", "views", "Room", kRoom);
        // This template gets a remote bundle of its own while the other two share a local one, so
        // a test can make the server refuse it without touching Car or Room.
        bundle = content.AddRemoteBundle("broken", {{"Broken", TemplateTree("Broken")}}, 1200);
        content.AddAsset("Views/Broken", "Template", "broken", "Broken", kBroken);
        StartHost();
    }

    // The facade's handle of a reference's location: how the tests see whether it is loaded.
    RC::AsyncOperationHandle<> HandleOf(const RC::AssetReference& reference) {
        return Assets::Handles().HandleOf(ResourceLocations::Get(reference));
    }

    // An ASSERT here leaves this helper, not the test that called it. Calling Result afterwards
    // rethrows a failed load, so the failure shows at the preload and not later as a missing
    // entry.
    void Preload(std::vector<RC::AssetReference> references) {
        auto task = service.Preload(std::move(references));
        ASSERT_TRUE(Finish(task));
        task.Result();
    }

    LoadService service;
    RC::AssetReference car{kCar};
    RC::AssetReference room{kRoom};
    std::string bundle;
};

// The count goes 0 after the preload, 1 after Get, 0 after the first Unload, and the entry is
// still cached. It takes an Unload that finds the count already at 0 to drop the entry.
TEST_F(LoadServiceTest, PreloadGetUnloadKeepsTheEntryAtCountZeroAndASecondUnloadReleasesIt) {
    Preload({car});
    ASSERT_NE(service.Find(car), nullptr);
    EXPECT_EQ(service.Find(car)->UsedAmount, 0);
    // Taken while the asset is loaded and kept, so the same handle can be asked again after each
    // Unload.
    auto handle = HandleOf(car);
    ASSERT_TRUE(handle.IsValid());
    auto original = service.Get(car);
    ASSERT_TRUE(original);
    EXPECT_EQ(original->Name(), "Car");
    EXPECT_EQ(service.Find(car)->UsedAmount, 1);

    service.Unload({car});
    ASSERT_NE(service.Find(car), nullptr);
    EXPECT_EQ(service.Find(car)->UsedAmount, 0);
    EXPECT_TRUE(handle.IsValid());
    service.Unload({car});
    EXPECT_EQ(service.Find(car), nullptr);
    EXPECT_FALSE(handle.IsValid());
    service.Unload({car});  // not cached: nothing
}

// Instantiate leaves UsedAmount at 0, so a single Unload is enough to drop the template even
// though two copies are in use.
TEST_F(LoadServiceTest, CopiesDoNotCountAndOutliveTheTemplate) {
    Preload({car});
    auto* first = service.Instantiate(car);
    auto* second = service.Instantiate<Engine::SceneObject>(car, glm::vec3(0, 0, 4), glm::quat(1, 0, 0, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(service.Find(car)->UsedAmount, 0);
    service.Unload({car});
    EXPECT_EQ(service.Find(car), nullptr);
    // A frame runs first, so a copy whose destruction was put off until then would be caught too.
    Frame();
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_FALSE(second->IsDestroyed());
    // With the entry gone, both calls give null and do not start a load.
    EXPECT_EQ(service.Instantiate(car), nullptr);
    EXPECT_EQ(service.Get(car), nullptr);
}

// Two references naming one asset share the entry; the one that unloads may never have been
// resolved by the facade.
TEST_F(LoadServiceTest, UnloadingThroughAnotherReferenceToTheSameAssetReleasesItWithoutAThrow) {
    Preload({car});
    auto handle = HandleOf(car);
    RC::AssetReference sameAsset(kCar);
    // Both calls count on the one shared entry, which brings it to 2. The two references in the
    // next Unload take it back to 0, and the third unload releases it.
    EXPECT_EQ(service.Get(sameAsset), service.Get(car));
    service.Unload({sameAsset, sameAsset});
    ASSERT_NE(service.Find(car), nullptr);
    EXPECT_NO_THROW(service.Unload({sameAsset}));
    EXPECT_EQ(service.Find(car), nullptr);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(host->HasLog(Engine::LogType::Error, ""));
}

TEST_F(LoadServiceTest, OverlappingPreloadsRunOneAfterAnotherAndTheSecondLoadsOnlyWhatIsMissing) {
    auto first = service.Preload({car});
    auto second = service.Preload({car, room});
    Frame();
    EXPECT_EQ(service.Find(room), nullptr);  // the second waits for the first
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    ASSERT_NE(service.Find(room), nullptr);
    auto carHandle = HandleOf(car);
    // Car was named in both preloads, so a second load of it would show here as a count of 2.
    EXPECT_EQ(carHandle.Operation()->ReferenceCount(), 1);  // loaded once
    auto again = service.Preload({car});
    EXPECT_TRUE(again.IsCompleted());  // cached: no wait
}

// References load in the order given: car is cached before broken fails, and room, which comes
// after it, is not attempted. The caller sees the fault on its task, and the queue is not left
// blocked for the next preload.
TEST_F(LoadServiceTest, AFailedPreloadReachesItsCallerKeepsWhatLoadedAndLetsTheNextPreloadRun) {
    server.Status("/broken.bundle", 500);
    RC::AssetReference broken(kBroken);
    auto failed = service.Preload({car, broken, room});
    ASSERT_TRUE(Finish(failed));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_NE(service.Find(car), nullptr);
    EXPECT_EQ(service.Find(broken), nullptr);
    EXPECT_EQ(service.Find(room), nullptr);

    auto next = service.Preload({room});
    ASSERT_TRUE(Finish(next, 2.0));
    EXPECT_NE(service.Find(room), nullptr);
}

// Waiting for the load adds no use of its own: the first GetAsync ends at a count of 1, and the
// second, answered from the cache without a frame, makes it 2.
TEST_F(LoadServiceTest, GetAsyncPreloadsWhatIsNotCachedAndCountsOneUse) {
    auto task = service.GetAsync(room);
    ASSERT_TRUE(Finish(task));
    ASSERT_TRUE(task.Result());
    EXPECT_EQ(task.Result()->Name(), "Room");
    EXPECT_EQ(service.Find(room)->UsedAmount, 1);
    auto cached = service.GetAsync(room);
    EXPECT_TRUE(cached.IsCompleted());
    EXPECT_EQ(service.Find(room)->UsedAmount, 2);
    // The cached object is a template, so asking for it as another type throws and does not return
    // null.
    EXPECT_THROW(service.Get<Engine::SceneObject>(room), std::bad_cast);
}

}  // namespace
}  // namespace RemoteContentTests
