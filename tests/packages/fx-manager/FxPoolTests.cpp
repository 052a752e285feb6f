/*
 * Tests the effect pool and the manager in front of it: copies are made ahead over several frames,
 * handed out by name, and returned either when their lifetime ends or through Release. Most tests
 * fill the manager's Effects, call Init and run two frames, so that the copies exist before Get
 * asks for one. IdleCount tells how many copies wait in the pool and UsedCount how many are out,
 * and together they show where an effect is.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/FxPool.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

// A one-shot effect: a burst whose particles live `life` seconds, reporting its stop.
Fx Entry(const std::string& name, int count, float life = 1.0f) {
    // The root carries the particle system and a child carries a trail, so tests can tell what
    // happens to the root from what happens below it.
    nlohmann::json tree = {
        {"name", name},
        {"components",
         {{{"type", "ParticleSystem"},
           {"fields",
            {{"duration", 0.5}, {"looping", false}, {"rateOverTime", 0}, {"burstCount", 4}, {"startLifetime", life},
             {"stopAction", 3}}}}}},
        {"children", {{{"name", "Trail"}, {"components", {{{"type", "TrailRenderer"}}}}}}}};
    Fx fx;
    fx.Template = std::make_shared<Engine::Template>(tree, name);
    fx.InstancesCount = count;
    return fx;
}

class FxPoolTest : public TestSupport::EngineTest {
protected:
    FxPoolTest() {
        // Comes before any template is used, since templates name their components by text.
        TestSupport::RegisterTypes();
        host.BootEmpty();
    }
    // Counts idle copies only, so it equals the number made just as long as none has been handed
    // out.
    int Made() {
        return FxPool::IdleCount("A") + FxPool::IdleCount("B") + FxPool::IdleCount("C");
    }
};

TEST_F(FxPoolTest, ThePrewarmBreaksAFrameAfterTheFirstCopyAndAfterEveryTenthThereafter) {
    bool done = false;
    FxPool::Init({Entry("A", 5), Entry("B", 5), Entry("C", 5)}, [&] { done = true; });
    // The first sample is taken before any frame: Init itself makes one copy. The next frame makes
    // ten, giving 11, and the one after makes the last four. The count runs on across entries,
    // since 11 is all of A and B plus one of C.
    std::vector<int> made{Made()};
    for (int frame = 0; frame < 3; ++frame) {
        host.RunFrames(1);
        made.push_back(Made());
    }
    EXPECT_EQ(made, (std::vector<int>{1, 11, 15, 15}));
    EXPECT_TRUE(done);
}

TEST_F(FxPoolTest, AnAutoReleasedEffectLivesItsAppendedLifetimeThenReturnsAsAuthored) {
    // The entries must be in place before Init, which builds the pool from them.
    FxManager::Instance()->Effects = {Entry("A", 1)};
    FxManager::Init();
    host.RunFrames(2);
    PoolableFx* effect = FxManager::Get("A", nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(FxPool::IdleCount("A"), 0);
    // The lifetime is the particles' 1 second plus 1.6, so 2.6. The effect must still be out after
    // 2.5 seconds and back after 2.7.
    effect->AppendLifetime(1.6f).Play();
    EXPECT_FLOAT_EQ(effect->GetLifeTime(), 2.6f);
    host.RunSeconds(2.5f);
    EXPECT_TRUE(effect->InUse());
    host.RunSeconds(0.2f);
    EXPECT_FALSE(effect->InUse());
    EXPECT_EQ(FxPool::IdleCount("A"), 1);
    EXPECT_EQ(FxManager::UsedCount(), 0);
    // The added time belongs to one use only. Without this reset the next user of the copy would
    // inherit 2.6 seconds.
    EXPECT_FLOAT_EQ(effect->GetLifeTime(), 1.0f);
    EXPECT_EQ(effect->Transform()->Parent(), FxPool::Transform());
}

TEST_F(FxPoolTest, WithoutAutoReleaseAnEffectStaysOutUntilReleasedAndASecondReleaseIsIgnored) {
    FxManager::Instance()->Effects = {Entry("A", 1)};
    FxManager::Init();
    host.RunFrames(2);
    // The last argument turns automatic release off, so the effect is still out after 2 seconds,
    // twice its lifetime.
    PoolableFx* effect = FxManager::GetAndPlay("A", nullptr, glm::vec3(0), false);
    host.RunSeconds(2.0f);
    EXPECT_TRUE(effect->InUse());
    EXPECT_EQ(FxManager::UsedCount(), 1);
    effect->Release();
    // If a second release counted, the same copy would be queued twice and could later be handed
    // to two callers at once.
    effect->Release();
    EXPECT_EQ(FxPool::IdleCount("A"), 1);
}

TEST_F(FxPoolTest, AnEmptyQueueMakesANewCopyAndAnUnknownNameAnswersNothing) {
    FxManager::Instance()->Effects = {Entry("A", 1)};
    FxManager::Init();
    host.RunFrames(2);
    PoolableFx* first = FxManager::Get("A", nullptr);
    // The single prepared copy is already out, so this call has to make another. Both go back to
    // the queue, which leaves the pool with two.
    PoolableFx* second = FxManager::Get("A", nullptr);
    EXPECT_NE(first, second);
    first->Release();
    second->Release();
    EXPECT_EQ(FxPool::IdleCount("A"), 2);
    EXPECT_EQ(FxManager::Get("Nope", nullptr), nullptr);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "FX Nope not exist"));
    EXPECT_EQ(FxManager::UsedCount(), 0);
}

TEST_F(FxPoolTest, AFlippedEffectComesBackUnflippedAndRootOnTheDefaultLayer) {
    FxManager::Instance()->Effects = {Entry("A", 1)};
    FxManager::Init();
    host.RunFrames(2);
    PoolableFx* effect = FxManager::Get("A", nullptr);
    // The second Flip(true) changes nothing: the start rotation is half a turn, not a full one.
    effect->Flip(true).Flip(true).SetLayer(5);
    EXPECT_TRUE(effect->IsFlipped());
    EXPECT_NEAR(effect->ParticleSystems()[0]->StartRotation().Constant(), 3.1415927f, 1e-6);
    effect->Release();
    EXPECT_FALSE(effect->IsFlipped());
    // Half a turn more again: the same rotation as authored.
    EXPECT_NEAR(effect->ParticleSystems()[0]->StartRotation().Constant(), 2 * 3.1415927f, 1e-5);
    // Release puts only the root back on layer 0; the child keeps the 5 that SetLayer gave it.
    EXPECT_EQ(effect->GetSceneObject()->Layer(), 0);
    EXPECT_EQ(effect->Transform()->GetChild(0)->GetSceneObject()->Layer(), 5);
}

TEST_F(FxPoolTest, ADuplicateNameIsReportedAndTheFirstEntryWins) {
    // The two entries differ in particle lifetime, 1 against 3, which shows which of them was
    // kept.
    FxManager::Instance()->Effects = {Entry("A", 1, 1.0f), Entry("A", 1, 3.0f)};
    FxManager::Init();
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[FX] Эффект Aуже присутствует."));
    EXPECT_FLOAT_EQ(FxManager::Find("A")->Template->Json()["components"][0]["fields"]["startLifetime"].get<float>(), 1.0f);
}

}  // namespace
