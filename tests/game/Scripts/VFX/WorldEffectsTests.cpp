/*
 * Plays the bill drop and the car arrival and departure effects on a booted host and judges them
 * by the positions, scales, parents and pool state they leave behind. The bill tests read the
 * animation's list of bills in flight between frames, while the car test searches the loaded
 * scenes for effects in use. Random numbers are repeated by reseeding, so the curve a bill will
 * take can be worked out before it is flown.
 */
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/FxPool.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/VFX/CarArriveLeaveVfx.h"
#include "Scripts/VFX/CashSpendAnimation.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::Vfx::CarArriveLeaveVfx;
using Geartide::Vfx::CashSpendAnimation;

constexpr float Frame = 1.0f / 60;

// Walks the tree depth first, a parent before its children, and appends to the list without
// clearing it, so several roots can be gathered into one.
void Collect(Engine::Transform& t, std::vector<PoolableFx*>& out) {
    if (auto* fx = t.GetSceneObject()->GetComponent<PoolableFx>(); fx && fx->InUse()) out.push_back(fx);
    for (int i = 0; i < t.ChildCount(); ++i) Collect(*t.GetChild(i), out);
}

// The effects handed out, in every loaded scene.
PoolableFx* InUse(const std::string& name) {
    std::vector<PoolableFx*> all;
    auto& scenes = Engine::SceneManager::Current();
    // The persistent scene is added by hand ahead of the indexed ones. A scene listed twice would
    // do no harm, as only the first match is returned.
    std::vector<Engine::Scene*> list{&scenes.PersistentScene()};
    for (int i = 0; i < scenes.SceneCount(); ++i) list.push_back(scenes.GetSceneAt(i));
    for (Engine::Scene* scene : list)
        for (Engine::SceneObject* root : scene->GetRootSceneObjects()) Collect(*root->GetTransform(), all);
    for (PoolableFx* fx : all)
        if (fx->Name == name) return fx;
    return nullptr;
}

// The shipped effect registry and core pool.
class WorldEffectsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::RegisterTypes();
        Geartide::GamePools::Install(host);
        FxManager::Install(host);
        host.BootEmpty();
        // Created after the boot, so that there is a scene to hold it; the scene object owns the
        // transform and the fixture only points to it.
        payer = Engine::SceneObject::Create("Player")->GetTransform();
        payer->SetPosition({1, 0, 2});
    }

    Engine::Transform* payer = nullptr;
};

TEST_F(WorldEffectsTest, ABillFliesAlongTheCatmullRomCurveThroughItsRaisedMiddleToBehindThePad) {
    const glm::vec3 pad(4, 0, 6);
    Engine::Random::InitState(11);
    // Drawn into two variables because the order in which function arguments are evaluated is not
    // fixed, and the drop must meet the same two numbers in the same order.
    const float r1 = Engine::Random::Range(-1.0f, 1.0f);
    const float r2 = Engine::Random::Range(-1.0f, 1.0f);
    const glm::vec3 spawn = payer->Position() + glm::vec3(0, 0.8f, 0.3f);
    const auto path = CashSpendAnimation::DropPath(spawn, pad, r1, r2);
    const glm::vec3 middle = path[0];
    const glm::vec3 end = pad + glm::vec3(0, 0, 0.6f);
    // The middle lies halfway down from 0.8 to the floor, at 0.4, and is raised by 0.4, which
    // gives 0.8 again.
    EXPECT_NEAR(middle.y, 0.8f + 0.5f * -0.8f + 0.4f, 1e-5f);

    // The same seed again, so PlayDrop draws the r1 and r2 used for the path above.
    Engine::Random::InitState(11);
    CashSpendAnimation animation;
    animation.PlayDrop(*payer, pad);
    // The first bill leaves at once in PlayDrop; stopping prevents further ones but lets this one
    // finish its flight.
    animation.StopDrop();  // one bill
    ASSERT_EQ(animation.SpawnedCash().size(), 1u);
    Engine::Transform* bill = animation.SpawnedCash()[0].Get();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->GetSceneObject()->Layer(), CashSpendAnimation::BillLayer);
    float nearestToMiddle = 1e9f;
    glm::vec3 last = bill->Position();
    for (int frame = 0; frame < 60 && !animation.SpawnedCash().empty(); ++frame) {
        // Read before the frame runs, so that after the landing it still holds the last place seen
        // in flight. Sixty frames are one second, enough for the 0.7 s flight.
        last = bill->Position();
        nearestToMiddle = std::min(nearestToMiddle, glm::distance(last, middle));
        host.RunFrames(1, Frame);
    }
    // It passes the middle point and lands (each within a frame's travel), back in the pool.
    EXPECT_LT(nearestToMiddle, 0.15f);
    EXPECT_LT(glm::distance(last, end), 0.3f);
    EXPECT_TRUE(animation.SpawnedCash().empty());
    EXPECT_FALSE(bill->GetSceneObject()->ActiveSelf());
}

