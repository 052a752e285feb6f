// The navigation family's small parts: the icon tint of the navigation button and the way from a
// locked skin to where it is got.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Markers/Navigation/GetNavigationController.h"
#include "Scripts/GameTypes.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Shop/Data/IShopPages.h"
#include "Scripts/UI/Elements/ChangeIconColor.h"
#include "UIFramework/Element/Image.h"
#include "game/Scripts/Triggers/FeatureGateDouble.h"
#include "support/EngineTest.h"
#include "support/TypeRegistration.h"

namespace {

using Geartide::GetNavigationController;
using Geartide::Shop::ShopCategoryType;
using Geartide::Triggers::TriggerEventParams;

// Opens nothing and just records the categories asked for, in order, so a test can tell no call
// from a call with the wrong category.
class Shop : public Geartide::Tools::Service, public Geartide::Shop::IShopPages {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    void OpenShop(ShopCategoryType category) override { opened.push_back(category); }
    std::vector<ShopCategoryType> opened;
};

class Navigation : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::RegisterTypes();
        TestSupport::RegisterTypes(&Geartide::RegisterTypes);
        host.BootEmpty();
        Geartide::Tools::Services::RegisterService(features);
        Geartide::Tools::Services::RegisterService(shop);
        // The subscription is the last member declared and so the first destroyed, before the
        // controller and the counter its callback uses.
        closes = controller.ClosePopup.Subscribe([this] { ++closed; });
    }

    TestSupport::FeatureGateDouble features;
    Shop shop;
    GetNavigationController controller;
    int closed = 0;
    Engine::ScopedSubscription closes;
};

// Closing the popup and opening the shop are decided separately. A purchase goal closes the popup
// whatever it asks for, but the shop opens just for Premium, and just while that category is
// ready: the second row closes once and opens nothing.
TEST_F(Navigation, ThePremiumGoalClosesThePopupAndOpensThePremiumCategoryOnlyWhileItIsReady) {
    struct Case {
        std::vector<TriggerEventParams> conditions;
        bool premiumReady;
        int closed;
        std::vector<ShopCategoryType> opened;
    };
    // In the fifth row a Level condition stands ahead of the purchase, and then the popup stays
    // open even though Premium is ready.
    const std::vector<Case> cases{
        {{{"Purchased", "Premium"}}, true, 1, {ShopCategoryType::Premium}},
        {{{"Purchased", "Premium"}}, false, 1, {}},
        {{{"Purchased", "Gems"}}, true, 1, {}},
        {{{"", "Premium"}, {"Purchased", "Premium"}}, true, 1, {ShopCategoryType::Premium}},
        {{{"Level", "3"}, {"Purchased", "Premium"}}, true, 0, {}},
        {{{"", "Premium"}}, true, 0, {}},
        {{}, true, 0, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        const Case& c = cases[i];
        // One controller, shop and feature double serve all the rows, so what the previous row
        // left behind is cleared first.
        features.unlocked.clear();
        if (c.premiumReady) features.Unlock(GetNavigationController::PremiumCategoryFeature);
        closed = 0;
        shop.opened.clear();
        controller.TryShowGoal(c.conditions);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(shop.opened, c.opened);
    }
}

// The status's red, green and blue over 0.3 s, the icon's alpha kept.
TEST_F(Navigation, TheTintKeepsTheIconsAlphaAnimatedOrAtOnce) {
    // The icon's own colour is given in bytes, the two tint colours as fractions from 0 to 1. The
    // icon starts with green at 10 and alpha at 128, and both are followed below.
    const nlohmann::json button{
        {"name", "NavigationButton"},
        {"components",
         {{{"type", "ChangeIconColor"},
           {"fields",
            {{"Icon", {{"ref", "Icon"}, {"component", "Image"}}},
             {"_enableColor", {1, 1, 1, 1}},
             {"_disableColor", {0, 0, 1, 0.2}}}}}}},
        {"children",
         {{{"name", "Icon"}, {"components", {{{"type", "Image"}, {"fields", {{"_color", {200, 10, 10, 128}}}}}}}}}}};
    auto* tint = Engine::Template::FromJson(button).Instantiate()->GetComponent<Geartide::ChangeIconColor>();
    ASSERT_NE(tint, nullptr);
    Brannock::UI::Image* icon = tint->Icon();
    ASSERT_NE(icon, nullptr);

    tint->DoChangeColor(true, 0);
    // Half of the 0.3 s has passed, so green must lie strictly between its start and its end.
    host.RunSeconds(0.15f);
    EXPECT_GT(icon->Color().g, 10) << "under way";
    EXPECT_LT(icon->Color().g, 255);
    // Makes 0.35 s in all, past the end of the tint. The alpha is still 128, though the enable
    // colour has an alpha of 1.
    host.RunSeconds(0.2f);
    EXPECT_EQ(icon->Color(), Engine::Color32(255, 255, 255, 128));

    // Takes effect at once, with no time run before the check. The disable colour's alpha of 0.2
    // would come to 51 in bytes.
    tint->ChangeColor(false);
    EXPECT_EQ(icon->Color(), Engine::Color32(0, 0, 255, 128)) << "not the disable colour's alpha";
    // The second argument is a delay. After 0.4 s the tint has not begun, and after 0.9 s it is
    // past the 0.8 s that the delay and the tint take together.
    tint->DoChangeColor(true, 0.5f);
    host.RunSeconds(0.4f);
    EXPECT_EQ(icon->Color(), Engine::Color32(0, 0, 255, 128)) << "still waiting its delay";
    host.RunSeconds(0.5f);
    EXPECT_EQ(icon->Color(), Engine::Color32(255, 255, 255, 128));
}

}  // namespace
