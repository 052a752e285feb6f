/*
 * Checks the loading overlay through its scopes: the overlay is shared by the scopes open at the
 * same time, and fades out when the last of them is disposed. Progress given to Report is
 * animated, so the tests run simulated time before reading the percent text and the bar. The last
 * test covers the recycler's own list, from which the overlay and the other pooled elements are
 * built.
 */
#include "Engine/Testing/TestHost.h"
#include "Scripts/UI/Elements/Fade.h"
#include "Scripts/UI/Elements/FloatingMessage.h"
#include "Scripts/UI/Elements/LoadingTransition.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Elements/PopupMessage.h"
#include "UIFramework/Control/ProgressBar.h"
#include "UIFramework/Recycler/Blocker.h"
#include "UIFramework/Recycler/Recycler.h"
#include "support/WindowsTestSupport.h"

namespace WindowsTests {
namespace {

using Geartide::LoadingTransition;

// The game's overlay template from the recycler.
class LoadingTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        Brannock::UI::Recycler::Install(host);
        host.BootEmpty();
    }

    // Reads the text the player would see, not the reported number. The template must keep a child
    // named "Percent" with a MultiText on it.
    static std::string Percent(LoadingTransition& overlay) {
        return overlay.GetSceneObject()->GetTransform()->Find("Percent")->GetSceneObject()->GetComponent<Geartide::MultiText>()->Value();
    }
    static float Bar(LoadingTransition& overlay) {
        return overlay.GetSceneObject()->GetTransform()->Find("Bar")->GetSceneObject()->GetComponent<Brannock::UI::ProgressBar>()->Value();
    }

    Engine::TestHost host;
};

TEST_F(LoadingTransitionTest, StaysUpWhileAnyScopeIsOpenAndGoesWithTheLast) {
    auto first = LoadingTransition::Show();
    auto* overlay = LoadingTransition::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetSceneObject()->Layer(), 9);
    EXPECT_EQ(Percent(*overlay), "0%");
    // Joins the overlay that is already up: the new scope points to the same instance, and the
    // requested layer 11 is ignored in favour of the first show's default, 9.
    auto second = LoadingTransition::Show(11);
    EXPECT_EQ(second.Transition(), overlay);
    EXPECT_EQ(overlay->GetSceneObject()->Layer(), 9);

    bool hidden = false;
    second.AddOnHideCallback([&] { hidden = true; });
    // Scopes may close in any order; here the one that created the overlay goes first and the
    // second keeps it up.
    first.Dispose();
    EXPECT_EQ(LoadingTransition::Instance(), overlay);
    EXPECT_TRUE(LoadingTransition::Scope::HasCurrentTransition());

    second.Dispose();
    // Instance is cleared as soon as the last scope closes, although the object itself is still
    // fading out.
    EXPECT_EQ(LoadingTransition::Instance(), nullptr);
    EXPECT_FALSE(LoadingTransition::Scope::HasCurrentTransition());
    // The hide callback waits for the end of the fade-out: not yet called 0.4 s after the last
    // Dispose, called by 0.6 s. The saved overlay pointer is needed from here on, since Instance
    // is already null.
    host.RunSeconds(0.4f);
    EXPECT_FALSE(hidden);
    host.RunSeconds(0.2f);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(overlay->GetSceneObject()->ActiveSelf());
}

TEST_F(LoadingTransitionTest, TheShownProgressNeverGoesBack) {
    auto scope = LoadingTransition::Show();
    auto& overlay = *scope.Transition();
    overlay.Report(0.3f);
    // 0.35 s is enough for a progress animation to finish, so the text has settled on the reported
    // value.
    host.RunSeconds(0.35f);
    EXPECT_EQ(Percent(overlay), "30%");

    // Below the 30% on show, so it is dropped and the text stays; the later 0.5 is higher and gets
    // through.
    overlay.Report(0.2f);
    host.RunSeconds(0.35f);
    EXPECT_EQ(Percent(overlay), "30%");

    overlay.Report(0.5f);
    host.RunSeconds(0.35f);
    EXPECT_EQ(Percent(overlay), "50%");
    EXPECT_FLOAT_EQ(Bar(overlay), 0.5f);
}

