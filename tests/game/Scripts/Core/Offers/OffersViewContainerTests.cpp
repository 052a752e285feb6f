// The in-game page's stack of offer badges: placing, removing, the background and the blink.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Testing/TestHost.h"
#include "Scripts/Core/Offers/OfferBadgeView.h"
#include "Scripts/Core/Offers/OffersViewContainer.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Pool/GamePools.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Recycler/Recycler.h"
#include "support/TempFolder.h"
#include "support/TypeRegistration.h"

namespace OffersViewContainerTests {

using Geartide::Core::Offers::OfferBadgeView;
using Geartide::Core::Offers::OffersViewContainer;
using nlohmann::json;

// A component entry for a template: showing scales to 1 and hiding to 0, each in 0.2 seconds.
// BackgroundScale reads these two end values.
json ScaleAnimation() {
    return {{"type", "ScaleAnimation"},
            {"fields", {{"_showParams", {{"_scale", 1}, {"_duration", 0.2}}}, {"_hideParams", {{"_scale", 0}, {"_duration", 0.2}}}}}};
}

// A container of badges 120 high, 16 apart, with 10 above and below, on the shipped UI pool.
class BadgeStack : public ::testing::Test {
protected:
    // The pools and the recycler are installed on the host before it boots, and the container's
    // template is written to the temporary folder before it is loaded from there.
    void SetUp() override {
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        Geartide::GamePools::Install(host);
        Brannock::UI::Recycler::Install(host);
        host.BootEmpty();
        // The sizes the tests count with: n badges need n * 120 + (n - 1) * 16 + 2 * 10. For one
        // badge that is 140, the height the background is given below.
        json container = {
            {"name", "Offers"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "OffersViewContainer"},
               {"fields",
                {{"_background", {{"ref", "Background"}, {"component", "Image"}}},
                 {"_backgroundAnimation", {{"ref", "Background"}, {"component", "ScaleAnimation"}}},
                 {"_badgeSize", 120},
                 {"_offset", 16},
                 {"_padding", 10}}}}}},
            {"children",
             {{{"name", "Background"},
               {"components", {{{"type", "RectTransform"}, {"fields", {{"sizeDelta", {140, 140}}}}}, ScaleAnimation(), {{"type", "Image"}}}}}}}};
        folder.Write("Offers.json", container.dump());
        auto stack = Engine::Template::Load((folder.Path() / "Offers.json").string());
        ASSERT_NE(stack, nullptr);
        offers = stack->Instantiate()->GetComponent<OffersViewContainer>();
        ASSERT_NE(offers, nullptr);
    }
    // Adding a badge takes frames, so they are run until the task has completed, with 120 as the
    // limit, and its result is read after that.
    OfferBadgeView* Add(const std::string& id, float seconds) {
        auto added = offers->Add(id, seconds);
        host.RunUntil([&] { return added.IsCompleted(); }, 120);
        return added.Result();
    }
    // Gives the hiding, the moving up and the background's animation time to end, so that the
    // tests read resting values and not ones on the way.
    void Settle() { host.RunFrames(60); }
    float BackgroundScale() const { return offers->Background()->GetTransform()->LocalScale().x; }
    float BackgroundHeight() const { return offers->Background()->SizeDelta().y; }

    TestSupport::TempFolder folder{"offer-badges"};
    Engine::TestHost host;
    OffersViewContainer* offers = nullptr;
};

TEST_F(BadgeStack, BadgesStackDownwardsAndTheBackgroundComesAndGoesWithThem) {
    EXPECT_EQ(BackgroundScale(), 0) << "hidden until a badge comes";
    OfferBadgeView* first = Add("VIPClient", 60);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BackgroundScale(), 1);
    EXPECT_EQ(BackgroundHeight(), 140);
    EXPECT_EQ(first->GetTransform()->LocalPosition().z, -3);
    // The second badge lies one badge and one gap further down, at -(120 + 16) = -136, and the
    // background grows to 2 * 120 + 16 + 2 * 10 = 276.
    OfferBadgeView* second = Add("VehicleOffer", 90);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(second->GetTransform()->LocalPosition().y, -136);
    EXPECT_FLOAT_EQ(BackgroundHeight(), 276);

    offers->Remove("VIPClient");
    Settle();
    // An assertion and not an expectation, because the next line indexes the list and must not run
    // on an empty one.
    ASSERT_EQ(offers->Badges().size(), 1u);
    EXPECT_EQ(offers->Badges()[0].Get(), second);
    EXPECT_FLOAT_EQ(second->GetTransform()->LocalPosition().y, 0) << "moves up into the free place";
    EXPECT_FLOAT_EQ(BackgroundHeight(), 140);
    offers->Remove("VehicleOffer");
    Settle();
    EXPECT_TRUE(offers->Badges().empty());
    EXPECT_EQ(BackgroundScale(), 0) << "the last badge takes the background with it";
}

TEST_F(BadgeStack, ARemoveTakesTheOldestBadgeOfItsKeyAndAnUnknownKeyNothing) {
    OfferBadgeView* older = Add("VehicleOffer", 60);
    // Both badges share one key, so a key does not identify a single badge: adding it again stacks
    // another one, and each Remove takes one away.
    OfferBadgeView* newer = Add("VehicleOffer", 90);
    // No badge has this key, so the call must leave both in place and must not fall back to some
    // other badge.
    offers->Remove("VIPClient");
    Settle();
    EXPECT_EQ(offers->Badges().size(), 2u);
    offers->Remove("VehicleOffer");
    Settle();
    ASSERT_EQ(offers->Badges().size(), 1u);
    EXPECT_EQ(offers->Badges()[0].Get(), newer);
    EXPECT_NE(older, newer);
}

TEST_F(BadgeStack, ABadgeBlinksOnceItsLastSixSecondsBeginAndAgainOnlyWhenShownAnew) {
    OfferBadgeView* badge = Add("VIPClient", 60);
    ASSERT_NE(badge, nullptr);
    // UpdateTimer takes the seconds left, not the seconds passed: 30 of the 60 given to Add fill
    // half of the icon.
    badge->UpdateTimer(30);
    EXPECT_FALSE(badge->IsRunningOut());
    EXPECT_FLOAT_EQ(badge->ProgressIcon()->FillAmount(), 0.5f);
    // Just under the limit of six seconds, so the blink has to start with this update.
    badge->UpdateTimer(5.9f);
    EXPECT_TRUE(badge->IsRunningOut());
    offers->Remove("VIPClient");
    Settle();
    // The badge is read after its removal, which relies on the pool keeping the object instead of
    // destroying it.
    EXPECT_FALSE(badge->IsRunningOut()) << "hidden, its blink is over";
    // Ten seconds lie above the blink's limit, so a blink here could only be left over from an
    // earlier use. The first badge was last filled to 5.9 / 60, about a tenth, which a reused
    // badge must not show either.
    OfferBadgeView* again = Add("VehicleOffer", 10);
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->ProgressIcon()->FillAmount(), 1) << "a badge from the pool starts full";
    EXPECT_FALSE(again->IsRunningOut());
}

}  // namespace OffersViewContainerTests
