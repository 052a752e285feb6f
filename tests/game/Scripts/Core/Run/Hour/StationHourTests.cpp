// An hour of the authored station at work, the player steered by a seeded random script: every
// coin made is accounted for, every pooled object is in use or parked, the effects out of their
// pool are the few playing, and once the core is torn down no wait of its own is left pending.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Async/TaskScheduler.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "FxManager/FxManager.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Core/Cash/CollectableCashView.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/Staff/AssistantsSystem.h"
#include "Scripts/Core/Stats/StatModifiers.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Pool/CameraPool.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/CoreTooltipPool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Pool/ShopPool.h"
#include "Scripts/Pool/UIPool.h"
#include "World/SceneActor.h"
#include "World/World.h"
#include "game/Scripts/Core/Run/StationBooks.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;

// A coarse frame keeps an hour affordable; the fixed step stays as shipped.
constexpr float FrameDelta = 0.1f;
constexpr float HourSeconds = 3600;
constexpr float CheckEverySeconds = 600;
constexpr uint32_t ScriptSeed = 20240611;

class StationHour : public TestSupport::StationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServices());
        // The services' own start-up waits (the purchase store answers after a delay) end before
        // the test counts the waits the station must give back.
        host.RunFrames(static_cast<int>(2 / FrameDelta), FrameDelta);
        Engine::Random::InitState(11);
        // A returning player's station at work: the rest room bought and a mechanic hired; the
        // reception has no administrator, so the player registers every client himself.
        data->Core()->OnRoomUpgraded("RestRoom", 1);
        data->Core()->OnAssistantUpgraded("Mechanic", 1, AgentType::Mechanic, SkinViewId::Man_Mechanic_1);
    }

    void TearDown() override {
        // The bought rest room is at its top level: its next one is not in this location's graph.
        ReportLoggedProblems({"Room node [RestRoom:2] not found!"});
    }

    // Every copy a pool made is parked, inactive, or handed out and active in the scene; a
    // handed-out actor belongs to the world unless it is a bundle, which its pile or flight owns.
    template <class TPool>
    void CheckPool(const std::string& when) {
        SCOPED_TRACE(when);
        TPool& pool = TPool::Instance();
        const auto* keys = pool.TemplatesToPool();
        ASSERT_NE(keys, nullptr);
        for (const auto& entry : *keys) {
            const auto& key = entry.first;
            std::size_t parked = 0;
            for (const auto& made : *pool.MadeObjects(key)) {
                ASSERT_TRUE(made) << "a pooled object of " << Brannock::KeyText(key) << " was destroyed";
                Engine::SceneObject& object = *made->GetSceneObject();
                if (made->InPool()) {
                    ++parked;
                    EXPECT_FALSE(object.ActiveSelf()) << object.Name() << " is parked but active";
                    continue;
                }
                EXPECT_TRUE(object.ActiveInHierarchy()) << object.Name() << " is lent but not in use";
                if (object.GetComponent<CashView>() && !object.GetComponent<CollectableCashView>()) continue;
                if (auto* actor = object.GetComponent<Brannock::SceneActor>()) {
                    const auto& actors = core->World()->Actors();
                    EXPECT_NE(std::find(actors.begin(), actors.end(), static_cast<Brannock::IActor*>(actor)), actors.end())
                        << object.Name() << " is lent but out of the world";
                }
            }
            EXPECT_EQ(pool.PooledObjects(key)->size(), parked) << Brannock::KeyText(key);
        }
    }

    void CheckPools(const std::string& when) {
        // Effects out of their pool are the ones playing now (a repair's, a car's arrival): a
        // handful. One that never goes back (a looping effect left stopped) makes the count grow.
        EXPECT_LE(FxManager::UsedCount(), 4) << "effects out of their pool " << when;
        CheckPool<Brannock::ObjectPool::CorePool>(when);
        CheckPool<Brannock::ObjectPool::UIPool>(when);
        CheckPool<Brannock::ObjectPool::CameraPool>(when);
        CheckPool<Brannock::ObjectPool::ShopPool>(when);
        CheckPool<Brannock::ObjectPool::CoreTooltipPool>(when);
    }

    // The places the script sends the player to, read anew at each choice.
    glm::vec3 ChooseTarget() {
        std::uniform_int_distribution<int> kind(0, 5);
        switch (kind(script)) {
            case 0:
            case 1:
                return PadPosition();
            case 2:
                if (auto* car = dynamic_cast<CarActor*>(bay->Car()); car && !car->Markers().empty()) {
                    std::uniform_int_distribution<std::size_t> pad(0, car->Markers().size() - 1);
                    return car->Markers()[pad(script)]->GetTransform()->Position();
                }
                return bay->Transform()->Position() + glm::vec3(0, 0, 6);
            case 3: {
                const auto& piles = books.Piles();
                std::uniform_int_distribution<std::size_t> pile(0, piles.size() - 1);
                return piles[pile(script)]->GetTransform()->Position();
            }
            case 4:
                return restRoom;
            default: {
                std::uniform_real_distribution<float> x(floorMin.x, floorMax.x), z(floorMin.z, floorMax.z);
                return {x(script), 0, z(script)};
            }
        }
    }

    // One leg of the script: along the front of the desks to the target, then a while standing.
    void PlayLeg(float& clock) {
        const glm::vec3 target = ChooseTarget();
        const glm::vec3 at = player->Position();
        const std::vector<glm::vec3> route{{at.x, 0, 2.5f}, {target.x, 0, 2.5f}, target};
        std::uniform_real_distribution<float> stand(1, 12);
        float legLeft = 15;
        for (const glm::vec3& point : route) {
            while (legLeft > 0 && !Reached(point)) {
                SteerToward(point);
                Step(clock);
                legLeft -= FrameDelta;
            }
        }
        ReleaseStick();
        for (float still = stand(script); still > 0; still -= FrameDelta) Step(clock);
    }

    bool Reached(const glm::vec3& point) const { return GroundDistance(point, player->Position()) < 0.6f; }

    void Step(float& clock) {
        host.RunFrames(1, FrameDelta);
        clock += FrameDelta;
        TakeLevelUp();
        if (clock >= nextCheck) {
            const std::string when = "at " + std::to_string(static_cast<int>(clock)) + " s";
            books.Check(when);
            CheckPools(when);
            nextCheck += CheckEverySeconds;
        }
    }

    TestSupport::StationBooks books{*this};
    std::mt19937 script{ScriptSeed};
    glm::vec3 restRoom{0};
    glm::vec3 floorMin{0}, floorMax{0};
    float nextCheck = CheckEverySeconds;
};