TEST_F(LoadingTransitionTest, AReportDuringAnAnimationIsComparedWithTheValueShownThen) {
    auto scope = LoadingTransition::Show();
    auto& overlay = *scope.Transition();
    overlay.Report(0.3f);
    // Stops part of the way to 0.3, while the value on show is still below 0.2. The next report of
    // 0.2 is therefore accepted and replaces the target, ending at 20%. Compared with the target
    // 0.3 instead, it would have been dropped.
    host.RunSeconds(0.1f);
    overlay.Report(0.2f);
    host.RunSeconds(0.4f);
    EXPECT_EQ(Percent(overlay), "20%");
}

TEST_F(LoadingTransitionTest, AReportAboveOneFillsTheBarAndShowsAHundredPercent) {
    auto scope = LoadingTransition::Show();
    auto& overlay = *scope.Transition();
    // Out of range on purpose: 1.5 must end as a full bar of 1.0 and "100%", not "150%".
    overlay.Report(1.5f);
    host.RunSeconds(0.35f);
    EXPECT_EQ(Percent(overlay), "100%");
    EXPECT_FLOAT_EQ(Bar(overlay), 1.0f);
}

TEST_F(LoadingTransitionTest, HidingWithoutAnOverlayOnlyWarns) {
    LoadingTransition::Hide();
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "LoadingTransition is not up, attempt to hide non-existing"));
}

TEST_F(LoadingTransitionTest, AShowDuringTheFadeOutBringsUpAFreshOverlay) {
    LoadingTransition::Show().Dispose();
    // The first overlay is still fading out here, so the new show must not pick it up.
    host.RunSeconds(0.2f);
    auto again = LoadingTransition::Show();
    ASSERT_NE(again.Transition(), nullptr);
    EXPECT_EQ(Percent(*again.Transition()), "0%");
    // Takes the clock to 0.8 s after the first Dispose, well past the end of that fade-out, to
    // prove that its clean-up does not switch off the new overlay.
    host.RunSeconds(0.6f);
    EXPECT_TRUE(again.Transition()->GetSceneObject()->ActiveSelf());
}

// The game's recycler asset: the blocker first, then the fade, the overlay and the two messages, all
// buildable.
TEST_F(LoadingTransitionTest, TheGamesRecyclerAssetBuildsEveryTemplateAndPrePoolsThem) {
    auto& list = Brannock::UI::Recycler::Recyclables();
    ASSERT_EQ(list.size(), 5u);
    std::vector<std::string> names;
    for (auto& entry : list) {
        ASSERT_NE(entry.Template(), nullptr) << entry.TemplatePath();
        // A count of zero would leave pre-pooling with nothing to create for that template.
        EXPECT_GE(entry.Count, 1);
        names.push_back(entry.Template()->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Blocker", "Fade", "LoadingTransition", "PopupMessage", "FloatingMessage"}));
    Brannock::UI::Recycler::PrePool().Forget();
    // PrePool was started without being awaited, so frames have to run before the pool is asked
    // for its elements.
    host.RunFrames(2);
    EXPECT_NE(Brannock::UI::Recycler::Get<Brannock::UI::Blocker>(), nullptr);
    EXPECT_NE(Brannock::UI::Recycler::Get<Geartide::Fade>(), nullptr);
    EXPECT_NE(Brannock::UI::Recycler::Get<LoadingTransition>(), nullptr);
    EXPECT_NE(Brannock::UI::Recycler::Get<Geartide::PopupMessage>(), nullptr);
    EXPECT_NE(Brannock::UI::Recycler::Get<Geartide::FloatingMessage>(), nullptr);
    EXPECT_FALSE(host.HasLog(Engine::LogType::Error, ""));
}

}  // namespace
}  // namespace WindowsTests
