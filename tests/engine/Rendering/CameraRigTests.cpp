/*
 * Checks how a camera rig chooses among virtual cameras and moves to the chosen one. Tests build
 * virtual cameras with priorities, run frames of a fixed length and then read the rig's live
 * camera, its transform and the time spent in the blend. A choice or movement shows up only after
 * a frame has run, so each change is followed by RunFrames before it is checked. The last test
 * builds the same components from template data instead.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Object.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "support/TypeRegistration.h"

namespace {

using Engine::CameraRig;
using Engine::VirtualCamera;

// An eighth of a second is exact in binary floating point, so eight steps add up to the 1 s blend
// without rounding error.
constexpr float Step = 0.125f;

class CameraRigTest : public ::testing::Test {
protected:
    // Types are registered here because the template test creates components by their type names.
    // The rig shares its object with a Camera, and the blend time of one second is what the frame
    // counts below rely on.
    CameraRigTest() {
        TestSupport::RegisterTypes();
        host.BootEmpty();
        auto* object = Engine::SceneObject::Create("Main Camera");
        object->AddComponent<Engine::Camera>();
        rig = object->AddComponent<CameraRig>();
        rig->SetBlendTime(1);
    }

    // The component is enabled as it is added, so the order of calls to Make is also the order
    // that settles ties between equal priorities.
    VirtualCamera* Make(const char* name, int priority, const glm::vec3& position) {
        auto* object = Engine::SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->SetPriorityValue(priority);
        return camera;
    }
    glm::vec3 RigPosition() const { return rig->GetTransform()->Position(); }

    Engine::TestHost host;
    CameraRig* rig = nullptr;
};

TEST_F(CameraRigTest, TheHighestEffectivePriorityIsLiveAndOfEqualsTheOneEnabledLast) {
    VirtualCamera* low = Make("Low", 1, {});
    VirtualCamera* high = Make("High", 3, {});
    VirtualCamera* middle = Make("Middle", 2, {});
    host.RunFrames(1, Step);
    EXPECT_EQ(rig->LiveCamera(), high);

    // High drops from 3 to 0, so Middle with 2 now leads and Low with 1 stays behind.
    high->SetPriorityEnabled(false);  // counts as 0
    host.RunFrames(1, Step);
    EXPECT_EQ(rig->LiveCamera(), middle);

    high->SetPriorityEnabled(true);
    // Switching the priority off and on again did not count as enabling the camera: Middle still
    // is the later one and wins at 2 against 2.
    high->SetPriorityValue(2);  // ties with the one enabled after it
    host.RunFrames(1, Step);
    EXPECT_EQ(rig->LiveCamera(), middle);
    middle->SetEnabled(false);
    middle->SetEnabled(true);  // now the newest of the two
    // High is switched back on after Middle, which makes it the last one enabled, and the tie now
    // goes its way.
    high->SetEnabled(false);
    high->SetEnabled(true);
    host.RunFrames(1, Step);
    EXPECT_EQ(rig->LiveCamera(), high);

    high->GetSceneObject()->SetActive(false);
    Engine::Object::Destroy(middle->GetSceneObject());  // at the end of the frame
    // Two frames are run because the destroyed object still exists during the first; after it only
    // Low is left.
    host.RunFrames(2, Step);
    EXPECT_EQ(rig->LiveCamera(), low);
}

TEST_F(CameraRigTest, TheFirstCameraIsCutToAndEachChangeBlendsFromWhereTheRigIs) {
    VirtualCamera* a = Make("A", 1, {0, 0, 0});
    // With no camera live before, there is nothing to blend from, so a single frame puts the rig
    // in place.
    host.RunFrames(1, Step);
    EXPECT_EQ(RigPosition(), glm::vec3(0, 0, 0));
    EXPECT_FALSE(rig->IsBlending());

    VirtualCamera* b = Make("B", 2, {8, 0, 0});
    b->GetTransform()->SetRotation(Engine::MathUtil::Euler(0, 90, 0));
    // Four steps of 0.125 s make 0.5 s, so the rig stands half-way: x = 4 out of 8 and 45 degrees
    // out of 90.
    host.RunFrames(4, Step);  // half of the 1 s blend
    EXPECT_TRUE(rig->IsBlending());
    EXPECT_FLOAT_EQ(rig->BlendElapsed(), 0.5f);
    EXPECT_NEAR(glm::distance(RigPosition(), glm::vec3(4, 0, 0)), 0, 1e-4f);
    // Undoing the expected turn leaves a rotation whose angle must be close to zero.
    EXPECT_NEAR(glm::angle(rig->GetTransform()->Rotation() * glm::inverse(Engine::MathUtil::Euler(0, 45, 0))), 0, 1e-3f);

    // B leaves in mid-blend: back to A from the half-way point, not from B.
    b->SetPriorityEnabled(false);
    // A new blend starts at x = 4 and is half done at 2. Had it started from B at x = 8, the rig
    // would be at 4 now.
    host.RunFrames(4, Step);
    EXPECT_NEAR(glm::distance(RigPosition(), glm::vec3(2, 0, 0)), 0, 1e-4f);
    // The other four steps complete the second, which ends the blend exactly on A.
    host.RunFrames(4, Step);
    EXPECT_FALSE(rig->IsBlending());
    EXPECT_EQ(rig->LiveCamera(), a);
    EXPECT_NEAR(glm::distance(RigPosition(), glm::vec3(0, 0, 0)), 0, 1e-5f);

    rig->SetBlendTime(0);  // cuts
    b->SetPriorityEnabled(true);
    // With no blend time one frame is enough to arrive; a negative time is refused with an
    // exception.
    host.RunFrames(1, Step);
    EXPECT_EQ(RigPosition(), glm::vec3(8, 0, 0));
    EXPECT_THROW(rig->SetBlendTime(-1), std::invalid_argument);
}

TEST_F(CameraRigTest, AVirtualCameraFollowsAndLooksAtItsTargetsUnlessTheOverrideFreezesIt) {
    auto* player = Engine::SceneObject::Create("Player")->GetTransform();
    VirtualCamera* camera = Make("Follow", 1, {});
    camera->SetFollow(player);
    camera->SetLookAt(player);
    camera->SetFollowOffset({0, 10, -10});
    host.RunFrames(1, Step);
    // From (0, 10, -10) to the player at the origin the camera looks along (0, -10, 10), which has
    // this unit direction.
    const glm::vec3 down = glm::normalize(glm::vec3(0, -1, 1));
    EXPECT_EQ(camera->GetTransform()->Position(), glm::vec3(0, 10, -10));
    EXPECT_NEAR(glm::distance(camera->GetTransform()->Forward(), down), 0, 1e-5f);
    EXPECT_EQ(RigPosition(), glm::vec3(0, 10, -10));

    // Frozen: neither the camera nor a blend to a new one moves.
    CameraRig::SetDeltaTimeOverride(0);
    player->SetPosition({5, 0, 0});
    VirtualCamera* other = Make("Other", 2, {0, 0, 50});
    host.RunFrames(3, Step);
    EXPECT_EQ(camera->GetTransform()->Position(), glm::vec3(0, 10, -10));
    // The choice of live camera goes on while time is frozen. Only the blend stands still, at 0 s,
    // so the rig keeps showing the old position.
    EXPECT_EQ(rig->LiveCamera(), other);
    EXPECT_FLOAT_EQ(rig->BlendElapsed(), 0);
    EXPECT_EQ(RigPosition(), glm::vec3(0, 10, -10));

    // A negative value removes the override; any other speeds the rig up or slows it down.
    CameraRig::SetDeltaTimeOverride(-1);
    // The value reads back as the NoOverride constant after it is removed.
    EXPECT_FLOAT_EQ(CameraRig::DeltaTimeOverride(), CameraRig::NoOverride);
    host.RunFrames(1, Step);
    // The player's move to x = 5 is caught up with in one frame: (5, 0, 0) plus the offset (0, 10,
    // -10).
    EXPECT_EQ(camera->GetTransform()->Position(), glm::vec3(5, 10, -10));
    EXPECT_FLOAT_EQ(rig->BlendElapsed(), Step);
    CameraRig::SetDeltaTimeOverride(0.5f);
    host.RunFrames(1, Step);
    // The override replaces the frame's own 0.125 s and is not a factor on it: 0.125 + 0.5 =
    // 0.625, where a factor would give 0.1875.
    EXPECT_FLOAT_EQ(rig->BlendElapsed(), Step + 0.5f);
}

TEST_F(CameraRigTest, TemplatesCarryTheFieldsAndCopiesFollowTheirOwnParts) {
    const auto tree = nlohmann::json::parse(R"({
        "name": "Shot",
        "components": [
            {"type": "VirtualCamera", "fields": {"priority": 4, "priorityEnabled": false, "followOffset": [1, 2, 3],
                                                 "follow": {"ref": "Anchor"}, "lookAt": {"ref": "Anchor"}}},
            {"type": "CameraRig", "fields": {"blendTime": 0.25}}
        ],
        "children": [{"name": "Anchor", "position": [0, 0, 7]}]
    })");
    const Engine::Template shot = Engine::Template::FromJson(tree);
    Engine::SceneObject* copy = shot.Instantiate(nullptr, false);
    ASSERT_NE(copy, nullptr);
    auto* camera = copy->GetComponent<VirtualCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->PriorityValue(), 4);
    EXPECT_FALSE(camera->PriorityEnabled());
    // The authored priority of 4 is kept, but while it is switched off the camera competes with 0.
    EXPECT_EQ(camera->EffectivePriority(), 0);
    EXPECT_EQ(camera->FollowOffset(), glm::vec3(1, 2, 3));
    // References by name resolve to the child within this copy, so each copy follows its own
    // Anchor.
    EXPECT_EQ(camera->Follow(), copy->GetTransform()->Find("Anchor"));
    EXPECT_EQ(camera->LookAt(), camera->Follow());
    EXPECT_FLOAT_EQ(copy->GetComponent<CameraRig>()->BlendTime(), 0.25f);
}

}  // namespace
