// Tips flying to the player's collector when he comes near, credited when they land.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/Core/Systems/CollectorSystem/CollectorSystem.h"
#include "World/Actor.h"
#include "World/World.h"

namespace Geartide::Core::Systems {
namespace {

// A pickup whose flight is a plain tween of the given length.
class Tip : public Brannock::Actor, public ICollectable {
public:
    explicit Tip(glm::vec3 at) : at(at) {}
    bool IsInProgress() const override { return inProgress; }
    glm::vec3 Position() const override { return at; }
    Engine::Tween Send(Engine::Transform*) override {
        inProgress = true;
        ++sends;
        return Engine::Tweens::To([this] { return flown; }, [this](float v) { flown = v; }, 1.0f, 0.5f);
    }
    void Apply() override {
        ++applies;
        inProgress = false;
        Dispose();
    }
    glm::vec3 at;
    float flown = 0;
    bool inProgress = false;
    int sends = 0;
    int applies = 0;
};

class Collector : public Brannock::Actor, public ICollector {
public:
    explicit Collector(Engine::Transform* target) : _target(target) {}
    Engine::Transform* Target() const override { return _target; }

private:
    Engine::Transform* _target;
};

class CollectorSystemTest : public ::testing::Test {
protected:
    CollectorSystemTest() {
        host.BootEmpty();
        system = world.AddSystem<CollectorSystem>();
        system->CollectStarted.Subscribe([this] { ++started; });
        player = Engine::SceneObject::Create("Player")->GetTransform();
        player->SetPosition({10, 0, 10});
    }
    Tip* AddTip(glm::vec3 at) {
        auto* tip = tips.emplace_back(std::make_unique<Tip>(at)).get();
        world.AddActor(tip).Result();
        return tip;
    }

    Engine::TestHost host;
    Brannock::World world;
    CollectorSystem* system = nullptr;
    Engine::Transform* player = nullptr;
    std::vector<std::unique_ptr<Tip>> tips;
    int started = 0;
};

TEST_F(CollectorSystemTest, PickupsStrictlyWithinReachFlyOnceAndAreCreditedWhenTheyLand) {
    Collector collector(player);
    world.AddActor(&collector).Result();
    Tip* atReach = AddTip({12, 0, 10});
    Tip* inside = AddTip({10, 1.99f, 10});
    Tip* diagonal = AddTip({11.5f, 0, 11.5f});  // 2.12 away

    system->ManualUpdate(0.1f);
    EXPECT_EQ(atReach->sends, 0);
    EXPECT_EQ(diagonal->sends, 0);
    EXPECT_EQ(inside->sends, 1);
    EXPECT_EQ(started, 1);

    system->ManualUpdate(0.1f);
    EXPECT_EQ(inside->sends, 1) << "in flight, it is not sent again";
    EXPECT_EQ(inside->applies, 0);
    host.RunFrames(40, 0.02f);
    EXPECT_EQ(inside->applies, 1);

    // The player walks up to the others.
    player->SetPosition({11.5f, 0, 10.5f});
    system->ManualUpdate(0.1f);
    EXPECT_EQ(atReach->sends, 1);
    EXPECT_EQ(diagonal->sends, 1);
    EXPECT_EQ(started, 3);
    collector.Dispose();
}

TEST_F(CollectorSystemTest, TheFirstCollectorIsTheOneAndLeavingEndsCollecting) {
    auto* other = Engine::SceneObject::Create("Other")->GetTransform();
    Collector first(player);
    Collector second(other);
    world.AddActor(&first).Result();
    world.AddActor(&second).Result();
    EXPECT_EQ(system->Collector(), &first);

    second.Dispose();
    EXPECT_EQ(system->Collector(), nullptr) << "whichever collector leaves";
    Tip* tip = AddTip({10, 0, 10});
    system->ManualUpdate(0.1f);
    EXPECT_EQ(tip->sends, 0);
    first.Dispose();
}

TEST_F(CollectorSystemTest, APickupTakenOutOfTheWorldInFlightIsNotCredited) {
    Collector collector(player);
    world.AddActor(&collector).Result();
    Tip* tip = AddTip({10, 0, 10});
    system->ManualUpdate(0.1f);
    tip->Dispose();
    host.RunFrames(40, 0.02f);
    EXPECT_EQ(tip->applies, 0);
    collector.Dispose();
}

}  // namespace
}  // namespace Geartide::Core::Systems
