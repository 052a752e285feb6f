// Repair bays bought and upgraded through their pads and unlock triggers, their looks and gate,
// and the box system's station-wide events.
#include "game/Scripts/Core/Boxes/BayTestSupport.h"

namespace BoxTests {
namespace {

TEST_F(BayTest, ANewBayIsLockedWithItsLockedLookAndNeverOffered) {
    auto* bay = AddBay();
    EXPECT_TRUE(bay->IsLocked());
    EXPECT_EQ(LookName(bay), "Locked");
    EXPECT_EQ(GateY(bay), 1.0f) << "the first look starts closed";
    EXPECT_TRUE(boxes->FindEmptyBoxes().empty());
    EXPECT_EQ(boxes->FindLockedBoxes(), std::vector<BoxContainerActor*>{bay});
    EXPECT_EQ(boxes->GetBox("Bay 1"), bay);
    EXPECT_EQ(boxes->GetBox("Bay 2"), nullptr);
}

TEST_F(BayTest, BuyingSavesLevelOneWithoutALookEntryAndOpensNoPopup) {
    auto* bay = AddBay();
    const int experience = data.Player()->Experience();
    Pay(bay);
    ASSERT_TRUE(RunUntil([&] { return bay->Level() == 1; }));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Record().Level, 1);
    EXPECT_EQ(Looks(), std::vector<int>{0});
    EXPECT_EQ(LookName(bay), "Initial");
    EXPECT_EQ(data.Player()->Experience() - experience, 100) << "tier 0, grade 0";
    EXPECT_EQ(prepared, 1) << "an empty bay gained a level";
    EXPECT_EQ(boxes->FindEmptyBox(), bay);
}

TEST_F(BayTest, UpgradingFromLevelTwoSavesTheCardTakenAndGrantsItsTier) {
    Save(2, {1});
    auto* bay = AddBay();
    EXPECT_EQ(LookName(bay), "L2 1");
    const int experience = data.Player()->Experience();
    Pay(bay);
    ASSERT_TRUE(RunUntil([&] { return PopupShown(); }));
    EXPECT_EQ(opened, 1);
    Take(1);
    ASSERT_TRUE(RunUntil([&] { return bay->Level() == 3; }));
    EXPECT_EQ(Record().Level, 3);
    EXPECT_EQ(Looks(), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(data.Player()->Experience() - experience, 220) << "tier 1, grade 2";
    EXPECT_TRUE(bay->IsMaxLevel());
    EXPECT_EQ(bay->NextLevelTrigger(), nullptr) << "nothing past the last level";
}

// Quitting during an upgrade keeps exactly one new level: the look taken when there was one, else 0;
// its experience is granted once.
class QuitTest : public BayTest {
protected:
    void QuitDuringUpgrade(bool choose, const std::vector<int>& looks, int gained) {
        Save(2, {1});
        auto* bay = AddBay();
        const int experience = data.Player()->Experience();
        Pay(bay);
        ASSERT_TRUE(RunUntil([&] { return PopupShown(); }));
        if (choose) {
            Take(2);  // the premium look, for an advert
            ASSERT_TRUE(RunUntil([&] { return Record().Level == 3; })) << "saved when the popup has closed";
        }
        Engine::Application::quitting.Raise();
        EXPECT_EQ(Record().Level, 3);
        EXPECT_EQ(Looks(), looks);
        if (choose) {
            Seconds(1);
            EXPECT_EQ(bay->Level(), 3);
            EXPECT_EQ(Looks(), looks) << "the end of the upgrade adds no second level";
        }
        EXPECT_EQ(data.Player()->Experience() - experience, gained);
    }
};

TEST_F(QuitTest, WhileThePopupIsOpenSavesLookZero) { QuitDuringUpgrade(false, {0, 1, 0}, 120); }

TEST_F(QuitTest, AfterTheLookWasTakenKeepsIt) { QuitDuringUpgrade(true, {0, 1, 2}, 320); }

TEST_F(BayTest, APremiumChangeShowsVariantTwoAndStoresItForTheLevel) {
    Save(3, {1, 0});
    auto* bay = AddBay();
    int premium = 0;
    bay->PremiumTriggered.Subscribe([&](BoxContainerActor*) { ++premium; });
    bay->PremiumMarker()->Applied.Raise();
    ASSERT_TRUE(RunUntil([&] { return premium == 1; }));
    EXPECT_EQ(LookName(bay), "L3 2");
    EXPECT_EQ(Looks(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bay->Level(), 3);
    EXPECT_FALSE(bay->IsInUpgrade());
}

TEST_F(BayTest, ALookSwapCarriesTheGateOver) {
    Save(2, {0});
    auto* bay = AddBay();
    auto* loads = Geartide::Tools::Services::Get<Geartide::LoadService>();
    const Engine::RemoteContent::AssetReference other(kLevel2[1]);
    auto preload = loads->Preload({other});
    ASSERT_TRUE(Finish(preload));

    // Closing: the new look starts where the gate was and closes again.
    bay->PlayOpenGateAnimation();
    Seconds(0.6f);
    bay->PlayCloseGateAnimation(false);
    host->RunFrames(15, 1.0f / 60);
    const float midway = GateY(bay);
    ASSERT_GT(midway, CarBox::OpenGateScale);
    ASSERT_LT(midway, 1.0f);
    auto swap = bay->SetupView(other);
    ASSERT_TRUE(Finish(swap));
    EXPECT_TRUE(View(bay)->IsPlayAnyAnimation());
    EXPECT_FALSE(View(bay)->IsPlayOpenAnimation());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(GateY(bay), 1.0f);

    // A leaving car holds the gate open: a swap while it is still opening keeps it open.
    bay->LockOpenState(true);
    bay->PlayOpenGateAnimation();
    host->RunFrames(5, 1.0f / 60);
    auto locked = bay->SetupView(Engine::RemoteContent::AssetReference(kLevel2[0]));
    ASSERT_TRUE(Finish(locked));
    EXPECT_FLOAT_EQ(GateY(bay), CarBox::OpenGateScale);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(GateY(bay), CarBox::OpenGateScale) << "not closed on the car";
}

TEST_F(BayTest, TheBoxSystemAnnouncesABayOnlyWhenItCanTakeACar) {
    Save(1, {});
    auto* bay = AddBay();
    int finished = 0;
    boxes->BoxJobFinished.Subscribe([&](Geartide::IBoxContainer*) { ++finished; });
    Car car;
    bay->OnCarArrived(&car);
    EXPECT_TRUE(boxes->FindEmptyBoxes().empty());
    car.JobFinished.Raise(&car);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(car.finishEffects, 1);

    // Upgraded while occupied: nothing; the car leaves during an upgrade: nothing until it ends.
    Pay(bay);
    Take(0);
    ASSERT_TRUE(RunUntil([&] { return bay->Level() == 2; }));
    EXPECT_EQ(prepared, 0);
    Pay(bay);
    ASSERT_TRUE(RunUntil([&] { return PopupShown() && opened == 2; }));
    bay->OnCarLeft();
    EXPECT_EQ(prepared, 0);
    Take(0);
    ASSERT_TRUE(RunUntil([&] { return bay->Level() == 3; }));
    EXPECT_EQ(prepared, 1);

    // Freed outside an upgrade.
    bay->OnCarArrived(&car);
    bay->OnCarLeft();
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(boxes->FindEmptyBox(), bay);
}

// Where a car parks: between the bay's position and the end its side gives, spread along z.
TEST_F(BayTest, ACarParksBetweenTheBayAndTheEndOfItsSide) {
    auto* bay = AddBay();
    bay->GetTransform()->SetPosition({10, 1, 20});
    bay->SetCarPlacement(1, 0.5f);
    Car car;  // 4 long: with an offset of 1 the end lies 3 from the 4-wide look's wall, 1 from its middle
    struct Case {
        Geartide::AssetType type;
        float low, high;
    };
    for (const Case& c : {Case{Geartide::AssetType::Left, 9, 10}, Case{Geartide::AssetType::Right, 10, 11},
                          Case{Geartide::AssetType::Simple, 10, 10}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        bay->SetAssetType(c.type);
        float lowest = 100, highest = -100, nearest = 100, farthest = -100;
        for (int i = 0; i < 200; ++i) {
            const glm::vec3 p = bay->GetCarTargetPosition(car);
            ASSERT_GE(p.x, c.low - 1e-4f);
            ASSERT_LE(p.x, c.high + 1e-4f);
            ASSERT_FLOAT_EQ(p.y, 1);
            ASSERT_GE(p.z, 19.5f - 1e-4f);
            ASSERT_LE(p.z, 20.5f + 1e-4f);
            lowest = std::min(lowest, p.x);
            highest = std::max(highest, p.x);
            nearest = std::min(nearest, p.z);
            farthest = std::max(farthest, p.z);
        }
        EXPECT_NEAR(lowest, c.low, 0.1f);
        EXPECT_NEAR(highest, c.high, 0.1f);
        EXPECT_LT(nearest, 19.6f);
        EXPECT_GT(farthest, 20.4f);
    }
}

TEST_F(BayTest, TheRepairSignPopsUpThenBobsEveryThreeSecondsUntilHidden) {
    Save(1, {});
    auto* bay = AddBay();
    Geartide::BoxActor* body = bay->GetBoxActor();
    Engine::Transform* sign = body->RepairSign();
    EXPECT_EQ(sign->LocalScale(), glm::vec3(0.0f)) << "hidden at the start";
    const auto at = [&](float y, float scale, const char* when) {
        SCOPED_TRACE(when);
        // A frame either way.
        EXPECT_NEAR(sign->LocalPosition().y, y, 0.03f);
        EXPECT_NEAR(sign->LocalScale().x, scale, 0.03f);
    };
    // Frames of 1/60 s from the step before, and where the sign is then.
    struct Step {
        int frames;
        float y, scale;
        const char* when;
    };
    body->ShowRepairSign();
    for (const Step& step : {Step{18, 0.75f, 1, "grown and risen in 0.3 s"}, Step{12, 0.05f, 1, "settled 0.2 s later"},
                             Step{174, 0.05f, 1, "still for three seconds"}, Step{24, 0, 0.9f, "down and squashed in 0.3 s"},
                             Step{24, 0.5f, 1.1f, "up and swollen in 0.4 s"}, Step{18, 0.05f, 1, "back in 0.3 s"},
                             Step{180 + 18, 0, 0.9f, "down again after the next pause"}}) {
        host->RunFrames(step.frames, 1.0f / 60);
        at(step.y, step.scale, step.when);
    }

    // Showing again starts over from nothing.
    body->ShowRepairSign();
    EXPECT_EQ(sign->LocalScale(), glm::vec3(0.0f));
    host->RunFrames(30, 1.0f / 60);
    at(0.05f, 1, "settled again");

    // Hidden in 0.2 s, and the loop is over.
    body->HideRepairSign();
    host->RunFrames(6, 1.0f / 60);
    EXPECT_GT(sign->LocalScale().x, 0.0f) << "still shrinking";
    host->RunFrames(7, 1.0f / 60);
    EXPECT_NEAR(sign->LocalScale().x, 0.0f, 1e-4f);
    Seconds(5);
    EXPECT_NEAR(sign->LocalScale().x, 0.0f, 1e-4f);
}

// Premium looks are offered one bay at a time, in area order, once the area's last bay is at
// level 3. "Bay 1" is the last bay here, the one with levels to unlock.
TEST_F(BayTest, ThePremiumPadGoesToTheFirstBayInAreaOrderWithoutAPremiumLook) {
    Save(3, {1, 2}, "Bay 2");  // premium already
    Save(3, {0, 1}, "Bay 3");
    Save(2, {0});
    std::vector<Engine::Ref<BoxContainerActor>> order{MakeBay("Bay 2"), MakeBay("Bay 3"), MakeBay("Bay 1")};
    auto* area = Engine::SceneObject::Create("Area")->AddComponent<Geartide::BoxesAreaActor>();
    area->SetBoxes(order);
    auto added = world.AddActor(area);
    ASSERT_TRUE(Finish(added));
    const auto shown = [&] {
        std::vector<std::string> ids;
        for (const auto& bay : order)
            if (bay->PremiumMarker()->IsShown()) ids.push_back(bay->BoxId());
        return ids;
    };
    EXPECT_EQ(Looks(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(shown().empty()) << "the last bay is at level 2";

    BoxContainerActor* last = order[2].Get();
    Pay(last);
    Take(0);
    ASSERT_TRUE(RunUntil([&] { return last->Level() == 3; }));
    EXPECT_EQ(shown(), std::vector<std::string>{"Bay 3"});

    // Taking the offer hides the pad; the next bay without a premium look gets it.
    const auto take = [&](BoxContainerActor* bay) {
        int applied = 0;
        auto subscription = bay->PremiumTriggered.Subscribe([&](BoxContainerActor*) { ++applied; });
        bay->PremiumMarker()->Hide();
        bay->PremiumMarker()->Applied.Raise();
        ASSERT_TRUE(RunUntil([&] { return applied == 1; }));
    };
    take(order[1].Get());
    EXPECT_EQ(shown(), std::vector<std::string>{"Bay 1"});
    take(last);
    EXPECT_EQ(Looks(), (std::vector<int>{0, 0, 2}));
    EXPECT_TRUE(shown().empty()) << "every bay has its premium look";
}

// The router reads the bays through the box system: by id for a client's zone, and the free bays'
// staff spots for an idle mechanic.
class SpotsTest : public BayTest {
protected:
    SpotsTest() { spotInLooks = true; }
};

TEST_F(SpotsTest, TheRouterFindsABaysSpotsOnceItsLookIsThere) {
    Save(1, {});
    auto* routable = world.GetSystem<Geartide::IRoutableBoxes>();
    ASSERT_EQ(dynamic_cast<Geartide::BoxSystem*>(routable), boxes);

    BoxContainerActor* bay = MakeBay("Bay 1");
    auto early = static_cast<Geartide::IRoutableBox*>(bay)->GetInteractables();
    host->RunFrames(3);
    EXPECT_FALSE(early.IsCompleted()) << "no look yet";
    auto added = world.AddActor(bay);
    ASSERT_TRUE(Finish(added));
    ASSERT_TRUE(Finish(early));
    auto* spot = View(bay)->GetTransform()->Find("Spot")->GetComponent<Geartide::AssistantsInteractableActor>();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(early.Result(), std::vector<Geartide::BaseAgentInteractableActor*>{spot});

    Geartide::IRoutableBox* box = routable->GetBox("Bay 1");
    ASSERT_EQ(box, static_cast<Geartide::IRoutableBox*>(bay));
    EXPECT_EQ(box->BoxId(), "Bay 1");
    EXPECT_EQ(box->MarkerId(), "Pad_Bay") << "the pad whose config holds the zone";
    EXPECT_EQ(routable->GetBox("Bay 2"), nullptr);
    const auto empty = boxes->FindEmptyBoxes();
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(dynamic_cast<Geartide::IRoutableBox*>(empty.front()), box);
}

}  // namespace
}  // namespace BoxTests
