// Loose tips picked up by the player's collector and credited as tips.
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Core/Cash/CollectableCashView.h"
#include "Scripts/Core/Cash/ICashView.h"
#include "Scripts/Core/Systems/CollectorSystem/CollectorSystem.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "World/Actor.h"
#include "game/Scripts/Core/Cash/CashTestSupport.h"

namespace CashTests {
namespace {

using Geartide::CollectableCashView;

// Serves two registrations at once: the test hands it to the world as an actor, and as an
// ICollector it names the point that collected tips head for. The transform is borrowed, so it has
// to outlive the collector.
class Collector : public Brannock::Actor, public Geartide::ICollector {
public:
    explicit Collector(Engine::Transform* target) : _target(target) {}
    Engine::Transform* Target() const override { return _target; }

private:
    Engine::Transform* _target;
};

TEST_F(CashTest, ATipWithinReachFliesToThePlayerIsCreditedAsTipsAndGoesBackToThePool) {
    auto* collectors = world.AddSystem<Geartide::Core::Systems::CollectorSystem>();
    auto* target = Engine::SceneObject::Create("Target")->GetTransform();
    target->SetPosition({5, 0, 5});
    Collector collector(target);
    world.AddActor(&collector).Result();
    std::vector<Geartide::Analytics::GamePlacement> placements;
    data.Player()->CurrencyReceived.Subscribe(
        [&](const Geartide::Data::CurrencyTransactionInfo& info) { placements.push_back(info.GamePlacement); });

    // The tip lies one unit from the target, (5, 0, 6) against (5, 0, 5), which is close enough to
    // be picked up.
    auto* tip = Brannock::ObjectPool::CorePool::Get<CollectableCashView>(Geartide::PoolKeys::CollectableCashView);
    ASSERT_NE(tip, nullptr);
    tip->SetData(Geartide::GameResource(7, Geartide::Currency::Bucks));
    tip->Transform()->SetPosition({5, 0, 6});
    world.AddActor(tip).Result();

    // The first update already puts the tip in progress. The second finds it in flight and must
    // not start another collection, or the 7 bucks would be credited twice and placements would
    // hold two entries.
    collectors->ManualUpdate(0.02f);
    EXPECT_TRUE(tip->IsInProgress());
    collectors->ManualUpdate(0.02f);
    // Ten frames of 0.02 s are 0.2 s of flight, too early for the credit. The next forty bring the
    // total to 1 s, by which time the tip has landed.
    WorldFrames(10);
    EXPECT_EQ(Bucks(), 0) << "in the air";
    WorldFrames(40);
    EXPECT_EQ(Bucks(), 7);
    EXPECT_EQ(placements, std::vector{Geartide::Analytics::GamePlacement::Tips}) << "credited once";
    EXPECT_FALSE(tip->IsInProgress());
    EXPECT_FALSE(tip->GetSceneObject()->ActiveSelf()) << "back in the pool";
    collectors->ManualUpdate(0.02f);
    WorldFrames(40);
    EXPECT_EQ(Bucks(), 7) << "out of the world, it is not collected again";
    // The collector is a local while the world belongs to the fixture and is disposed later, so
    // the collector is disposed here, before its storage goes.
    collector.Dispose();
}

}  // namespace
}  // namespace CashTests
namespace CashTests {
namespace {

TEST_F(CashTest, TheShippedPoolHandsOutBothKindsOfBundle) {
    auto* bundle = Brannock::ObjectPool::CorePool::Get<Geartide::CashView>(Geartide::PoolKeys::CashView);
    auto* tip = Brannock::ObjectPool::CorePool::Get<CollectableCashView>(Geartide::PoolKeys::CollectableCashView);
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(dynamic_cast<CollectableCashView*>(bundle), nullptr) << "a pile's bundle is no pickup";
    // A client takes a tip by its transform and throws it through the narrow view.
    auto* dropped = Brannock::ObjectPool::CorePool::Get<Engine::Transform>(Geartide::PoolKeys::CollectableCashView);
    ASSERT_NE(dropped, nullptr);
    // The lookup by interface has to succeed on the same scene object as the transform, because a
    // caller who took only the transform has no other way to the view.
    EXPECT_NE(dropped->GetSceneObject()->GetComponent<Geartide::ICashView>(), nullptr);
}

}  // namespace
}  // namespace CashTests