TEST_F(WorldEffectsTest, PayingForASecondSpawnsABillEveryFewFramesAndStoppingLetsThemAllLand) {
    CashSpendAnimation animation;
    animation.PlayDrop(*payer, {4, 0, 6});
    // PlayDrop has already spawned the first bill, so the count starts at one.
    int spawned = 1;
    std::size_t most = 0;
    Engine::Transform* newest = animation.SpawnedCash().back().Get();
    for (int frame = 0; frame < 60; ++frame) {
        host.RunFrames(1, Frame);
        // A new bill shows as a changed last entry. Comparing sizes would miss one that spawns in
        // the frame in which another lands.
        if (!animation.SpawnedCash().empty() && animation.SpawnedCash().back().Get() != newest) {
            newest = animation.SpawnedCash().back().Get();
            ++spawned;
        }
        most = std::max(most, animation.SpawnedCash().size());
    }
    // One per 0.04 s, at most one a frame (every third frame at 60 a second); 0.7 s flights.
    EXPECT_NEAR(spawned, 21, 2);
    // A flight of 0.7 s spans 14 intervals of 0.05 s, so about 15 bills are in the air together.
    EXPECT_NEAR(static_cast<int>(most), 15, 2);
    animation.StopDrop();
    host.RunFrames(60, Frame);
    EXPECT_TRUE(animation.SpawnedCash().empty());
    EXPECT_FALSE(animation.IsSpawnAllowed());
}

TEST_F(WorldEffectsTest, CarEffectsAreSizedToTheCarAndOnlyTheArrivalTrailsLiveLongerForAFastCar) {
    auto* car = Engine::SceneObject::Create("Car")->GetTransform();
    car->SetPosition({3, 0, 3});
    car->SetEulerAngles({0, 180, 0});
    const glm::vec3 size(2, 1.5f, 4);
    const float authoredLife = 1.0f;  // both trails' templates
    CarArriveLeaveVfx vfx;
    EXPECT_EQ(vfx.GetLeaveVfx(), nullptr);
    vfx.PlayArriveVfx({5, 0, 5}, *car, size, 2);
    vfx.PlayLeaveVfx({5, 0, 5}, *car, size, 2);

    std::vector<PoolableFx*> used;
    // The order matters: the checks below use the positions 0 to 3 in this list for arrival,
    // arrival trails, departure and departure trails.
    for (const char* name : {"CarArrivedVfx", "CarArriveTrailsVfx", "CarLeaveVfx", "CarLeaveTrailsVfx"}) {
        PoolableFx* found = InUse(name);
        ASSERT_NE(found, nullptr) << name;
        used.push_back(found);
        const glm::vec3 s = found->Transform()->LocalScale();
        EXPECT_NEAR(s.x, 0.98f, 1e-5f) << name;
        EXPECT_NEAR(s.z, 0.92f, 1e-5f) << name;
        EXPECT_NEAR(found->Transform()->Position().y, 0.2f, 1e-5f) << name;
        EXPECT_TRUE(found->IsPlaying()) << name;
    }
    EXPECT_EQ(used[0]->Transform()->Parent(), car);
    EXPECT_EQ(used[2], vfx.GetLeaveVfx());
    // The trails have no parent and stay where they were placed, while the arrival effect moves
    // with the car.
    EXPECT_EQ(used[1]->Transform()->Parent(), nullptr);
    for (PoolableFx* trails : {used[1], used[3]}) {
        // The car faces 180 degrees and the trails must face 90. Adding 360 before the remainder
        // lets an equal angle such as -270 pass as 90.
        EXPECT_NEAR(std::fmod(trails->Transform()->EulerAngles().y + 360, 360.0f), 90, 1e-3f);
        EXPECT_NEAR(glm::distance(trails->Transform()->Position(), glm::vec3(5, 0.2f, 5)), 0, 1e-5f);
    }
    // The arrival trails live 1.0 + 1.6 = 2.6 s, while the departure trails, played with the same
    // arguments, keep the 1.0 s of their template.
    EXPECT_NEAR(used[1]->GetLifeTime(), authoredLife + 1.6f, 1e-5f);
    EXPECT_NEAR(used[3]->GetLifeTime(), authoredLife, 1e-5f);
}

}  // namespace
