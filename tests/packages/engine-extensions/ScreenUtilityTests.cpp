/*
 * Checks how screen size and safe area are tracked and reported, together with the value types for
 * resolutions, offsets and bounds. The host's frames drive the tracking: ScreenUtility compares
 * the screen with what it last reported, then raises its event and refreshes the stored safe area.
 * The fixture sets the simulated screen before installing the utility and records each raised
 * size, so tests compare the full history of notifications. Screen and event are static, so each
 * fixture sets its own screen and ends its own subscription.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Object.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "EngineExtensions/Screen/BoundsExtensions.h"
#include "EngineExtensions/Screen/IScreenResolutionListener.h"
#include "EngineExtensions/Screen/Offset.h"
#include "EngineExtensions/Screen/ScreenResolution.h"
#include "EngineExtensions/Screen/ScreenSize.h"
#include "EngineExtensions/Screen/ScreenUtility.h"

namespace {

using Brannock::Offset;
using Brannock::ScreenResolution;
using Brannock::ScreenUtility;
using ::testing::ElementsAre;

class ResolutionListener final : public Engine::Behaviour, public Brannock::IScreenResolutionListener {
    ENGINE_COMPONENT(ResolutionListener)

public:
    std::vector<Engine::Resolution> heard;
    // Notifications are kept in order, so a test can tell a missing call from a repeated one.
    void OnResolutionChanged(const Engine::Resolution& resolution) override { heard.push_back(resolution); }
};

class ScreenUtilityTest : public ::testing::Test {
protected:
    ScreenUtilityTest() {
        // The rectangle is x, y, width, height. The safe area starts 100 above the bottom and is
        // 2140 high, which leaves 2340 - 100 - 2140 = 100 at the top.
        Engine::Screen::SetResolution(1080, 2340, Engine::Rect(0, 100, 1080, 2140));
        ScreenUtility::Install(host);
        host.BootEmpty();
        subscription = ScreenUtility::ResolutionChanged.Subscribe(
            [this](const Engine::Resolution& r) { raised.push_back({r.width, r.height}); });
    }
    // The event is static and outlives the fixture, while the handler captures this. It has to be
    // removed before the raised vector is destroyed.
    ~ScreenUtilityTest() override { subscription.Unsubscribe(); }

    Engine::TestHost host;
    Engine::Subscription subscription;
    std::vector<std::pair<int, int>> raised;
};

TEST_F(ScreenUtilityTest, TheFirstFrameReportsTheScreenOnceEvenUnchanged) {
    // Until the first frame has run, the safe area covers the whole screen, even though the screen
    // already has insets of 100.
    EXPECT_EQ(ScreenUtility::SafeArea(), Engine::Rect(0, 0, 1080, 2340));  // from the start-up hook
    EXPECT_TRUE(raised.empty());
    host.RunFrames(3);
    EXPECT_THAT(raised, ElementsAre(std::pair(1080, 2340)));
    EXPECT_EQ(ScreenUtility::SafeArea(), Engine::Rect(0, 100, 1080, 2140));
}

TEST_F(ScreenUtilityTest, ARotationIsSeenOnTheNextFrame) {
    host.RunFrames(1);
    Engine::Screen::SetResolution(2340, 1080, Engine::Rect(100, 0, 2140, 1080));
    // The stored safe area lags until the next frame refreshes it, while the resolution is already
    // the new one.
    EXPECT_EQ(ScreenUtility::SafeArea(), Engine::Rect(0, 100, 1080, 2140));
    EXPECT_EQ(ScreenUtility::Resolution(), (Engine::Resolution{2340, 1080, 0}));  // read live
    host.RunFrames(1);
    EXPECT_THAT(raised, ElementsAre(std::pair(1080, 2340), std::pair(2340, 1080)));
    EXPECT_EQ(ScreenUtility::SafeArea(), Engine::Rect(100, 0, 2140, 1080));
    // A safe area change alone is no resolution change.
    Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 2340, 1080));
    host.RunFrames(1);
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(ScreenUtility::GetSafeAreaRect(), Engine::Rect(0, 0, 2340, 1080));
}

TEST_F(ScreenUtilityTest, SetTellsTheEventAndActiveListenersUntilTheRealSizeReturns) {
    host.RunFrames(1);
    auto* active = Engine::SceneObject::Create("Active")->AddComponent<ResolutionListener>();
    auto* inactive = Engine::SceneObject::Create("Inactive")->AddComponent<ResolutionListener>();
    inactive->GetSceneObject()->SetActive(false);
    // This object is moved out of the active scene, so its notification shows that Set also
    // reaches listeners on persistent objects.
    auto* kept = Engine::SceneObject::Create("Kept")->AddComponent<ResolutionListener>();
    Engine::Object::DontDestroyOnLoad(kept->GetSceneObject());

    // Set reports a size the screen does not have. The next frame compares the real 1080 x 2340
    // with the 720 x 1280 last reported, sees a change and raises the event again.
    ScreenUtility::Set(Engine::Resolution{720, 1280, 0}, Engine::Rect(0, 0, 720, 1200));
    EXPECT_THAT(raised, ElementsAre(std::pair(1080, 2340), std::pair(720, 1280)));
    ASSERT_EQ(active->heard.size(), 1u);
    EXPECT_EQ(active->heard[0].width, 720);
    EXPECT_EQ(kept->heard.size(), 1u);
    EXPECT_TRUE(inactive->heard.empty());
    EXPECT_EQ(ScreenUtility::CustomSafeArea(), Engine::Rect(0, 0, 720, 1200));
    EXPECT_EQ(ScreenUtility::SafeArea(), Engine::Rect(0, 100, 1080, 2140));  // not changed by Set

    host.RunFrames(1);
    EXPECT_THAT(raised, ElementsAre(std::pair(1080, 2340), std::pair(720, 1280), std::pair(1080, 2340)));
    EXPECT_EQ(active->heard.size(), 1u);  // the frame check tells only the event
}

TEST_F(ScreenUtilityTest, SafeAreaInsetsAndCorners) {
    // The order is top, right, bottom, left. No frame has run yet, so these insets come from the
    // screen itself and not from the safe area stored by ScreenUtility.
    const Offset insets = Brannock::ScreenSize::SafeAreaOffset();
    EXPECT_EQ(insets, Offset(100, 0, 100, 0));
    EXPECT_EQ(Brannock::ScreenSize::Resolution(), ScreenResolution(1080, 2340));

    host.RunFrames(1);
    // Corners are fractions of the screen size: the top edge is (100 + 2140) / 2340. Only the
    // bottom left and upper right are filled in, and the centre is their midpoint, 1170 / 2340 =
    // 0.5.
    const Brannock::Corners corners = ScreenUtility::SafeAreaCorners();
    EXPECT_FLOAT_EQ(corners.BottomLeft.y, 100.0f / 2340);
    EXPECT_FLOAT_EQ(corners.UpperRight.x, 1.0f);
    EXPECT_FLOAT_EQ(corners.UpperRight.y, 2240.0f / 2340);
    EXPECT_EQ(corners.UpperLeft, glm::vec3(0));
    EXPECT_EQ(corners.BottomRight, glm::vec3(0));
    EXPECT_FLOAT_EQ(corners.Center().y, 0.5f);
}

TEST(ScreenResolution, ParseTakesTwoIntegersAroundOneLowerCaseX) {
    EXPECT_EQ(ScreenResolution::Parse("1280x720"), ScreenResolution(1280, 720));
    // Spaces around either number and a leading sign are accepted, so negative sizes can be
    // parsed.
    EXPECT_EQ(ScreenResolution::Parse(" 1280 x -720 "), ScreenResolution(1280, -720));
    EXPECT_EQ(ScreenResolution::Parse("+5x6"), ScreenResolution(5, 6));
    // These cover a missing separator, a second one, an upper-case X, a missing number on either
    // side, a stray letter, and a width too large for a 32-bit integer. Empty text raises a
    // different exception, checked after the loop.
    for (const char* bad : {"1280", "1280x720x1", "1280X720", "x720", "12a0x720", "1280x", "99999999999x1"}) {
        EXPECT_THROW(ScreenResolution::Parse(bad), Brannock::FormatException) << bad;
    }
    EXPECT_THROW(ScreenResolution::Parse(""), Brannock::NoNullAllowedException);
}

TEST(ScreenResolution, PrintsConvertsAndHashes) {
    const ScreenResolution r(1920, 1080);
    EXPECT_EQ(r.ToString(), "1920x1080");
    EXPECT_EQ(r.GetHashCode(), (1920 * 397) ^ 1080);
    // The product -70000000 * 397 does not fit in 32 bits. The expected value is computed
    // unsigned, where wrapping is defined, and the hash has to wrap in the same way.
    EXPECT_EQ(ScreenResolution(-70000000, 5).GetHashCode(),
              static_cast<int32_t>(static_cast<uint32_t>(-70000000) * 397u ^ 5u));
    // Conversion from floats cuts toward zero, so -3.7 becomes -3 and not -4.
    EXPECT_EQ(ScreenResolution(glm::vec2(10.9f, -3.7f)), ScreenResolution(10, -3));
    EXPECT_EQ(ScreenResolution(std::pair(1.9f, 2.9f)), ScreenResolution(1, 2));
    EXPECT_TRUE(glm::vec2(1920, 1080) == r);
    // The comparison does not truncate first, or 1920.5 would count as equal.
    EXPECT_FALSE(glm::vec2(1920.5f, 1080) == r);
    const Engine::Resolution record = r;
    EXPECT_EQ(record, (Engine::Resolution{1920, 1080, 0}));
    int w = 0, h = 0;
    r.Deconstruct(w, h);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    const nlohmann::json stored = r;
    EXPECT_EQ(stored, nlohmann::json({{"_width", 1920}, {"_height", 1080}}));
    EXPECT_EQ(stored.get<ScreenResolution>(), r);
}

TEST(Offset, SidesScalingPrintingAndEquality) {
    const Offset o(2, 3);
    // Two arguments mean horizontal, then vertical: 2 goes to left and right, 3 to top and bottom.
    // Vertical is the sum of top and bottom, 3 + 3 = 6.
    EXPECT_EQ(o, Offset(3, 2, 3, 2));
    EXPECT_EQ(o.Vertical(), 6);
    EXPECT_EQ(o.CenterHorizontal(), 2);
    // The x factor applies to left and right, 2 * 10 = 20, and the y factor to top and bottom, 3 *
    // 100 = 300.
    const Offset scaled = Offset::Scale(o, glm::vec2(10, 100));
    EXPECT_EQ(scaled, Offset(300, 20, 300, 20));
    EXPECT_EQ(Offset::Scale(o, 0.5f), Offset(1.5f, 1, 1.5f, 1));
    EXPECT_EQ(Offset(1.5f, 2, 0, -4).ToString(), "Top: 1.5, Right: 2, Bottom: 0, Left: -4");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Plain float comparison would call NaN unequal to itself; Offset treats the two as equal.
    // Likewise 0 and -0 compare equal although their bits differ, so they must share a hash.
    EXPECT_EQ(Offset(nan), Offset(nan));
    EXPECT_EQ(Offset(0.0f).GetHashCode(), Offset(-0.0f).GetHashCode());
    EXPECT_NE(Offset(1, 2, 3, 4).GetHashCode(), Offset(4, 3, 2, 1).GetHashCode());
    EXPECT_EQ(Offset::Zero(), Offset(0.0f));
    const nlohmann::json stored = Offset(1, 2, 3, 4);
    EXPECT_EQ(stored.get<Offset>(), Offset(1, 2, 3, 4));
}

TEST(BoundsWithOffset, MovesTheFourFacesOutAndKeepsDepth) {
    const Engine::Bounds box(glm::vec3(0), glm::vec3(2));
    // The box spans -1 to 1 on each axis. Top 1 raises the maximum y to 2 and right 2 raises the
    // maximum x to 3, while z stays as it was. Negative offsets, as below, move the faces inward.
    const Engine::Bounds grown = Brannock::BoundsExtensions::WithOffset(box, Offset(1, 2, 0, 0));
    EXPECT_EQ(grown.Min(), glm::vec3(-1, -1, -1));
    EXPECT_EQ(grown.Max(), glm::vec3(3, 2, 1));
    const Engine::Bounds shrunk = Brannock::BoundsExtensions::WithOffset(box, Offset(-0.5f));
    EXPECT_EQ(shrunk.Min(), glm::vec3(-0.5f, -0.5f, -1));
}

}  // namespace
