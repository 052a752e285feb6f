#include <gtest/gtest.h>

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/TrailRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "support/EngineTest.h"

namespace {

struct StopCounter : Engine::Behaviour, Engine::IParticleSystemStoppedHandler {
    ENGINE_COMPONENT_NOT_CLONEABLE(StopCounter)
public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

class ParticleSystemTest : public TestSupport::EngineTest {
protected:
    ParticleSystemTest() { host.BootEmpty(); }

    // One burst of particles living `life` seconds, over a cycle of one second.
    Engine::ParticleSystem* MakeBurst(float life, Engine::SceneObject* object = nullptr) {
        if (!object) object = Engine::SceneObject::Create("Sparks");
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        system->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->SetLoop(false);
        system->SetDuration(1);
        system->SetRateOverTime(0);
        system->SetBurstCount(5);
        system->SetStartLifetime(life);
        system->SetStopAction(Engine::ParticleSystemStopAction::Callback);
        return system;
    }
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAfterTheEmissionEndsThenReportsOneStop) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Sparks");
    auto* counter = object->AddComponent<StopCounter>();
    Engine::ParticleSystem* system = MakeBurst(2.0f, object);
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 5);
    host.RunSeconds(1.5f);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsAlive());
    host.RunSeconds(0.6f);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->IsStopped());
    host.RunSeconds(1.0f);
    EXPECT_EQ(counter->stops, 1);
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesLiveOnWhileClearingEndsAtOnceWithoutAReport) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Sparks");
    auto* counter = object->AddComponent<StopCounter>();
    Engine::ParticleSystem* system = MakeBurst(1.0f, object);
    system->Play();
    system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
    EXPECT_TRUE(system->IsAlive());
    system->Play();
    system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->IsAlive());
    host.RunSeconds(2.0f);
    EXPECT_EQ(counter->stops, 0);
}

TEST_F(ParticleSystemTest, PlayWithChildrenReachesTheWholeTree) {
    Engine::ParticleSystem* root = MakeBurst(1.0f);
    Engine::SceneObject* child = Engine::SceneObject::Create("Child", root->GetTransform());
    Engine::ParticleSystem* inner = MakeBurst(1.0f, child);
    root->Play(true);
    EXPECT_TRUE(inner->IsPlaying());
    root->Stop(false, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(inner->IsAlive(false));
    EXPECT_TRUE(root->IsAlive(true));
}

TEST_F(ParticleSystemTest, ALoopingSystemKeepsEmitting) {
    Engine::ParticleSystem* system = MakeBurst(0.5f);
    system->SetLoop(true);
    system->Play();
    host.RunSeconds(3.2f);
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_GT(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ATrailRecordsWhereItsObjectWentAndForgetsOldPoints) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Car");
    auto* trail = object->AddComponent<Engine::TrailRenderer>();
    trail->SetTime(0.5f);
    for (int i = 0; i < 10; ++i) {
        object->GetTransform()->SetPosition(glm::vec3(static_cast<float>(i), 0, 0));
        host.RunFrames(1, 0.1f);
    }
    EXPECT_GE(trail->PositionCount(), 4);
    EXPECT_LE(trail->PositionCount(), 6);
    EXPECT_FLOAT_EQ(trail->GetPosition(trail->PositionCount() - 1).x, 9.0f);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

}  // namespace
