// Tips flying to the player's collector when he comes near, credited when they land.
#include <cmath>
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
        if (flights) flights->push_back(this);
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
    // Where the sends are noted in turn, when given.
    std::vector<Tip*>* flights = nullptr;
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

// Pickups spread over the floor, some still landing, found wherever the player walks: those within
// reach of him, each frame, in the order they came, as a test of each against him finds them.
TEST_F(CollectorSystemTest, PickupsAreFoundWhereTheyLieWhereverThePlayerWalks) {
    Collector collector(player);
    world.AddActor(&collector).Result();
    std::vector<Tip*> flights;
    for (int i = 0; i < 200; ++i) {
        // Rows of scattered piles, some at negative places and on cell edges.
        const float x = -20 + static_cast<float>(i % 20) * 2.5f + static_cast<float>(i % 7) * 0.31f;
        const float z = -12 + static_cast<float>(i / 20) * 2.5f - static_cast<float>(i % 3) * 0.5f;
        AddTip({x, static_cast<float>(i % 2) * 0.4f, z})->flights = &flights;
    }
    // Still landing: it moves for some frames before it comes to rest, far from where it started.
    Tip* landing = tips[17].get();
    landing->at = {40, 0, 40};
    std::vector<Tip*> expected;
    for (int step = 0; step < 120; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (step < 30) landing->at += glm::vec3(-1.0f, 0, -1.2f);
        const float t = static_cast<float>(step) / 119.0f;
        player->SetPosition({-22 + 46 * t, 0, -14 + 20 * t + 6 * std::sin(t * 12)});
        expected.clear();
        for (const auto& tip : tips)
            if (!tip->inProgress && tip->sends == 0 && glm::distance(tip->at, player->Position()) < CollectorSystem::Reach)
                expected.push_back(tip.get());
        flights.clear();
        system->ManualUpdate(0.1f);
        EXPECT_EQ(flights, expected);
    }
    int flown = 0;
    for (const auto& tip : tips) flown += tip->sends;
    EXPECT_GT(flown, 20) << "the walk passes too few pickups to tell anything";
    EXPECT_EQ(landing->sends, 1) << "found where it came to rest";
    collector.Dispose();
}

TEST_F(CollectorSystemTest, APickupOfferedAgainKeepsItsPlaceAndGoesWithItsRemoval) {
    Collector collector(player);
    world.AddActor(&collector).Result();
    Tip* tip = AddTip({10, 0, 13});
    system->ManualUpdate(0.1f);
    system->ManualUpdate(0.1f);  // lies still: filed
    system->AddActor(tip);
    tip->Dispose();
    tips.clear();
    // Where it lay: nothing is left of it to send.
    player->SetPosition({10, 0, 13});
    system->ManualUpdate(0.1f);
    EXPECT_EQ(started, 0);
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
