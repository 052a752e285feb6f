// The shipped station's cash case, once the feature "BucksDynamicOffer" is ready: it comes on world
// time at the spot nearest the player, opens its offer when he stops on it, pays out what the offer
// said, and comes back after its respawn time.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Location/LocationActor.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSpawner.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSystem.h"
#include "Scripts/Core/Offers/IOfferPopups.h"
#include "Scripts/Core/Run/BaseCoreController.h"
#include "Scripts/Data/PlayerDataManager.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/Service/TriggersService.h"
#include "Scripts/UI/Popup/Offers/OfferPopupsService.h"
#include "support/StationTest.h"

namespace {

using namespace Geartide;
using Core::Offers::DynamicOfferMarker;
using Core::Offers::DynamicOffersSystem;
using Type = Core::Configs::DynamicOffers::DynamicOfferType;

// The offer popups as a player who takes the cash case answers them.
class TakingPopups : public Tools::Service, public Core::Offers::IOfferPopups {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    // The offer is recorded before it is accepted: asked.size() counts how often the case opened
    // its offer, and front() keeps the terms of the first one.
    Engine::Task<bool> OpenBucks(const Core::Offers::BucksOfferParam& param) override {
        asked.push_back(param);
        co_return true;
    }
    // The vehicle and visitor offers are declined, so the cash case is the only offer this player
    // can take.
    Engine::Task<bool> OpenSpeedUp(const Core::Offers::VehicleOfferParam&) override { co_return false; }
    Engine::Task<bool> OpenVipClient(const Core::Offers::VisitorOfferParam&) override { co_return false; }
    std::vector<Core::Offers::BucksOfferParam> asked;
};

class StationDynamicOffers : public TestSupport::StationTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartServices());
        auto* gate = Tools::Services::Get<Triggers::TriggersService>();
        ASSERT_NE(gate, nullptr);
        // Unlocked before RunCore, because the test expects the spawner to hold a countdown for
        // the offer as soon as the location runs.
        gate->UnlockFeature(Triggers::FeatureNames::BucksDynamicOffer);
        // The registered popups service gives way to the recording one before the core starts; the
        // check lets the fixture run when none is registered.
        if (Tools::Services::IsServiceRegistered<UI::Offers::OfferPopupsService>())
            Tools::Services::UnregisterService<UI::Offers::OfferPopupsService>();
        // The test reads popups.asked afterwards, so the service in use has to be this very
        // member.
        Tools::Services::RegisterService(popups);
        ASSERT_NO_FATAL_FAILURE(RunCore());
        offers = core->GetSystem<DynamicOffersSystem>();
        ASSERT_NE(offers, nullptr);
    }
    void TearDown() override { ReportLoggedProblems(); }

    // Seconds become steps of 0.1 s with the fraction dropped: 3 gives 30 steps, 2.57 gives 25.
    bool WaitSeconds(const std::function<bool()>& until, float seconds) {
        return host.RunUntil(until, static_cast<int>(seconds * 10), 0.1f);
    }
    // The location's spots, in order.
    std::vector<glm::vec3> Spots() const {
        std::vector<glm::vec3> spots;
        Engine::Transform* targets = core->Location()->GetTransform()->Find("Offers/Targets");
        // Without the targets node the list stays empty, and the size check at the start of the
        // test reports it.
        for (int i = 0; targets && i < targets->ChildCount(); ++i) spots.push_back(targets->GetChild(i)->Position());
        return spots;
    }
    // Needs at least one spot, as the result of min_element is dereferenced. It measures from
    // where the player stands now, so the answer changes once he walks.
    glm::vec3 NearestSpot() const {
        const std::vector<glm::vec3> spots = Spots();
        return *std::min_element(spots.begin(), spots.end(), [&](const glm::vec3& a, const glm::vec3& b) {
            return glm::distance(a, player->Position()) < glm::distance(b, player->Position());
        });
    }

    TakingPopups popups;
    DynamicOffersSystem* offers = nullptr;
};

TEST_F(StationDynamicOffers, TheCashCaseComesAfterItsSpawnTimePaysOutWhenTakenAndComesBackAfterItsRespawnTime) {
    ASSERT_GE(Spots().size(), 2u) << "the location holds spots for its pickups";
    auto* spawner = core->Location()->OffersSpawner();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->Spawns().count(Type::BucksOffer), 1u) << "ready at the start: it counts down";
    EXPECT_EQ(spawner->Spawns().count(Type::VehicleOffer), 0u) << "its feature is not ready";
    // Counted on world time from the location's start.
    const float left = spawner->Spawns().at(Type::BucksOffer).TimeLeft();
    // More than a second must be left, or the wait for left - 1 below would have no time to cover.
    ASSERT_GT(left, 1.0f);

    // With 20 s left this watches 19 s for a case that comes too early; the 3 s wait after it
    // covers the last second and 2 s of slack.
    EXPECT_FALSE(WaitSeconds([&] { return offers->FindOffer(Type::BucksOffer) != nullptr; }, left - 1))
        << "not before its spawn time";
    ASSERT_TRUE(WaitSeconds([&] { return offers->FindOffer(Type::BucksOffer) != nullptr; }, 3));
    // The same marker is followed to the end of the test: it hides when taken and shows again
    // after its respawn.
    DynamicOfferMarker* bucksCase = offers->FindOffer(Type::BucksOffer);
    ASSERT_TRUE(WaitSeconds([&] { return bucksCase->IsShown(); }, 2));
    // Compared before the player moves, while the nearest spot is still the one measured from his
    // starting place.
    EXPECT_EQ(bucksCase->Transform()->Position(), NearestSpot());
    EXPECT_EQ(offers->FindOffer(Type::VehicleOffer), nullptr);
    EXPECT_NE(bucksCase->Generator(), nullptr);

    // Read before the walk, so the difference checked later is exactly what the case paid.
    const int32_t bucks = Bucks();
    ASSERT_TRUE(WalkTo({bucksCase->Transform()->Position()})) << "onto the case";
    ASSERT_TRUE(WaitSeconds([&] { return !popups.asked.empty(); }, 3)) << "a stop on it opens its offer";
    const Core::Offers::BucksOfferParam offered = popups.asked.front();
    EXPECT_TRUE(offered.HasFree) << "the first take may be free";
    EXPECT_TRUE(offered.HasAds);
    EXPECT_EQ(offered.Price.Currency(), Currency::Gems);
    ASSERT_GT(offered.Reward, 0) << "scaled to the open purchase pads";
    EXPECT_EQ(offered.Reward % 10, 0);
    EXPECT_EQ(Bucks(), bucks + offered.Reward) << "the reward, whatever the piles that fly";
    ASSERT_TRUE(WaitSeconds([&] { return !bucksCase->IsShown(); }, 1));

    const float respawn = bucksCase->RespawnTime();
    ASSERT_GT(respawn, 2.0f);
    // With a respawn of 60 s the case must stay hidden for 58 s, then has 5 s to show; the 2 s
    // margin allows for the time already spent waiting for it to hide.
    EXPECT_FALSE(WaitSeconds([&] { return bucksCase->IsShown(); }, respawn - 2)) << "hidden until its respawn";
    ASSERT_TRUE(WaitSeconds([&] { return bucksCase->IsShown(); }, 5));
    // The player has not moved since he took the case, so its return under him must not ask a
    // second time.
    EXPECT_EQ(popups.asked.size(), 1u) << "it opens again only on a new stop";
}

}  // namespace
