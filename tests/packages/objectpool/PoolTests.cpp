/*
 * Checks how pooled objects pass between a key's queue, where they are parked under the pool's
 * hidden root, and the callers they are lent to. Get takes the front of the queue or makes an
 * object from the template, and Release puts it at the back. The effects are read from queue
 * sizes, object state, the journal and the host's log. The fixture boots an empty scene,
 * initialises CoinPool and adds a starter for pre-pooling routines; the tests of the other pools
 * build their own host. Pools are reached through static functions, yet tests expect fresh queues,
 * so the host has to come first.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "PoolTestSupport.h"

namespace PoolTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PoolTest : public ::testing::Test {
protected:
    // The journal outlives a test and is emptied here. InitPool follows the boot because it places
    // its root in a scene, and the starter becomes the only root object of the active scene.
    PoolTest() : host(Options()) {
        Journal().clear();
        host.BootEmpty();
        CoinPool::Instance().InitPool();
        starter = Engine::SceneObject::Create("Starter")->AddComponent<Starter>();
    }

    CoinPool& pool() { return CoinPool::Instance(); }
    // Dereferences the queue unchecked, so pass only keys that have a template; for others
    // PooledObjects returns null.
    std::size_t Parked(const std::string& key) { return pool().PooledObjects(key)->size(); }
    Engine::Scene& ActiveScene() { return *Engine::SceneManager::Current().GetActiveScene(); }

    Engine::TestHost host;
    Starter* starter = nullptr;
};

TEST(PoolItemTest, ACountThatDoesNotFitIsRefusedNamingItsField) {
    // One number far too large, one below zero, and 4294967296, which is one more than 32 unsigned
    // bits can hold.
    for (const char* text : {R"({"Count": 1e20})", R"({"Count": -1})", R"({"Count": 4294967296})"}) {
        SCOPED_TRACE(text);
        CoinPoolItem item;
        try {
            item.FromJson(nlohmann::json::parse(text));
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"Count\" must be a whole number from 0 to 4294967295"),
                      std::string::npos);
        }
    }
}

TEST_F(PoolTest, InitBuildsTheTablesOfKeysWithATemplateAndAHiddenRoot) {
    std::vector<std::string> keys;
    // The keys come out in the order of the asset, with Empty left out.
    for (const auto& entry : *pool().TemplatesToPool()) keys.push_back(entry.first);
    EXPECT_THAT(keys, ElementsAre("Gold", "Silver", "Plain", "Twins"));
    // Null means the key has no queue at all, unlike Gold below, whose queue exists but holds
    // nothing until something is made.
    EXPECT_EQ(pool().PooledObjects("Empty"), nullptr);
    EXPECT_EQ(Parked("Gold"), 0u);

    Engine::Transform* root = pool().RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetSceneObject()->Name(), "[CoinPool]");
    EXPECT_EQ(root->Position(), glm::vec3(1000, 1000, 0));
    EXPECT_NE(root->GetSceneObject()->GetComponent<Brannock::ObjectPool::RoutineRunner>(), nullptr);
    // The root lives in the persistent scene, while shared objects get a separate scene that bears
    // the pool's name.
    EXPECT_EQ(root->GetSceneObject()->Scene().Name(), Engine::SceneManager::PersistentSceneName);
    Engine::Scene* shared = Engine::SceneManager::Current().GetSceneByHandle(CoinPool::SharedObjectsScene());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Name(), "[CoinPool]");

    // A repeated call logs an error and keeps the first root, so objects already parked under it
    // are not orphaned.
    pool().InitPool();
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[CoinPool] InitPool was already called."));
    EXPECT_EQ(pool().RootNode(), root);
}

TEST_F(PoolTest, GetOnAnEmptyQueueMakesANamedObjectThatIsActiveAndReceived) {
    Coin* coin = CoinPool::Get<Coin>("Gold");
    ASSERT_NE(coin, nullptr);
    Engine::SceneObject& object = *coin->GetSceneObject();
    // Template name, then the pool component's class, then the key.
    EXPECT_EQ(object.Name(), "Coin[CoinPoolComponent] [Gold]");
    EXPECT_TRUE(object.ActiveInHierarchy());
    // With no parent given, the object leaves the hidden root and lands at the top level of the
    // active scene.
    EXPECT_EQ(object.GetTransform()->Parent(), nullptr);
    EXPECT_EQ(&object.Scene(), &ActiveScene());
    EXPECT_FALSE(object.GetComponent<CoinPoolComponent>()->InPool());
    EXPECT_EQ(object.GetComponent<CoinPoolComponent>()->Key(), "Gold");
    // Made parked (so its components are told while it is inactive), then taken.
    EXPECT_THAT(Journal(), ElementsAre("coin created inactive", "coin received active"));
    EXPECT_EQ(Parked("Gold"), 0u);
}

TEST_F(PoolTest, PrePoolingMakesOneObjectPerKeyPerFrameForEveryKeyAtOnce) {
    // The routine runs up to its first wait inside StartRoutine, so one object per key is parked
    // before any frame passes. Gold wants 2 and Silver 3, which gives 1 and 1, then 2 and 2, then
    // 2 and 3.
    const Engine::RoutineHandle run = starter->StartRoutine(CoinPool::PrePool());
    auto counts = [this] { return std::vector<std::size_t>{Parked("Gold"), Parked("Silver")}; };
    EXPECT_THAT(counts(), ElementsAre(1u, 1u));
    host.RunFrames(1);
    EXPECT_THAT(counts(), ElementsAre(2u, 2u));
    host.RunFrames(1);
    EXPECT_THAT(counts(), ElementsAre(2u, 3u));
    // The last object has been made, but the routine needs one more frame to end.
    EXPECT_TRUE(run.IsRunning());
    host.RunFrames(1);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_THAT(counts(), ElementsAre(2u, 3u));
    EXPECT_EQ(pool().PooledObjects("Plain")->size(), 0u);  // a count of 0 makes nothing

    for (const auto& parked : *pool().PooledObjects("Silver")) {
        EXPECT_TRUE(parked->InPool());
        EXPECT_FALSE(parked->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(parked->GetTransform()->Parent(), pool().RootNode());
        EXPECT_EQ(parked->Name(), "Coin[CoinPoolComponent] [Silver]");
    }

    // A second run adds the counts again.
    starter->StartRoutine(CoinPool::PrePool());
    host.RunFrames(3);
    // The counts are added to what is there, not topped up to: 2 + 2 = 4 and 3 + 3 = 6.
    EXPECT_THAT(counts(), ElementsAre(4u, 6u));
}

TEST_F(PoolTest, ParkedObjectsComeBackFirstInFirstOut) {
    // Nothing is released between these calls, so they make three distinct objects.
    std::vector<Coin*> taken{CoinPool::Get<Coin>("Gold"), CoinPool::Get<Coin>("Gold"), CoinPool::Get<Coin>("Gold")};
    for (Coin* coin : taken) CoinPool::Release(*coin);
    EXPECT_EQ(Parked("Gold"), 3u);
    EXPECT_EQ(CoinPool::Get<Coin>("Gold"), taken[0]);
    EXPECT_EQ(CoinPool::Get<Coin>("Gold"), taken[1]);
    EXPECT_EQ(CoinPool::Get<Coin>("Gold"), taken[2]);
    // The queue is empty again, so this one has to be new.
    Coin* fresh = CoinPool::Get<Coin>("Gold");
    EXPECT_NE(fresh, nullptr);
    EXPECT_THAT(taken, ::testing::Not(::testing::Contains(fresh)));
}

TEST_F(PoolTest, TheFirstGetTakesThePrePooledObjectTheSecondMakesOne) {
    starter->StartRoutine(CoinPool::PrePool());  // one Gold parked now, the next in a frame
    // Noted before Get, since the object leaves the queue there. `&*` gives a plain pointer to
    // compare with.
    Coin* parked = &*pool().PooledObjects("Gold")->front()->GetComponent<Coin>();
    EXPECT_EQ(CoinPool::Get<Coin>("Gold"), parked);
    EXPECT_EQ(Parked("Gold"), 0u);
    Coin* made = CoinPool::Get<Coin>("Gold");
    EXPECT_NE(made, parked);
    host.RunFrames(1);
    // Gold's second pre-pooled object arrives, while the two objects from Get stay lent out, so
    // exactly one is parked.
    EXPECT_EQ(Parked("Gold"), 1u);  // pre-pooling goes on adding
}

TEST_F(PoolTest, ReleaseParksTheObjectUnderTheRootAndTellsItWhileActive) {
    Coin* coin = CoinPool::Get<Coin>("Gold", glm::vec3(5, 6, 7));
    Engine::Transform& t = *coin->GetTransform();
    // Differs from the template's scale of 2, so an untouched scale can be told from one reset to
    // the template.
    t.SetLocalScale(glm::vec3(3));
    // Drops the created and received lines, leaving only what Release writes.
    Journal().clear();

    CoinPool::Release(*coin->GetSceneObject());
    // "active" shows that the callback runs before the object is switched off.
    EXPECT_THAT(Journal(), ElementsAre("coin released active"));
    EXPECT_FALSE(coin->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(t.Parent(), pool().RootNode());
    // It stood at (5, 6, 7); parking zeroes the position relative to the root.
    EXPECT_EQ(t.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(t.LocalScale(), glm::vec3(3));  // scale and rotation are left alone
    EXPECT_TRUE(coin->GetComponent<CoinPoolComponent>()->InPool());
    EXPECT_EQ(Parked("Gold"), 1u);
}

TEST_F(PoolTest, ASecondReleaseOnlyWarnsAndTheObjectIsHandedOutOnce) {
    Coin* coin = CoinPool::Get<Coin>("Silver");
    CoinPool::Release(*coin);
    // Were the object queued twice, the two Gets at the end would hand the same coin to two
    // callers.
    CoinPool::Release(*coin);
    EXPECT_EQ(host.CountLog("[CoinPool] Object with key Silver, already released."), 1);
    const auto warnings = host.LogOfType(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The warning carries the object's name as its context.
    EXPECT_EQ(warnings[0].context, "Coin[CoinPoolComponent] [Silver]");
    EXPECT_EQ(Parked("Silver"), 1u);
    EXPECT_EQ(CoinPool::Get<Coin>("Silver"), coin);
    EXPECT_NE(CoinPool::Get<Coin>("Silver"), coin);
}

TEST_F(PoolTest, EveryCopyMadeIsOnRecordWhetherParkedOrHandedOutAndADestroyedOneReadsNull) {
    auto made = [&](const std::string& key) {
        std::vector<Engine::SceneObject*> objects;
        // An entry tests false once its object is destroyed, so the helper maps it to null instead
        // of dereferencing it.
        for (const auto& component : *pool().MadeObjects(key))
            objects.push_back(component ? component->GetSceneObject() : nullptr);
        return objects;
    };
    starter->StartRoutine(CoinPool::PrePool());  // one Gold parked now
    Engine::SceneObject* parked = pool().PooledObjects("Gold")->front()->GetSceneObject();
    Coin* lent = CoinPool::Get<Coin>("Gold");
    Coin* fresh = CoinPool::Get<Coin>("Gold");
    CoinPool::Release(*fresh);
    EXPECT_EQ(lent->GetSceneObject(), parked);
    // The record follows the order of making: the pre-pooled object first, then the one Get made.
    // Lending and releasing neither add nor move entries.
    EXPECT_THAT(made("Gold"), ElementsAre(parked, fresh->GetSceneObject()));
    EXPECT_THAT(made("Silver"), ElementsAre(pool().PooledObjects("Silver")->front()->GetSceneObject()));
    EXPECT_EQ(pool().MadeObjects("Unknown"), nullptr);

    Engine::Object::Destroy(lent->GetSceneObject());
    // This frame also lets pre-pooling append its second Gold, so only the first entry is checked
    // below.
    host.RunFrames(1);
    // The destroyed object's entry stays in its place and reads null; it is not erased.
    EXPECT_EQ(made("Gold")[0], nullptr);
}

TEST_F(PoolTest, UnconfiguredKeysAreNotFoundAndNothingIsMade) {
    // Taken before the failed Gets, so that an object made and left under the root would show up
    // as a difference.
    const int children = pool().RootNode()->ChildCount();
    // Empty is in the asset but has no template; Nowhere is not in it. Both count as not found.
    EXPECT_EQ(CoinPool::Get<Coin>("Empty"), nullptr);
    EXPECT_EQ(CoinPool::Get<Coin>("Nowhere"), nullptr);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[CoinPool] Key Empty not found."));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[CoinPool] Key Nowhere not found."));
    // The placing forms place nothing either.
    EXPECT_EQ(CoinPool::Get<Coin>("Empty", glm::vec3(1), glm::quat(1, 0, 0, 0), pool().RootNode()), nullptr);
    EXPECT_EQ(CoinPool::GetShared<Coin>("Empty"), nullptr);
    EXPECT_EQ(pool().RootNode()->ChildCount(), children);
    EXPECT_EQ(ActiveScene().RootCount(), 1);  // the starter only
}

TEST_F(PoolTest, AnObjectWithoutTheAskedComponentStaysInThePool) {
    // The queue is empty, so Get makes an object first and only then finds that it has no Coin.
    // That object is kept parked, which gives the size of 1 below.
    EXPECT_EQ(CoinPool::Get<Coin>("Plain"), nullptr);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[CoinPool] Object with key Plain has no Coin; it stays in the pool."));
    ASSERT_EQ(Parked("Plain"), 1u);
    CoinPoolComponent* kept = &*pool().PooledObjects("Plain")->front();
    EXPECT_TRUE(kept->InPool());
    EXPECT_FALSE(kept->GetSceneObject()->ActiveSelf());

    // It is the one handed out when asked for something it has, and a parked one keeps its place.
    EXPECT_EQ(CoinPool::Get<CoinPoolComponent>("Plain"), kept);
    CoinPool::Release(*kept);
    // This time a parked object is looked at; it is neither removed nor joined by a second one.
    EXPECT_EQ(CoinPool::Get<Coin>("Plain"), nullptr);
    EXPECT_EQ(Parked("Plain"), 1u);
    EXPECT_EQ(&*pool().PooledObjects("Plain")->front(), kept);
}

TEST_F(PoolTest, ReleasingAnObjectThePoolNeverGaveOutChangesNothing) {
    Engine::SceneObject* stranger = Engine::SceneObject::Create("Stranger");
    // The stranger has no pool component, so there is no key to look up.
    CoinPool::Release(*stranger);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[CoinPool] Object Stranger was not made by this pool."));
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(stranger->GetTransform()->Parent(), nullptr);

    auto* forged = stranger->AddComponent<CoinPoolComponent>();
    // Now the component is there, but its key has no queue; the object is refused with the same
    // message.
    forged->SetKey("Nowhere");
    CoinPool::Release(*forged);
    EXPECT_EQ(host.CountLog("was not made by this pool."), 2);
    EXPECT_TRUE(stranger->ActiveSelf());
    // The refused release has not created a queue for the unknown key.
    EXPECT_EQ(pool().PooledObjects("Nowhere"), nullptr);
}

TEST_F(PoolTest, PlacingFormsSetParentPositionAndRotation) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
    // Away from the origin, so world and local positions differ for its children.
    holder->GetTransform()->SetPosition(glm::vec3(10, 0, 0));

    Coin* underHolder = CoinPool::Get<Coin>("Gold", holder->GetTransform());
    EXPECT_EQ(underHolder->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(underHolder->GetTransform()->LocalScale(), glm::vec3(2));  // the template's local placement

    const glm::quat turn = Engine::MathUtil::Euler(0, 0, 45);
    // The position is meant in world space: under a holder at x = 10, world (1, 2, 3) is local
    // (-9, 2, 3).
    Coin* placed = CoinPool::Get<Coin>("Gold", glm::vec3(1, 2, 3), turn, holder->GetTransform());
    EXPECT_EQ(placed->GetTransform()->Parent(), holder->GetTransform());
    // Going through the parent's transform may round, hence a tolerance here and an exact
    // comparison for the unparented object below.
    EXPECT_LT(glm::length(placed->GetTransform()->Position() - glm::vec3(1, 2, 3)), 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute dot product has to be
    // close to 1.
    EXPECT_GT(std::abs(glm::dot(placed->GetTransform()->Rotation(), turn)), 0.9999f);

    Coin* atPoint = CoinPool::Get<Coin>("Gold", glm::vec3(4, 4, 4));
    EXPECT_EQ(atPoint->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(atPoint->GetTransform()->Position(), glm::vec3(4, 4, 4));
}

TEST_F(PoolTest, SharedObjectsGoToThePoolsOwnScene) {
    Coin* coin = CoinPool::GetShared<Coin>("Gold");
    ASSERT_NE(coin, nullptr);
    // The scene that InitPool prepared for shared objects, not the active one.
    EXPECT_EQ(coin->GetSceneObject()->Scene().Name(), "[CoinPool]");
    EXPECT_NE(&coin->GetSceneObject()->Scene(), &ActiveScene());
}

TEST_F(PoolTest, OnlyTheFirstOfTwoListeningComponentsIsTold) {
    CoinPool::Release(*CoinPool::Get<Coin>("Twins"));
    // Both Coins implement all three callbacks, yet no line starts with "second".
    EXPECT_THAT(Journal(), ElementsAre("first created inactive", "first received active", "first released active"));
}

TEST(PoolWithEnumKeys, NamesObjectsByTheKeysMemberName) {
    Engine::TestHost host(Options());
    host.BootEmpty();
    GemPool::Instance().InitPool();
    // Asks for the pool's own component, which an object made by this pool carries whatever its
    // template holds.
    auto* gem = GemPool::Get<GemPoolComponent>(GemKind::Ruby);
    ASSERT_NE(gem, nullptr);
    // "Ruby" is the name registered in Options(), not the number 1; "Coin" comes from the shared
    // template.
    EXPECT_EQ(gem->Name(), "Coin[GemPoolComponent] [Ruby]");
    EXPECT_EQ(GemPool::Get<GemPoolComponent>(GemKind::Jade), nullptr);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[GemPool] Key Jade not found."));
}

TEST(PoolWithoutAsset, WorksOnABlankAssetThatHasNoKeys) {
    Engine::TestHost host(Options());
    host.BootEmpty();
    auto* starter = Engine::SceneObject::Create("Starter")->AddComponent<Starter>();
    // This is the first use of the pool on this host, so it also creates the blank asset counted
    // below.
    starter->StartRoutine(MissingPool::PrePool());  // before InitPool: only the warning
    EXPECT_EQ(host.CountLog("[AssetKeeper] Created new: PoolTests.MissingPool"), 1);
    EXPECT_EQ(host.CountLog("[MissingPool] Nothing to pre pool."), 1);

    MissingPool::Instance().InitPool();
    // The pool is initialised now but has no keys, so the same warning is logged a second time.
    starter->StartRoutine(MissingPool::PrePool());
    host.RunFrames(1);
    EXPECT_EQ(host.CountLog("[MissingPool] Nothing to pre pool."), 2);
    EXPECT_EQ(MissingPool::Get<Coin>("Gold"), nullptr);
    EXPECT_TRUE(host.HasLog("[MissingPool] Key Gold not found."));
    // Still one line in total: the blank asset is created once and then reused.
    EXPECT_EQ(host.CountLog("[AssetKeeper]"), 1);
}

TEST(PoolBeforeInit, GetAndReleaseAreRefused) {
    Engine::TestHost host(Options());
    host.BootEmpty();
    // Without InitPool the calls throw instead of logging. The test above initialises the same
    // pool on a host of its own, so this also expects that state to end with that host.
    EXPECT_THROW(MissingPool::Get<Coin>("Gold"), std::logic_error);
    EXPECT_THROW(MissingPool::Release(*Engine::SceneObject::Create("Any")), std::logic_error);
}

}  // namespace
}  // namespace PoolTests
