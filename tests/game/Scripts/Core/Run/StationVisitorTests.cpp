// The shipped station's VIP visitor, once the feature "Visitors" is ready: it comes on offer time,
// waits with its badge, is let in through its offer or walks out, and no second one comes in a run
// whose config allows one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Configs/CarType.h"
#include "Scripts/Core/Boxes/BoxContainerActor.h"
#include "Scripts/Core/NPC/ClientsQueueSystem.h"
#include "Scripts/Core/Offers/IOfferPopups.h"
#include "Scripts/UI/Popup/Offers/OfferPopupsService.h"
#include "Scripts/Core/Offers/OfferBadgeView.h"
#include "Scripts/Core/Offers/OffersSystem.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Core/Visitors/VipVisitorActor.h"
#include "Scripts/Core/Visitors/VisitorsSystem.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Core::Offers::OfferBadgeView;
using Core::Offers::OffersSystem;
using Core::Offers::VehicleOfferParam;
using Core::Offers::VisitorOfferParam;
using Core::Visitors::VisitorActor;
using Core::Visitors::VisitorsSystem;

// The offer popups as a player answers them: each answer in turn, then declines.
class AnsweringPopups : public Tools::Service, public Core::Offers::IOfferPopups {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    Engine::Task<bool> OpenBucks(const Core::Offers::BucksOfferParam&) override { co_return false; }
    Engine::Task<bool> OpenSpeedUp(const VehicleOfferParam&) override { co_return false; }
    Engine::Task<bool> OpenVipClient(const VisitorOfferParam& param) override {
        asked.push_back(param);
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        co_return answer;
    }
    std::vector<bool> answers;
    std::vector<VisitorOfferParam> asked;
};

class StationVisitor : public TestSupport::StationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServices());
        // The shipped gate opens the feature as a debug unlock would, ahead of the player's level.
        auto* gate = Tools::Services::Get<Triggers::TriggersService>();
        ASSERT_NE(gate, nullptr);
        gate->UnlockFeature(VisitorsSystem::FeatureName);
        ASSERT_TRUE(Triggers::IFeatureUnlocks::IsReady(VisitorsSystem::FeatureName));
        // The player's answers stand in for the shipped popups.
        if (Tools::Services::IsServiceRegistered<UI::Offers::OfferPopupsService>())
            Tools::Services::UnregisterService<UI::Offers::OfferPopupsService>();
        Tools::Services::RegisterService(popups);
        ASSERT_NO_FATAL_FAILURE(RunCore());
        visitors = core->GetSystem<VisitorsSystem>();
        offers = core->GetSystem<OffersSystem>();
        ASSERT_NE(visitors, nullptr);
        ASSERT_NE(offers, nullptr);
        ASSERT_TRUE(offers->IsActive()) << "offer time runs on the in-game page";
    }
    void TearDown() override { ReportLoggedProblems(); }

    // Waits (in tenths of a second) for the visitor to stand at its point with its badge up.
    OfferBadgeView* WaitForTheWaitingVisitor() {
        if (!Wait([&] { return visitors->IsArrived(); }, 2400)) return nullptr;
        VisitorActor* visitor = visitors->Visitor();
        return visitor ? visitor->Badge() : nullptr;
    }
    bool Wait(const std::function<bool()>& until, int tenths) { return host.RunUntil(until, tenths, 0.1f); }

    AnsweringPopups popups;
    VisitorsSystem* visitors = nullptr;
    OffersSystem* offers = nullptr;
};

TEST_F(StationVisitor, ADeclinedVisitorWaitsWithItsBadgeAndATakenOneIsServedFirstWithAGoldCar) {
    popups.answers = {false, true};
    OfferBadgeView* badge = WaitForTheWaitingVisitor();
    ASSERT_NE(badge, nullptr) << "the visitor comes on offer time and waits with its badge";
    VisitorActor* visitor = visitors->Visitor();
    EXPECT_EQ(badge->Id(), "VIPClient");
    EXPECT_EQ(visitors->SpawnedCount(), 1);
    EXPECT_NE(dynamic_cast<Core::Visitors::VipVisitorActor*>(visitor), nullptr);

    // Declined: it still waits with its badge, and its time runs down.
    badge->OnClick();
    host.RunFrames(2, 0.1f);
    ASSERT_EQ(popups.asked.size(), 1u);
    EXPECT_EQ(popups.asked[0].Price.Amount(), 5);
    EXPECT_EQ(popups.asked[0].Price.Currency(), Currency::Gems);
    EXPECT_TRUE(popups.asked[0].HasAds);
    EXPECT_FALSE(popups.asked[0].HasFree) << "a visitor is never offered free";
    EXPECT_TRUE(visitors->IsArrived());
    EXPECT_EQ(visitor->Badge(), badge);
    const float left = visitors->Timer().TimeLeft();
    host.RunFrames(10, 0.1f);
    EXPECT_NEAR(visitors->Timer().TimeLeft(), left - 1.0f, 0.01f);

    // Taken: the badge goes, and the visitor heads the reception line as a client.
    badge->OnClick();
    host.RunFrames(2, 0.1f);
    ASSERT_EQ(popups.asked.size(), 2u);
    EXPECT_FALSE(visitors->IsArrived());
    EXPECT_EQ(visitor->Badge(), nullptr);
    EXPECT_TRUE(visitor->IsActiveClient());
    const auto& active = clients->ActiveClients();
    EXPECT_NE(std::find(active.begin(), active.end(), visitor), active.end());
    EXPECT_EQ(clients->Line(PlayerDesk())->QueuedClients.front(), visitor) << "at the head of the line";
    ASSERT_TRUE(WalkTo(RouteToDesk())) << "to the desk pad";
    ASSERT_TRUE(Wait([&] { return visitor->State() == ClientState::WaitForCar; }, 1200))
        << "registered before the clients behind it";
    EXPECT_EQ(visitor->BoxId, OwnedBay);
    EXPECT_EQ(visitor->CarType(), CarType::Gold);
    // The clock stands while it is served.
    const float served = visitors->Timer().CurrentTime;
    host.RunFrames(20, 0.1f);
    EXPECT_EQ(visitors->Timer().CurrentTime, served);
}

TEST_F(StationVisitor, AnIgnoredVisitorWalksOutWhenItsTimeIsUpAndNoOtherComesInTheRun) {
    ASSERT_NE(WaitForTheWaitingVisitor(), nullptr);
    ASSERT_TRUE(Wait([&] { return visitors->Visitor() == nullptr; }, 1200)) << "it walks out and leaves the world";
    EXPECT_TRUE(popups.asked.empty()) << "nobody stood by it";
    EXPECT_TRUE(visitors->IsOnCooldown());
    EXPECT_FALSE(visitors->IsActive()) << "the run's one visitor came";
    // Past the cooldown no second visitor comes.
    host.RunFrames(2400, 0.1f);
    EXPECT_EQ(visitors->Visitor(), nullptr);
    EXPECT_EQ(visitors->SpawnedCount(), 1);
}

}  // namespace
