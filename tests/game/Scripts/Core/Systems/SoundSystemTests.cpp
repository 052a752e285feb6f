// Where 3D sounds are heard from (the point of the floor the station's camera looks at) and the
// ambient zones that play a room's ambience while the player is inside.
#include <string>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/AmbientZone.h"
#include "Scripts/Sounds/CameraSoundFollower.h"
#include "Scripts/Sounds/SoundService.h"
#include "Scripts/Sounds/SoundSystem.h"
#include "UIFramework/Camera/UICamera.h"
#include "World/Actor.h"
#include "World/World.h"
#include "support/ShippedServicesHost.h"

namespace {

using Brannock::SoundService;
using Brannock::Systems::CameraSoundFollower;
using Brannock::Systems::SoundSystem;
using Brannock::UI::Sounds::AmbientZone;

// Allowance for float rounding in the rotations and the distance, so computed points are not
// compared exactly.
constexpr float Near = 1e-4f;

// The station's camera: on layer 7 and drawing it, at the position with the rotation (degrees).
Engine::Camera* StationCamera(const glm::vec3& position, const glm::vec3& euler) {
    // The object stays inactive while it is put together, so it becomes active with its layer,
    // culling mask and components already in place. The scene owns the camera; the caller gets a
    // plain pointer to move it by.
    auto* o = Engine::SceneObject::Create("Station camera");
    o->SetActive(false);
    o->SetLayer(CameraSoundFollower::CameraLayer);
    auto* camera = o->AddComponent<Engine::Camera>();
    // A culling mask has one bit per layer, so layer 7 becomes 1 << 7 = 128 and this camera draws
    // that layer alone.
    camera->SetCullingMask(1 << CameraSoundFollower::CameraLayer);
    o->AddComponent<Engine::FitCamera>();
    o->AddComponent<Brannock::UI::UICamera>();
    o->SetActive(true);
    o->GetTransform()->SetPosition(position);
    o->GetTransform()->SetEulerAngles(euler);
    return camera;
}

// The expected point is where the camera's forward ray meets the plane y = 0. From (0, 10, -10)
// pitched down 45 degrees the ray drops 10 while it goes 10 forward, which gives (0, 0, 0);
// pitched 90 degrees it lands right under the camera. A ray that is level, rises, or starts below
// the floor and points down has no such point ahead of it.
TEST(CameraSoundFollowerTest, ItFollowsTheFloorPointInFrontOfTheCameraAndKeepsItOtherwise) {
    Engine::TestHost host;
    host.BootEmpty();
    Engine::Camera* camera = StationCamera({0, 10, -10}, {45, 0, 0});
    auto* follower = Engine::SceneObject::Create("Follower")->AddComponent<CameraSoundFollower>();
    Brannock::World world;
    world.AddActor(follower).Result();
    ASSERT_EQ(follower->Camera(), camera) << "the camera of layer 7";

    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec3 euler;
        glm::vec3 expected;
    };
    // The order matters, because one follower runs through all the cases: the three that keep the
    // last point expect (4, 0, 2), left there by the second case. The last case shows that
    // following resumes afterwards.
    const Case cases[] = {
        {"down at 45 degrees", {0, 10, -10}, {45, 0, 0}, {0, 0, 0}},
        {"turned and moved", {4, 6, 2}, {90, 90, 0}, {4, 0, 2}},
        {"level with the floor: the last point stays", {1, 5, 1}, {0, 30, 0}, {4, 0, 2}},
        {"looking up: the last point stays", {1, 5, 1}, {-30, 0, 0}, {4, 0, 2}},
        {"under the floor looking down: the floor is behind", {1, -5, 1}, {60, 0, 0}, {4, 0, 2}},
        {"down again", {-3, 8, 5}, {90, 0, 0}, {-3, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera->GetTransform()->SetPosition(c.position);
        camera->GetTransform()->SetEulerAngles(c.euler);
        // No frames run in this test, so the follower is updated by hand after each move.
        follower->UpdatePosition();
        EXPECT_NEAR(glm::distance(follower->Position(), c.expected), 0, Near) << follower->Position().x << ", "
                                                                            << follower->Position().z;
    }
}

// A listener actor of the test's own, placed by hand.
class FixedListener : public Brannock::Actor, public Brannock::Systems::ISoundListener {
public:
    glm::vec3 Position() const override { return position; }
    // Counts the calls and moves nothing, so a test can tell whether the system asked this
    // listener to update at all.
    void UpdatePosition() override { ++updates; }

    glm::vec3 position{0};
    int updates = 0;
};

class SoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override { host.StartServices(); }

    // Reads where the sound service's root object stands, looked up by name in the scene. Without
    // that object it gives (-1, -1, -1), which matches none of the positions the tests expect.
    glm::vec3 Listener() const {
        Engine::SceneObject* root = Engine::SceneObject::Find("SoundService_AudioRoot");
        return root ? root->GetTransform()->Position() : glm::vec3(-1);
    }

    TestSupport::ShippedServicesHost host{Engine::TestHost::DefaultOptions(), true};
};

TEST_F(SoundSystemTest, TheListenerMovesToTheFirstListenerActorOrToTheOriginWithoutOne) {
    // Pitched 45 degrees from a height of 10, this camera looks at (2, 0, 0). It exists before the
    // sound system, whose set-up brings in the follower that looks for it.
    StationCamera({2, 10, -10}, {45, 0, 0});
    Brannock::World world;
    auto* system = world.AddSystem<SoundSystem>();
    // The set-up brought the camera follower from the core pool.
    system->ManualUpdate(0.02f);
    EXPECT_NEAR(glm::distance(Listener(), glm::vec3(2, 0, 0)), 0, Near);
    CameraSoundFollower* follower = nullptr;
    // The test did not create the follower, so it is searched for among the world's actors; the
    // pointer is needed to remove it further down.
    for (Brannock::IActor* actor : world.Actors())
        if (auto* found = dynamic_cast<CameraSoundFollower*>(actor)) follower = found;
    ASSERT_NE(follower, nullptr);

    // Only the first one counts.
    FixedListener other;
    // The height of 1 is off the floor, which shows that a listener's position is used as it is
    // given and not projected.
    other.position = {7, 1, 7};
    // Added after the follower, so it comes second among the listeners.
    world.AddActor(&other).Result();
    system->ManualUpdate(0.02f);
    EXPECT_NEAR(glm::distance(Listener(), glm::vec3(2, 0, 0)), 0, Near);
    // A listener that is not the first is not even updated, let alone used.
    EXPECT_EQ(other.updates, 0);

    // With the follower gone the other actor becomes the first listener, so the next update has to
    // call it once and take its position.
    world.RemoveActor(follower);
    system->ManualUpdate(0.02f);
    // Compared exactly, since the position is passed on without any arithmetic.
    EXPECT_EQ(Listener(), other.position);
    EXPECT_EQ(other.updates, 1);

    // The listener is a local of this test, so it has to leave the world before it goes out of
    // scope. It also leaves the world with no listener, the case checked next.
    world.RemoveActor(&other);
    system->ManualUpdate(0.02f);
    EXPECT_EQ(Listener(), glm::vec3(0));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

class AmbientZoneTest : public SoundSystemTest {
protected:
    // The scene owns the zone, so the reference stays valid after the helper returns. The tests
    // call the trigger callbacks themselves, so the zone gets no collider.
    AmbientZone& Zone(const char* name, Brannock::SoundsNames sound) {
        auto* zone = Engine::SceneObject::Create(name)->AddComponent<AmbientZone>();
        zone->SetSoundName(sound);
        return *zone;
    }
    // The tag is all that tells the player's body from a client's; both have the same kind of
    // collider.
    Engine::Collider& Body(const char* tag) {
        auto* o = Engine::SceneObject::Create(std::string("Body ") + tag);
        o->SetTag(tag);
        return *o->AddComponent<Engine::BoxCollider>();
    }
    // The ambient tracks playing (not fading out) by clip name.
    int Playing(const std::string& clip) const {
        // A count rather than a yes or no, so an ambience started twice shows up as 2. A source
        // without a clip is passed over before its name is read.
        int count = 0;
        for (Engine::AudioSource* source : Geartide::Tools::Services::Get<SoundService>()->ActiveAmbient())
            if (source->Clip() && source->Clip()->Name() == clip && source->IsPlaying()) ++count;
        return count;
    }
};

// Physics takes no part: enter and exit are called directly, with frames run in between so that
// starts and fades can take effect.
TEST_F(AmbientZoneTest, OnlyThePlayerStartsAndStopsAZonesAmbienceAndOverlappingZonesPlayTogether) {
    AmbientZone& lobby = Zone("Lobby", Brannock::Gameplay_Ambience_Lobby);
    AmbientZone& repair = Zone("Repair", Brannock::Gameplay_Ambience_RepairRoom);
    Engine::Collider& player = Body("Player");
    Engine::Collider& client = Body("Untagged");

    lobby.OnTriggerEnter(client);
    EXPECT_FALSE(lobby.PlayerInside());
    lobby.OnTriggerEnter(player);
    lobby.OnTriggerEnter(player);
    EXPECT_TRUE(lobby.PlayerInside());
    host.RunSeconds(1.1f);
    EXPECT_EQ(Playing("Gameplay_Ambience_Lobby"), 1) << "a second enter while inside plays nothing more";

    // Into the overlapping zone: both play until the first is left, which fades only its own.
    repair.OnTriggerEnter(player);
    // Both ambiences are checked while the player is in both zones, so entering the second must
    // not have stopped the first.
    host.RunSeconds(0.5f);
    EXPECT_EQ(Playing("Gameplay_Ambience_RepairRoom"), 1);
    EXPECT_EQ(Playing("Gameplay_Ambience_Lobby"), 1);
    // A client's exit is ignored just as its enter was; otherwise anybody walking out would
    // silence the room around the player.
    lobby.OnTriggerExit(client);
    EXPECT_TRUE(lobby.PlayerInside());
    lobby.OnTriggerExit(player);
    EXPECT_FALSE(lobby.PlayerInside());
    // Long enough for the lobby's fade to finish, so its count is 0 and not merely on the way
    // there.
    host.RunSeconds(1.1f);
    EXPECT_EQ(Playing("Gameplay_Ambience_Lobby"), 0);
    EXPECT_EQ(Playing("Gameplay_Ambience_RepairRoom"), 1);

    // Leaving a zone the player is not in changes nothing; coming back plays it again.
    lobby.OnTriggerExit(player);
    // The stray exit before this must leave the zone ready for a fresh enter. A zone that counted
    // enters and exits would be out of step here.
    lobby.OnTriggerEnter(player);
    host.RunSeconds(1.1f);
    EXPECT_EQ(Playing("Gameplay_Ambience_Lobby"), 1);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

TEST_F(AmbientZoneTest, AZoneWhoseSoundIsNotInTheCatalogueFailsWhenThePlayerEnters) {
    // Setting a sound that the catalogue lacks goes through without complaint. The exception
    // leaves OnTriggerEnter, which is where the sound is first needed.
    AmbientZone& zone = Zone("Nowhere", static_cast<Brannock::SoundsNames>(12345));
    EXPECT_THROW(zone.OnTriggerEnter(Body("Player")), std::out_of_range);
}

}  // namespace
