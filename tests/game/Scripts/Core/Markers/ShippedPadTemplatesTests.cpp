// The shipped pad templates of the core pool and the shipped location's pads come with their parts
// wired, and a hidden pad detects nobody.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/Markers/BaseProgressMarkerActor.h"
#include "Scripts/Core/Markers/DeliveryMarkerActor.h"
#include "Scripts/Core/Markers/MarkerActor.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Markers/Repair/RepairMarkerActor.h"
#include "Scripts/Core/RegistrationTable/RegistrationTableContainer.h"
#include "Scripts/Core/Rooms/BaseRoomContainer.h"
#include "Scripts/Core/Staff/AssistantMarkerContainer.h"
#include "Scripts/Currency/Currency.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/GamePools.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "support/ShippedServicesHost.h"
#include "support/TypeRegistration.h"

namespace {

using Brannock::ObjectPool::CorePool;
using Geartide::PoolKeys;

TEST(ShippedPadTemplates, PoolCopiesHaveTheirVolumeAndCollider) {
    // Types are registered and the pools installed before the host boots, as the templates can be
    // built only from types that are known by then.
    TestSupport::RegisterTypes(&Geartide::RegisterTypes);
    Engine::TestHost host;
    Geartide::GamePools::Install(host);
    host.BootEmpty();

    auto* marker = CorePool::Get<Geartide::MarkerActor>(PoolKeys::MarkerActor);
    auto* delivery = CorePool::Get<Geartide::DeliveryMarkerActor>(PoolKeys::DeliveryMarkerActor);
    auto* repair = CorePool::Get<Geartide::RepairMarkerActor>(PoolKeys::RepairMarkerActor);
    // A missing template must end the test here, because each pointer is dereferenced further
    // down.
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(delivery, nullptr);
    ASSERT_NE(repair, nullptr);
    EXPECT_TRUE(repair->IsRepair());
    // The casts give the three kinds one common type, which a braced list in a range loop needs.
    for (Geartide::JobActor* pad : {static_cast<Geartide::JobActor*>(marker), static_cast<Geartide::JobActor*>(delivery),
                                    static_cast<Geartide::JobActor*>(repair)}) {
        SCOPED_TRACE(pad->Name());
        ASSERT_EQ(pad->Triggers().size(), 1u);
        ASSERT_NE(pad->Triggers()[0].Get(), nullptr);
        // A copy whose reference still led to the template would have a detector outside its own
        // tree. The marker's detector sits on the pad itself, so IsChildOf has to be true for a
        // transform and itself as well.
        EXPECT_TRUE(pad->Triggers()[0].Get()->GetTransform()->IsChildOf(pad->GetTransform())) << "copies point into their own tree";
        EXPECT_NE(pad->Triggers()[0].Get()->GetComponent<Engine::BoxCollider>(), nullptr);
    }
    // The desk pad's footprint is its own collider and detector, off while hidden.
    EXPECT_EQ(marker->Triggers()[0].Get()->GetSceneObject(), marker->GetSceneObject());
    marker->Hide();
    EXPECT_FALSE(marker->GetComponent<Engine::BoxCollider>()->Enabled());
    // Called while the pad is hidden: the footprint of 6 by 3, 0.2 high, must be set on the
    // collider even though it is switched off.
    marker->SetSize();
    EXPECT_EQ(marker->GetComponent<Engine::BoxCollider>()->Size(), glm::vec3(6, 0.2f, 3));
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

// Every pad hides by switching its collider off; its detector must go quiet with it, or a hidden
// pad goes on seeing whoever stands on it.
TEST(ShippedPadTemplates, AHiddenPadDetectsNobodyStandingOnItAndAShownOneDoes) {
    // Uses real colliders and simulation steps instead of calling detectors by hand, because what
    // is tested is the link between a pad's collider and its detector.
    TestSupport::ShippedServicesHost host(Engine::TestHost::DefaultOptions(), true);
    host.StartServices();
    Engine::SceneObject* location = host.InstantiateLocation();
    ASSERT_NE(location, nullptr);

    // Pairs a pad with the one object placed on it. Both pointers are borrowed from the scene.
    struct Pad {
        Geartide::JobActor* actor;
        Engine::SceneObject* walker;
    };
    std::vector<Pad> pads;
    // Puts a walker on the pad and records the two together. The pad must already be at its final
    // place, since its position is copied once. A failed ASSERT leaves just this lambda, so the
    // null pad is skipped and the test goes on as failed.
    const auto add = [&](Geartide::JobActor* actor) {
        ASSERT_NE(actor, nullptr);
        // A staff member's body standing on the pad.
        const Engine::Transform* parent = actor->GetTransform()->Parent();
        // The parent's name is included because this name labels failures below, and pads in
        // different rooms may share their own name.
        auto* walker = Engine::SceneObject::Create("Walker on " + (parent ? parent->GetSceneObject()->Name() + "/" : "") + actor->Name());
        walker->GetTransform()->SetPosition(actor->GetTransform()->Position());
        auto* body = walker->AddComponent<Engine::BoxCollider>();
        body->SetIsTrigger(true);
        // With its centre 1 up and a height of 2, the box reaches from the pad's origin to 2 above
        // it, so it overlaps even a flat footprint.
        body->SetCenter({0, 1, 0});
        body->SetSize({0.6f, 2, 0.6f});
        // Kinematic, so the simulation does not move the walker off the pad between the hidden and
        // the shown check.
        walker->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        pads.push_back({actor, walker});
    };
    // The pool's pads, away from the location.
    float x = 100;
    for (Geartide::JobActor* pooled : {static_cast<Geartide::JobActor*>(CorePool::Get<Geartide::MarkerActor>(PoolKeys::MarkerActor)),
                                       static_cast<Geartide::JobActor*>(CorePool::Get<Geartide::DeliveryMarkerActor>(PoolKeys::DeliveryMarkerActor)),
                                       static_cast<Geartide::JobActor*>(CorePool::Get<Geartide::RepairMarkerActor>(PoolKeys::RepairMarkerActor))}) {
        ASSERT_NE(pooled, nullptr);
        // The three pads land at x 120, 140 and 160. A spacing of 20 against a footprint 6 wide
        // keeps each walker on its own pad. The move comes before add, which reads the position.
        pooled->GetTransform()->SetPosition({x += 20, 0, 0});
        add(pooled);
    }
    // Other job actors are left out, because the loops below can hide and show just these two
    // kinds; anything else would still be seen in the hidden check.
    for (Geartide::JobActor* pad : location->GetComponentsInChildren<Geartide::JobActor>(true))
        if (dynamic_cast<Geartide::MarkerActor*>(pad) || dynamic_cast<Geartide::BaseProgressMarkerActor*>(pad)) add(pad);
    // Guards against an empty search: if the location gave no pads, the checks below would pass on
    // the three pooled ones alone.
    ASSERT_GE(pads.size(), 3u + 12u) << "the location's purchase, premium, hiring and machine pads";

    // Asks for the pad's own walker, so a walker of a neighbouring pad that happens to reach in
    // does not count.
    const auto sees = [](const Pad& pad) {
        const auto& inside = pad.actor->Triggers().front()->TriggeredObjects();
        return std::any_of(inside.begin(), inside.end(), [&](const auto& o) { return o.Get() == pad.walker; });
    };
    // The simulation goes first so that contacts have been reported by the time each detector
    // updates and decides whether it is active.
    const auto step = [&] {
        Engine::Physics::Simulate(0.02f);
        for (const Pad& pad : pads) pad.actor->Triggers().front()->ManualUpdate(0.02f);
    };
    for (const Pad& pad : pads) {
        ASSERT_EQ(pad.actor->Triggers().size(), 1u) << pad.actor->Name();
        ASSERT_NE(pad.actor->Triggers().front().Get(), nullptr) << pad.actor->Name();
        // All pads are hidden before the first simulation step, so no detector has met its walker
        // yet and an empty list cannot be a late exit.
        if (auto* marker = dynamic_cast<Geartide::MarkerActor*>(pad.actor)) marker->Hide();
        if (auto* progress = dynamic_cast<Geartide::BaseProgressMarkerActor*>(pad.actor)) progress->Hide();
    }
    step();
    for (const Pad& pad : pads) {
        SCOPED_TRACE(pad.walker->Name());
        EXPECT_FALSE(sees(pad)) << "hidden";
        EXPECT_FALSE(pad.actor->Triggers().front()->IsActivated());
    }
    for (const Pad& pad : pads) {
        // No host frame runs between this and the check, so the collider has to come on when
        // showing begins, not when the animation ends. The walkers have not moved either, so a
        // shown pad must find somebody who was already there.
        if (auto* marker = dynamic_cast<Geartide::MarkerActor*>(pad.actor)) marker->ShowAnimated().Forget();
        if (auto* progress = dynamic_cast<Geartide::BaseProgressMarkerActor*>(pad.actor)) progress->Show();
    }
    step();
    for (const Pad& pad : pads) {
        SCOPED_TRACE(pad.walker->Name());
        EXPECT_TRUE(sees(pad)) << "shown";
        EXPECT_TRUE(pad.actor->Triggers().front()->IsActivated());
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

// Every purchase pad of the location is some owner's, so what it takes is delivered; it shows its
// price and has its tooltip zone; a room's pad sells the room once.
TEST(ShippedLocationPads, EachIsOwnedShowsItsPriceAndHasItsTooltip) {
    // Nothing is stepped here; the test reads the wiring of the location as it is instantiated.
    TestSupport::ShippedServicesHost host(Engine::TestHost::DefaultOptions(), true);
    host.StartServices();
    Engine::SceneObject* location = host.InstantiateLocation();
    ASSERT_NE(location, nullptr);

    // Pads that some container sells through. The rooms set below is the part of it that may be
    // bought once.
    std::set<Geartide::PurchasableMarkerActor*> owned;
    std::set<Geartide::PurchasableMarkerActor*> rooms;
    // Rooms without a pad are passed over here. The three loops after this insert whatever
    // Marker() returns, so a null may get in and is erased once at the end.
    for (auto* room : location->GetComponentsInChildren<Geartide::BaseRoomContainer>(true))
        if (room->Marker()) {
            owned.insert(room->Marker());
            rooms.insert(room->Marker());
        }
    for (auto* bay : location->GetComponentsInChildren<Geartide::BoxContainerActor>(true)) owned.insert(bay->Marker());
    for (auto* desks : location->GetComponentsInChildren<Geartide::RegistrationTableContainer>(true)) owned.insert(desks->Marker());
    for (auto* spot : location->GetComponentsInChildren<Geartide::AssistantMarkerContainer>(true)) owned.insert(spot->Marker());
    owned.erase(nullptr);

    const auto pads = location->GetComponentsInChildren<Geartide::PurchasableMarkerActor>(true);
    // The exact count, 1 + 3 + 1 + 1 + 2, makes a pad added to or lost from the location show up
    // here, even if its owner and parts are in order.
    ASSERT_EQ(pads.size(), 8u) << "desk, three bays, rest room, storage, two hiring pads";
    for (Geartide::PurchasableMarkerActor* pad : pads) {
        SCOPED_TRACE(pad->Id());
        EXPECT_TRUE(owned.count(pad)) << "nobody sells through it";
        Engine::Transform* root = pad->GetTransform();
        ASSERT_NE(pad->PriceText(), nullptr);
        // A reference into another pad's tree would pass the null check and then write this price
        // on the wrong label, so the parent is checked for each part.
        EXPECT_TRUE(pad->PriceText()->GetTransform()->IsChildOf(root));
        ASSERT_NE(pad->TooltipZone(), nullptr);
        EXPECT_TRUE(pad->TooltipZone()->GetTransform()->IsChildOf(root));
        EXPECT_NE(pad->TooltipZone()->GetComponent<Engine::BoxCollider>(), nullptr);
        ASSERT_NE(pad->TooltipContainer(), nullptr);
        EXPECT_TRUE(pad->TooltipContainer()->IsChildOf(root));

        // Config, prices and the price text are read after this call, which sets the pad up at
        // level 1.
        pad->SetupData("", 1);
        ASSERT_NE(pad->Config(), nullptr) << "a pad with nothing to sell";
        ASSERT_FALSE(pad->Prices().empty());
        const Geartide::GameResource& price = pad->Prices().front();
        // rfind with position 0 can match at the start alone, so a result of 0 means "begins
        // with". For a price in bucks the text must start with "<sprite name=Bucks> "; the amount
        // after it and any further price lines are not compared.
        EXPECT_EQ(pad->PriceText()->Value().rfind("<sprite name=" + Geartide::ToString(price.Currency()) + "> ", 0), 0u)
            << pad->PriceText()->Value();
        if (rooms.count(pad)) {
            EXPECT_EQ(pad->MaxLevel(), 1) << "a room is bought once";
        }
    }
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
