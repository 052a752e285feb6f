/*
 * Drives position tweens on a pooled effect and a zoom tween on a camera, with frames stepped by
 * hand so that the value at a given moment can be predicted. The effect tests get their instance
 * from a pool of one, built from a small JSON template, and check where a move goes and what
 * releasing the effect does to it. The camera test boots a host of its own and destroys the camera
 * while its tween is still running.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tweens.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/Extensions/CameraExtensions.h"
#include "Scripts/Extensions/PoolableFxExtensions.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::Extensions::CameraExtensions;
using Geartide::Extensions::PoolableFxExtensions;

class EffectMoveTest : public TestSupport::EngineTest {
protected:
    EffectMoveTest() {
        TestSupport::RegisterTypes();
        host.BootEmpty();
        // With linear easing the value is proportional to elapsed time, so half the duration must
        // give half the distance.
        Engine::Tweens::SetDefaultEase(Engine::Ease::Linear);
        nlohmann::json tree = {{"name", "Spark"}, {"components", {{{"type", "ParticleSystem"}}}}};
        Fx fx;
        fx.Template = std::make_shared<Engine::Template>(tree, "Spark");
        fx.InstancesCount = 1;
        FxManager::Instance()->Effects = {fx};
        FxManager::Init();
        host.RunFrames(2);
        effect = FxManager::Get("Spark", nullptr);
    }

    PoolableFx* effect = nullptr;
};

TEST_F(EffectMoveTest, AnXYMoveLeavesZAndEndsOnTheTarget) {
    ASSERT_NE(effect, nullptr);
    effect->Transform()->SetPosition({0, 0, 5});
    PoolableFxExtensions::MoveXYTo(*effect, {4, -2}, 1.0f);
    // 30 frames of 1/60 s are half of the one-second move, so x has gone from 0 to about 2 of 4.
    host.RunFrames(30, 1.0f / 60);
    EXPECT_NEAR(effect->Transform()->Position().x, 2.0f, 0.1f);
    EXPECT_FLOAT_EQ(effect->Transform()->Position().z, 5.0f);
    // The total is now 70 frames, past the end of the move, so the comparison can be exact.
    host.RunFrames(40, 1.0f / 60);
    EXPECT_EQ(effect->Transform()->Position(), glm::vec3(4, -2, 5));
}

TEST_F(EffectMoveTest, AReleasedEffectIsNoLongerMovedByItsLastMove) {
    ASSERT_NE(effect, nullptr);
    Engine::Tween move = PoolableFxExtensions::LocalMoveTo(*effect, {10, 0, 0}, 1.0f);
    host.RunFrames(30, 1.0f / 60);
    effect->Release();
    EXPECT_FALSE(move.IsActive());
    // Read after the release, so the check holds wherever the release itself leaves the effect.
    const glm::vec3 parked = effect->Transform()->LocalPosition();
    host.RunFrames(60, 1.0f / 60);
    EXPECT_EQ(effect->Transform()->LocalPosition(), parked);
}

TEST_F(EffectMoveTest, ANewMoveReplacesTheRememberedOneWithoutStoppingIt) {
    ASSERT_NE(effect, nullptr);
    Engine::Tween first = PoolableFxExtensions::MoveTo(*effect, {10, 0, 0}, 1.0f);
    Engine::Tween second = PoolableFxExtensions::MoveXYTo(*effect, {0, 10}, 2.0f);
    host.RunFrames(2);
    EXPECT_TRUE(first.IsActive());
    effect->Release();
    // Only the remembered move is killed on reset.
    EXPECT_TRUE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
}

TEST(CameraZoomTween, TheZoomFactorMovesFromItsCurrentValueAndStopsWritingOnceTheCameraIsGone) {
    TestSupport::RegisterTypes();
    Engine::TestHost host;
    host.BootEmpty();
    Engine::Tweens::SetDefaultEase(Engine::Ease::Linear);
    auto* object = Engine::SceneObject::Create("UICamera");
    object->AddComponent<Engine::Camera>();
    auto* fit = object->AddComponent<Engine::FitCamera>();
    fit->SetZoomFactor(1.0f);
    Engine::Tween zoom = CameraExtensions::ZoomFactorTo(*fit, 2.0f, 1.0f);
    host.RunFrames(31, 1.0f / 60);
    EXPECT_NEAR(fit->ZoomFactor(), 1.5f, 0.05f);
    // About half of the tween is left here, so the following frames would still write to the
    // component if the tween outlived it.
    Engine::SceneObject::Destroy(object);
    EXPECT_NO_THROW(host.RunFrames(60, 1.0f / 60));
    EXPECT_FALSE(zoom.IsActive());
}

}  // namespace
