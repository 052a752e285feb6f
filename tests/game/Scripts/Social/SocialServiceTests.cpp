// Visits of the social links: what each visit opens and credits, the saved position in the lists,
// the wait for the player's return and the gems' flight into the top bar.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../UI/TopBar/TopBarTestSupport.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Object.h"
#include "Scripts/Social/SocialService.h"

namespace TopBarTests {
namespace {

using Geartide::Currency;
using Geartide::Social::SocialService;
using Geartide::Social::SocialsConfig;

// One entry of a test's link list. A link is not a default unless marked, so {10} stands for a
// plain link worth 10 gems.
struct Link {
    int32_t reward;
    bool isDefault = false;
};

// Numbers the links from zero, in both the name and the end of the address: the second "fb" link
// is fb1 and its address ends in /1. Tests use that number to tell which link was opened. An empty
// vector gives an empty array, not null.
nlohmann::json Links(const std::string& prefix, const std::vector<Link>& links) {
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < links.size(); ++i)
        list.push_back({{"_name", prefix + std::to_string(i)},
                        {"_link", "https://" + prefix + ".example/" + std::to_string(i)},
                        {"_gemsReward", links[i].reward},
                        {"_isDefault", links[i].isDefault}});
    return list;
}

class SocialServiceTest : public TopBarTest {
protected:
    // The base set-up has to run first, because the service is looked up here and not created. The
    // pointer is borrowed from the service registry. A failed assertion in SetUp also keeps the
    // test body from running with a null service.
    void SetUp() override {
        TopBarTest::SetUp();
        social = Geartide::Tools::Services::Get<SocialService>();
        ASSERT_NE(social, nullptr);
    }

    // Replaces the manager's whole config, both networks at once. A test about one network
    // therefore passes a single filler link, {{1}}, for the other.
    void UseLinks(const std::vector<Link>& facebook, const std::vector<Link>& instagram) {
        auto config = std::make_shared<SocialsConfig>();
        config->FromJson({{"_socialsFacebook", Links("fb", facebook)}, {"_socialsInstagram", Links("ig", instagram)}});
        social->Manager()->SetConfig(config);
    }

    // Taps the network's button, leaves the app and comes back; what was credited.
    int32_t Visit(bool facebook) {
        // The credit is measured as a difference, so it holds whatever balance earlier visits left
        // in the wallet.
        const int32_t before = wallet->Gems();
        auto flow = facebook ? social->OpenFacebook({0, 0, 0}) : social->OpenInstagram({0, 0, 0});
        // Gives the flow time to open the link and start waiting before the focus goes. The time
        // between losing and regaining focus stands for the player's stay outside the app.
        Run(0.1f);
        Engine::Application::SetFocus(false);
        Run(0.1f);
        Engine::Application::SetFocus(true);
        // This has to be EXPECT: the ASSERT macros return without a value, which doesn't compile
        // in a function that returns int32_t.
        EXPECT_TRUE(host.RunUntil([&] { return flow.IsCompleted(); }, 2000, Step));
        flow.Result();
        return wallet->Gems() - before;
    }

    // The empty check is needed because back() on an empty container is undefined behaviour. With
    // nothing opened, the empty string matches none of the expected addresses.
    std::string LastOpened() const {
        const auto& opened = Engine::Application::OpenedURLs();
        return opened.empty() ? std::string() : opened.back();
    }

