// The shipped pad templates of the core pool come with their parts wired.
#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "support/TypeRegistration.h"

namespace {

using Brannock::ObjectPool::CorePool;
using Geartide::PoolKeys;

TEST(ShippedPadTemplates, PoolCopiesHaveTheirVolumeAndCollider) {
    TestSupport::RegisterTypes(&Geartide::RegisterTypes);
    Engine::TestHost host;
    Geartide::GamePools::Install(host);
    host.BootEmpty();

    auto* marker = CorePool::Get<Geartide::MarkerActor>(PoolKeys::MarkerActor);
    auto* delivery = CorePool::Get<Geartide::DeliveryMarkerActor>(PoolKeys::DeliveryMarkerActor);
    auto* repair = CorePool::Get<Geartide::RepairMarkerActor>(PoolKeys::RepairMarkerActor);
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(delivery, nullptr);
    ASSERT_NE(repair, nullptr);
    EXPECT_TRUE(repair->IsRepair());
    for (Geartide::JobActor* pad : {static_cast<Geartide::JobActor*>(marker), static_cast<Geartide::JobActor*>(delivery),
                                    static_cast<Geartide::JobActor*>(repair)}) {
        SCOPED_TRACE(pad->Name());
        ASSERT_EQ(pad->Triggers().size(), 1u);
        ASSERT_NE(pad->Triggers()[0].Get(), nullptr);
        EXPECT_TRUE(pad->Triggers()[0].Get()->GetTransform()->IsChildOf(pad->GetTransform())) << "copies point into their own tree";
        EXPECT_NE(pad->Triggers()[0].Get()->GetComponent<Engine::BoxCollider>(), nullptr);
    }
    // The desk pad's footprint is its own collider and detector, off while hidden.
    EXPECT_EQ(marker->Triggers()[0].Get()->GetSceneObject(), marker->GetSceneObject());
    marker->Hide();
    EXPECT_FALSE(marker->GetComponent<Engine::BoxCollider>()->Enabled());
    marker->SetSize();
    EXPECT_EQ(marker->GetComponent<Engine::BoxCollider>()->Size(), glm::vec3(6, 0.2f, 3));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