TEST_F(StationHour, AnHourOfWorkBalancesTheBooksPoolsAndTasks) {
    Engine::TaskScheduler& tasks = host.Tasks();
    const std::size_t waitsBefore = tasks.PendingCount();
    const std::size_t framesBefore = Engine::detail::FrameRegistry::LiveCount();
    ASSERT_NO_FATAL_FAILURE(RunCore());
    // Earnings raised by a tenth, so that rounding up shows.
    player->IncreaseIncomeFactor(std::make_shared<MpyInitialStatModifier>(10.0f));
    restRoom = core->Location()->GetTransform()->Find("RestRoom")->Position();
    floorMin = glm::min(glm::min(PadPosition(), restRoom), bay->Transform()->Position());
    floorMax = glm::max(glm::max(PadPosition(), restRoom), bay->Transform()->Position() + glm::vec3(0, 0, 6));
    ASSERT_NO_FATAL_FAILURE(books.Open());

    int finishedCars = 0;
    Engine::ScopedSubscription jobs = CarActor::JobFinishedStatic().Subscribe([&](CarActor*) { ++finishedCars; });
    float clock = 0;
    while (clock < HourSeconds) PlayLeg(clock);
    ReleaseStick();
    // A busy hour: clients paid and cars were repaired.
    EXPECT_GT(books.totals.payments, 10);
    EXPECT_GT(finishedCars, 5);
    EXPECT_GT(books.totals.tipped, 0);
    books.Check("at the end");
    CheckPools("at the end");

    // The core torn down whole: its world disposed, then its location, its player and whatever the
    // station's pools lent disposed and destroyed. No wait or suspended task of its own may outlive it.
    core->Dispose();
    std::vector<Engine::SceneObject*> doomed{core->Location()->GetSceneObject(), player->GetSceneObject()};
    auto lentBy = [&](auto& pool) {
        for (const auto& entry : *pool.TemplatesToPool())
            for (const auto& made : *pool.MadeObjects(entry.first))
                if (made && !made->InPool()) doomed.push_back(made->GetSceneObject());
    };
    lentBy(Brannock::ObjectPool::CorePool::Instance());
    lentBy(Brannock::ObjectPool::CoreTooltipPool::Instance());
    // Actors leave through Dispose before their objects go, as their owners do.
    for (Engine::SceneObject* object : doomed)
        for (auto* actor : object->GetComponentsInChildren<Brannock::SceneActor>(true)) actor->Dispose();
    for (Engine::SceneObject* object : doomed) Engine::Object::Destroy(object);
    player = nullptr;
    stick = nullptr;
    host.RunFrames(static_cast<int>(10 / FrameDelta), FrameDelta);
    EXPECT_EQ(tasks.PendingCount(), waitsBefore) << "frame waits left over";
    EXPECT_EQ(Engine::detail::FrameRegistry::LiveCount(), framesBefore) << "suspended tasks left over";
}

}  // namespace
