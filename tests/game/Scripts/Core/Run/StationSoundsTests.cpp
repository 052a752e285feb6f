// The station's sound as it ships: the listener on the floor point the camera looks at, and the
// lobby's and the repair room's ambience while the player walks in them.
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Sounds/AmbientZone.h"
#include "Scripts/Sounds/SoundService.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;

class StationSounds : public TestSupport::StationTest {
protected:
    void SetUp() override { ASSERT_TRUE(StartServices()); }
    void TearDown() override { ReportLoggedProblems(); }

    // Where the station camera's forward ray meets the floor.
    static glm::vec3 FloorPoint() {
        Engine::Camera* camera = Brannock::UI::CameraManager::GetCamera(7, false);
        if (!camera) return glm::vec3(1000);
        const glm::vec3 origin = camera->GetTransform()->Position();
        const glm::vec3 forward = glm::normalize(camera->GetTransform()->Forward());
        return origin + forward * (-origin.y / forward.y);
    }
    static glm::vec3 Listener() {
        Engine::SceneObject* root = Engine::SceneObject::Find("SoundService_AudioRoot");
        return root ? root->GetTransform()->Position() : glm::vec3(-1000);
    }
    // Until the camera's floor point has kept still for half a second.
    bool WaitForTheCameraToRest() {
        glm::vec3 last = FloorPoint();
        int still = 0;
        return host.RunUntil(
            [&] {
                const glm::vec3 now = FloorPoint();
                still = glm::distance(now, last) < 1e-4f ? still + 1 : 0;
                last = now;
                return still >= 30;
            },
            1200);
    }
    // The ambient tracks of the clip that play and are not fading out.
    static int Playing(const std::string& clip) {
        int count = 0;
        for (Engine::AudioSource* source : Tools::Services::Get<Brannock::SoundService>()->ActiveAmbient())
            if (source->Clip() && source->Clip()->Name() == clip && source->IsPlaying() && source->Volume() > 0.99f) ++count;
        return count;
    }
};

TEST_F(StationSounds, TheListenerStaysOnTheFloorUnderTheCameraAndEachRoomPlaysItsAmbienceWhileThePlayerIsIn) {
    ASSERT_NO_FATAL_FAILURE(RunCore());
    // The camera looks down on the station: the listener sits where its view meets the floor.
    // (A frame behind a moving camera, which follows the player, or a pad's shot, in the late frame:
    // so once it rests.)
    ASSERT_TRUE(WaitForTheCameraToRest());
    EXPECT_NEAR(glm::distance(Listener(), FloorPoint()), 0, 1e-2f);
    const glm::vec3 start = Listener();

    auto zones = core->Location()->GetSceneObject()->GetComponentsInChildren<Brannock::UI::Sounds::AmbientZone>(true);
    ASSERT_EQ(zones.size(), 2u) << "the lobby and the repair room";
    EXPECT_EQ(Playing("Gameplay_Ambience_Lobby"), 0) << "the player starts outside both";
    EXPECT_EQ(Playing("Gameplay_Ambience_RepairRoom"), 0);

    ASSERT_TRUE(WalkTo(RouteToDesk())) << "into the lobby";
    host.RunSeconds(1.1f);
    ASSERT_TRUE(WaitForTheCameraToRest());
    EXPECT_EQ(Playing("Gameplay_Ambience_Lobby"), 1);
    EXPECT_NEAR(glm::distance(Listener(), FloorPoint()), 0, 1e-2f);
    EXPECT_GT(GroundDistance(Listener(), start), 3.0f) << "the listener came along with the camera";

    const glm::vec3 bayMouth = bay->Transform()->Position() + glm::vec3(0, 0, 4);
    ASSERT_TRUE(WalkTo(RouteToBay(bayMouth))) << "into the repair room";
    host.RunSeconds(1.1f);
    EXPECT_EQ(Playing("Gameplay_Ambience_Lobby"), 0) << "faded out on leaving";
    EXPECT_EQ(Playing("Gameplay_Ambience_RepairRoom"), 1);
}

}  // namespace
