/*
 * Plays currency bursts through the static CurrencyFlyFx on a host stepped in fixed frames, and
 * checks their timing, particle positions and layer. A burst is listed under its layer until its
 * sequence ends or it is stopped; then it leaves the list, and its layer becomes -1. Closing
 * windows and starting or completing a tutorial move running bursts between layers. The fixture
 * therefore installs the effect services and the window holders before a test begins.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "FxManager/FxManager.h"
#include "FxManager/PoolableFx.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/MessageManager.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/VFX/FlyingCurrency/CurrencyFlyFx.h"
#include "Scripts/VFX/WorldVfxTypes.h"
#include "UIFramework/Recycler/Recycler.h"
#include "support/TypeRegistration.h"
#include "support/WindowsTestSupport.h"

namespace CurrencyFlyFxTests {

using Geartide::Vfx::CurrencyFlyFx;
using Geartide::Vfx::CurrencyFx;
using nlohmann::json;
using WindowsTests::Holder;
using WindowsTests::Stretched;

// Empty because the tests need just a popup that opens and closes. The class name, its
// registration in SetUp and the "type" in the template have to agree.
class RewardPopup final : public Geartide::Popup {
    ENGINE_COMPONENT(RewardPopup)
};
class NoticeMessage final : public Geartide::MessageBox {
    ENGINE_COMPONENT(NoticeMessage)
};

// Holders with one silent popup and one message box.
class Content : public WindowsTests::WindowsFolder {
public:
    Content() : WindowsFolder("currency-fly") {
        Write("RewardPopup", {{"name", "RewardPopup"},
                              {"components", {Stretched(), {{"type", "RewardPopup"}, {"fields", {{"_openSound", 0}, {"_closeSound", 0}}}}}}});
        // The _container reference is resolved by name, so it has to match the child "Box" written
        // below.
        Write("NoticeMessage", {{"name", "NoticeMessage"},
                                {"components", {Stretched(), {{"type", "NoticeMessage"}, {"fields", {{"_container", {{"ref", "Box"}}}}}}}},
                                {"children", {{{"name", "Box"}}}}});
        // The first list is empty: these tests open no page, and bursts reach the page layer
        // without one.
        WriteHolders(json::array(), json::array({Window("RewardPopup")}), json::array({Window("NoticeMessage")}));
    }
};

const Content& TheContent() {
    // Written on first use and shared by the tests that follow, so the folder lasts until the
    // process ends.
    static const Content content;
    return content;
}

// A power of two is exact in binary, so adding up frame times brings in no rounding error near the
// tight time limits below.
constexpr float Step = 1.0f / 64;

class CurrencyFlyFxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs for each test but type registration is process-wide, so the static's
        // initializer does it on the first run only.
        static const bool once = [] {
            WindowsTests::RegisterTestTypes();
            TestSupport::RegisterTypes(&Geartide::Vfx::RegisterWorldVfxTypes);
            UIFLOW_REGISTER_VIEW(CurrencyFlyFxTests::RewardPopup);
            UIFLOW_REGISTER_VIEW(CurrencyFlyFxTests::NoticeMessage);
            return true;
        }();
        (void)once;
        Brannock::UI::Recycler::Install(host);
        FxManager::Install(host);
        host.BootEmpty();
        auto holders = Engine::Template::Load(TheContent().PathOf("WindowsHolders.json"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // holders.
        ASSERT_NE(holders, nullptr);
        holders->Instantiate(nullptr, false);
    }

    std::shared_ptr<CurrencyFx> Burst(int layer, bool incoming, int count = 3, float fly = 0.5f) {
        return CurrencyFlyFx::GetAndPlay("FlightBucks", {0, 0, 5}, {4, 6, 3}, layer, count, 0.3f, fly, incoming, true,
                                         true);
    }
    // 64 frames of 1/64 s make one second, enough for a window transition and short beside the 5 s
    // flights used with it.
    void Settle() { host.RunFrames(64, Step); }
    // Asks both sides, the layer's list and the burst's own CurrentLayer, so a move that updates
    // just one of them fails.
    bool IsOn(const std::shared_ptr<CurrencyFx>& fx, int layer) {
        for (const auto& held : CurrencyFlyFx::UsedFxs(layer))
            if (held == fx) return fx->CurrentLayer() == layer;
        return false;
    }

    Engine::TestHost host;
};

TEST_F(CurrencyFlyFxTest, AnOutgoingBurstLivesUntilItsSequenceEndsWhileItsCountersWaitItsDuration) {
    auto fx = Burst(CurrencyFlyFx::PageLayer, false);
    // Three particles 0.18 s apart, 0.5 s each, then 0.8 s: 1.66 s. Counters wait 0.5 + 0.06.
    EXPECT_FLOAT_EQ(fx->Duration(), 0.56f);
    ASSERT_EQ(fx->Particles().size(), 3u);
    for (PoolableFx* p : fx->Particles()) EXPECT_EQ(p->GetSceneObject()->Layer(), CurrencyFlyFx::PageLayer);
    int movedOn = 0, completedOn = -1;
    fx->ParticleMovedOn.Subscribe([&] { ++movedOn; });
    fx->Completed.Subscribe([&](int layer) { completedOn = layer; });
    host.RunFrames(1, Step);
    EXPECT_EQ(movedOn, 1);  // the first sets off at once

    // The last particle sets off at 0.36 s and lands at 0.86 s, so by now the three have arrived,
    // while the burst still holds them until 1.66 s.
    host.RunSeconds(0.9f, Step);
    // The shared z is the smaller one less 0.1; each later particle ends 0.2 nearer.
    const auto particles = fx->Particles();
    ASSERT_EQ(particles.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 p = particles[static_cast<std::size_t>(i)]->Transform()->Position();
        EXPECT_NEAR(p.x, 4, 1e-3f);
        EXPECT_NEAR(p.y, 6, 1e-3f);
        // From z 5 to z 3 the smaller is 3, so the first particle ends at 2.9, the second at 2.7
        // and the third at 2.5.
        EXPECT_NEAR(p.z, 2.9f - 0.2f * static_cast<float>(i), 1e-3f);
    }
    host.RunSeconds(0.7f, Step);  // 1.58 s (whole frames)
    EXPECT_TRUE(IsOn(fx, CurrencyFlyFx::PageLayer));
    EXPECT_EQ(completedOn, -1);
    host.RunSeconds(0.15f, Step);  // 1.73 s
    // The handler is given the layer the burst was on, although the burst itself reports -1
    // afterwards.
    EXPECT_EQ(completedOn, CurrencyFlyFx::PageLayer);
    EXPECT_TRUE(CurrencyFlyFx::UsedFxs(CurrencyFlyFx::PageLayer).empty());
    EXPECT_EQ(fx->CurrentLayer(), -1);
    EXPECT_TRUE(fx->Particles().empty());
    EXPECT_EQ(FxManager::UsedCount(), 0);
    // Still 1 after three particles have flown: an outgoing burst raises the event for its first
    // departure, not once per particle.
    EXPECT_EQ(movedOn, 1);
}

TEST_F(CurrencyFlyFxTest, AnIncomingBurstSplashesThenArrivesAndFinishesAboutAHalfSecondLater) {
    auto fx = Burst(CurrencyFlyFx::PageLayer, true, 5, 1);
    // 0.4 s of splash, 1 s of flight and the same 0.06 s as in the outgoing burst.
    EXPECT_FLOAT_EQ(fx->Duration(), 1.46f);
    const auto particles = fx->Particles();
    ASSERT_EQ(particles.size(), 5u);
    // Read before a frame has run, so these are the starting depths, from -15 to -14.6.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(particles[static_cast<std::size_t>(i)]->Transform()->Position().z, -15 + 0.1f * static_cast<float>(i),
                    1e-4f);
    bool arrived = false, completed = false;
    // For an incoming burst the event marks the first arrival, not the first departure.
    fx->ParticleMovedOn.Subscribe([&] { arrived = true; });
    fx->Completed.Subscribe([&](int) { completed = true; });
    // The first flight ends near 0.4 + 1 s (its delay within 0.05 s of 0).
    host.RunSeconds(1.34f, Step);
    EXPECT_FALSE(arrived);
    // With the delay's spread the arrival falls between 1.35 and 1.45 s. The two runs stop at
    // about 1.34 and 1.46 s, just outside it on either side.
    host.RunSeconds(0.12f, Step);
    EXPECT_TRUE(arrived);
    // The last delay is 0.24 +- 0.05: done between 2.39 and 2.49 s.
    host.RunSeconds(0.9f, Step);  // 2.36 s
    // Earliest end: 0.4 + 1 + 0.19 + 0.8 = 2.39 s; with the longest delay, 0.29, it is 2.49 s.
    EXPECT_FALSE(completed);
    host.RunSeconds(0.2f, Step);  // 2.56 s
    EXPECT_TRUE(completed);
    EXPECT_EQ(FxManager::UsedCount(), 0);
}

TEST_F(CurrencyFlyFxTest, BurstsFollowTheWindowStackDownWhenTheLastMessageBoxAndPopupClose) {
    Geartide::PopupManager::Open<RewardPopup>();
    Settle();
    Geartide::MessageManager::Open<NoticeMessage>();
    Settle();
    // Flights of 5 s keep both bursts in the air through the two closes and the waits after them.
    auto overMessage = Burst(CurrencyFlyFx::MessageLayer, false, 2, 5);
    auto overlay = Burst(CurrencyFlyFx::OverlayLayer, false, 2, 5);

    Geartide::MessageManager::CloseLast();
    Settle();
    EXPECT_TRUE(IsOn(overMessage, CurrencyFlyFx::PopupLayer));
    EXPECT_TRUE(CurrencyFlyFx::UsedFxs(CurrencyFlyFx::MessageLayer).empty());
    // The particles' scene objects have to follow as well, not just the bookkeeping.
    for (PoolableFx* p : overMessage->Particles()) EXPECT_EQ(p->GetSceneObject()->Layer(), CurrencyFlyFx::PopupLayer);

    Geartide::PopupManager::CloseLast();
    Settle();
    EXPECT_TRUE(IsOn(overMessage, CurrencyFlyFx::PageLayer));
    // The overlay burst has stayed where it was through both closes.
    EXPECT_TRUE(IsOn(overlay, CurrencyFlyFx::OverlayLayer));

    // With no popup open, a message box's bursts go straight to the pages.
    Geartide::MessageManager::Open<NoticeMessage>();
    Settle();
    auto late = Burst(CurrencyFlyFx::MessageLayer, false, 1, 5);
    Geartide::MessageManager::CloseLast();
    Settle();
    EXPECT_TRUE(IsOn(late, CurrencyFlyFx::PageLayer));
}

TEST_F(CurrencyFlyFxTest, ATutorialLiftsEveryBurstAndPutsBackOnlyThoseStillFlying) {
    auto stays = Burst(CurrencyFlyFx::PopupLayer, false, 1, 5);
    auto stopped = Burst(CurrencyFlyFx::MessageLayer, false, 1, 5);
    // One particle with a 0.2 s flight and the 0.8 s tail ends after about 1 s, within the 1.2 s
    // run below.
    auto finishes = Burst(CurrencyFlyFx::PageLayer, false, 1, 0.2f);
    CurrencyFlyFx::OnTutorialStarted(false);  // reported but not running: nothing
    EXPECT_TRUE(CurrencyFlyFx::TutorialFxInfos().empty());

    CurrencyFlyFx::OnTutorialStarted(true);
    ASSERT_EQ(CurrencyFlyFx::TutorialFxInfos().size(), 3u);
    // The popup burst was created first, yet the message burst leads the list, so creation order
    // does not count.
    EXPECT_EQ(CurrencyFlyFx::TutorialFxInfos()[0].Layer, CurrencyFlyFx::MessageLayer);  // in layer order
    // Lifted bursts are in none of the layer lists; until the tutorial ends they are found through
    // TutorialFxInfos.
    for (int layer : CurrencyFlyFx::Layers) EXPECT_TRUE(CurrencyFlyFx::UsedFxs(layer).empty()) << layer;
    EXPECT_EQ(stays->CurrentLayer(), CurrencyFlyFx::TutorialLayer);

    CurrencyFlyFx::StopFx(stopped);
    EXPECT_EQ(stopped->CurrentLayer(), -1);
    host.RunSeconds(1.2f, Step);  // `finishes` is done
    CurrencyFlyFx::OnTutorialCompleted(true);  // another still runs
    // The stopped and the finished burst have dropped out, and the remaining one stays lifted
    // because a tutorial is still running.
    EXPECT_EQ(CurrencyFlyFx::TutorialFxInfos().size(), 1u);
    CurrencyFlyFx::OnTutorialCompleted(false);
    EXPECT_TRUE(CurrencyFlyFx::TutorialFxInfos().empty());
    // The burst returns to the layer it was lifted from, even though no popup is open in this
    // test.
    EXPECT_TRUE(IsOn(stays, CurrencyFlyFx::PopupLayer));
    EXPECT_TRUE(CurrencyFlyFx::UsedFxs(CurrencyFlyFx::MessageLayer).empty());
    EXPECT_TRUE(CurrencyFlyFx::UsedFxs(CurrencyFlyFx::PageLayer).empty());
    EXPECT_EQ(finishes->CurrentLayer(), -1);
}

}  // namespace CurrencyFlyFxTests