    SocialService* social = nullptr;
};

// Walks each list to its end. With rewards 10, 20 and 30, three visits credit exactly those
// amounts in that order and open links 0, 1 and 2. A fourth tap finds nothing left to gain and
// opens the default link.
TEST_F(SocialServiceTest, EachVisitCreditsWhatTheLabelShowedUntilTheLastLinkThenOnlyTheDefaultOpens) {
    struct Case {
        const char* name;
        std::vector<Link> links;
        std::vector<int32_t> credits;
    };
    const std::vector<Case> cases{
        {"three links", {{10}, {20}, {30}}, {10, 20, 30}},
        {"one link", {{5}}, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one service, so the position saved by the previous case has to be
        // cleared. Otherwise the one-link case would start from index 2 of the three-link case.
        social->Manager()->ResetAndSave();
        UseLinks(c.links, {{1}});
        for (size_t i = 0; i < c.credits.size(); ++i) {
            EXPECT_FALSE(social->IsRewardGainedFacebook());
            // The promised reward is read before the visit, since the visit itself moves the
            // position on to the next link.
            EXPECT_EQ(social->CurrentFacebookGemsReward(), c.credits[i]);
            EXPECT_EQ(Visit(true), c.credits[i]);
            EXPECT_EQ(LastOpened(), "https://fb.example/" + std::to_string(i));
        }
        EXPECT_TRUE(social->IsRewardGainedFacebook());
        // The index stays on the last link and doesn't run past it: 2 for three links, 0 for one.
        // Since the index alone can't show that the last reward is taken, the gained flag has to
        // be asked as well.
        EXPECT_EQ(social->Manager()->CurrentFacebookIndex(), static_cast<int32_t>(c.links.size()) - 1);
        EXPECT_EQ(social->CurrentFacebookGemsReward(), 0);
        // The other network has not moved.
        EXPECT_EQ(social->Manager()->CurrentInstagramIndex(), 0);
        EXPECT_FALSE(social->IsRewardGainedInstagram());

        // The count matters as much as the address. In the one-link case the last opened address
        // already ends in /0, so only the growth by one proves that this tap opened something.
        const size_t opened = Engine::Application::OpenedURLs().size();
        auto flow = social->OpenFacebook({0, 0, 0});
        Run(0.1f);
        // No change of focus is simulated for this tap, so a flow that still waited for one would
        // not be complete here.
        ASSERT_TRUE(flow.IsCompleted()) << "no wait for the player's return";
        EXPECT_EQ(Engine::Application::OpenedURLs().size(), opened + 1);
        EXPECT_EQ(LastOpened(), "https://fb.example/0");
    }
}

// The default link is the first one marked: with links 1 and 2 both marked, link 1 opens. With
// none marked, link 0 does.
TEST_F(SocialServiceTest, OnceEveryRewardIsGainedTheButtonOpensTheNetworksDefaultLink) {
    struct Case {
        const char* name;
        std::vector<Link> links;
        const char* opened;
    };
    const std::vector<Case> cases{
        {"the second marked", {{3}, {3, true}, {3, true}}, "https://ig.example/1"},
        {"none marked", {{3}, {3}}, "https://ig.example/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        social->Manager()->ResetAndSave();
        // The other network's only link is marked as default too, so a mix-up of the two lists
        // would show in the opened address.
        UseLinks({{1, true}}, c.links);
        for (size_t i = 0; i < c.links.size(); ++i) Visit(false);
        ASSERT_TRUE(social->IsRewardGainedInstagram());
        // Taken after all the rewards are in, so that any later change could only come from
        // opening the default link.
        const int32_t gems = wallet->Gems();
        auto flow = social->OpenInstagram({0, 0, 0});
        Run(0.1f);
        ASSERT_TRUE(flow.IsCompleted());
        EXPECT_EQ(LastOpened(), c.opened);
        EXPECT_EQ(wallet->Gems(), gems);
    }
}

TEST_F(SocialServiceTest, NothingIsCreditedOrSavedUntilThePlayerComesBack) {
    // Without a save file at the start, HasData() tells whether this one visit has written
    // anything.
    social->Manager()->RemoveFile();
    UseLinks({{12}, {12}}, {{1}});
    const int32_t gems = wallet->Gems();
    auto flow = social->OpenFacebook({0, 0, 0});
    Run(0.5f);
    // Being away is not enough, however long it lasts. After five seconds without focus the flow
    // is still pending, the wallet and index are unchanged and no file exists.
    Engine::Application::SetFocus(false);
    Run(5.0f);
    EXPECT_FALSE(flow.IsCompleted());
    EXPECT_EQ(wallet->Gems(), gems);
    EXPECT_FALSE(social->Manager()->HasData());
    EXPECT_EQ(social->Manager()->CurrentFacebookIndex(), 0);

    Engine::Application::SetFocus(true);
    ASSERT_TRUE(host.RunUntil([&] { return flow.IsCompleted(); }, 2000, Step));
    // The return settles all three together: the wallet gains 12, the file is written and the
    // index goes from 0 to 1.
    EXPECT_EQ(wallet->Gems(), gems + 12);
    EXPECT_TRUE(social->Manager()->HasData());
    EXPECT_EQ(social->Manager()->CurrentFacebookIndex(), 1);
}

TEST_F(SocialServiceTest, TheGemsFlyIntoTheEntryOnTheBlockersLayerWhichThenGoesBack) {
    // Two links, because each of the two cases below uses up one visit and the position isn't
    // reset between them. With a single link the second case would have no gems to fly.
    UseLinks({{8}, {8}}, {{1}});
    Geartide::BaseTopBar* gems = bar->Get(Currency::Gems);
    ASSERT_NE(gems, nullptr);
    struct Case {
        const char* name;
        bool shown;
    };
    for (const Case& c : {Case{"shown", true}, Case{"hidden", false}}) {
        SCOPED_TRACE(c.name);
        // Each case brings the entry into its starting state and waits for that to finish, so the
        // visit doesn't overlap a show or hide still in progress.
        if (c.shown) {
            auto show = gems->DoShow(Geartide::BaseTopBar::DefaultLayer, 0);
            ASSERT_TRUE(host.RunUntil([&] { return show.IsCompleted(); }, 500, Step));
        } else {
            auto hide = gems->DoHide(0);
            ASSERT_TRUE(host.RunUntil([&] { return hide.IsCompleted(); }, 500, Step));
        }
        // Remembered before the visit, because the flow moves the entry to another layer and has
        // to bring it back.
        const int32_t layer = gems->GetSceneObject()->Layer();
        auto flow = social->OpenFacebook({0, 0, 0});
        Run(0.1f);
        // Focus goes and returns with no frame run in between, so the flow has to notice even a
        // return this quick.
        Engine::Application::SetFocus(false);
        Engine::Application::SetFocus(true);
        bool onBlockerLayer = false;
        ASSERT_TRUE(host.RunUntil(
            [&] {
                // The move is temporary, so it is sampled on each poll, and |= keeps a hit once
                // seen. Both conditions have to hold at the same moment: an entry that began
                // hidden must be visible on the blocker's layer during the flight and hidden again
                // by the end.
                onBlockerLayer |= gems->GetSceneObject()->Layer() == SocialService::BlockerLayer && gems->IsShowed();
                return flow.IsCompleted();
            },
            2000, Step));
        EXPECT_TRUE(onBlockerLayer);
        EXPECT_EQ(gems->IsShowed(), c.shown);
        // Only an entry that began shown is held to its former layer. For a hidden one, being
        // hidden again is what counts.
        if (c.shown) {
            EXPECT_EQ(gems->GetSceneObject()->Layer(), layer);
        }
    }
}

TEST_F(SocialServiceTest, WithoutAGemsEntryTheVisitIsStillCreditedAndTheIndexMovesOn) {
    UseLinks({{9}, {9}}, {{1}});
    Geartide::BaseTopBar* gems = bar->Get(Currency::Gems);
    ASSERT_NE(gems, nullptr);
    // Destroyed at once, so that the bar already answers null on the next line and the visit
    // starts without a target for the gems.
    Engine::Object::DestroyImmediate(gems->GetSceneObject());
    ASSERT_EQ(bar->Get(Currency::Gems), nullptr);
    EXPECT_EQ(Visit(true), 9);
    EXPECT_EQ(social->Manager()->CurrentFacebookIndex(), 1);
}

// An empty list is a handled case: the reward reads as 0, the flow completes without waiting for a
// return, no address is opened and an error is logged.
TEST_F(SocialServiceTest, ANetworkWithoutLinksOpensNothing) {
    UseLinks({}, {{1}});
    const size_t opened = Engine::Application::OpenedURLs().size();
    EXPECT_EQ(social->CurrentFacebookGemsReward(), 0);
    auto flow = social->OpenFacebook({0, 0, 0});
    Run(0.1f);
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(Engine::Application::OpenedURLs().size(), opened);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "[SocialService] No Facebook links to open."));
}

TEST_F(SocialServiceTest, TheShippedLinksArriveWithTheServicesStart) {
    // UseLinks isn't called here, so the config is the one the service gets by itself. It may
    // arrive some frames after the start, hence the polling. Amounts are only required to be above
    // zero, so the shipped links can change without breaking the test.
    ASSERT_TRUE(host.RunUntil([&] { return social->Manager()->FacebookDataAmount() > 0; }, 100, Step));
    EXPECT_GT(social->Manager()->InstagramDataAmount(), 0);
    EXPECT_GT(social->CurrentFacebookGemsReward(), 0);
    EXPECT_GT(social->CurrentInstagramGemsReward(), 0);
}

}  // namespace
}  // namespace TopBarTests
