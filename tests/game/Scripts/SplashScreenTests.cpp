// The launch picture's sequence in the shipped "Splash" scene: its waits, the fade after "Main" is
// active, and the hand-over to the loading page before the scene goes.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweening/Tweens.h"
#include "Scripts/SplashScreen.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "support/BootRun.h"

namespace {

using TestSupport::BootRun;

// Boots the game, steps it frame by frame and checks when its scenes change. This test holds the
// engine's splash until a chosen moment and measures when "Main" appears; the next follows the
// picture's alpha from boot to the end of its fade; the last listens for the loading page and
// looks at which scenes are loaded then. The limits on the measured times allow for a few frames
// of 1/60 s.
TEST(SplashScreenTest, AfterTheEnginesSplashTheMainSceneLoadsOnceTwoSecondsHavePassedSinceLaunch) {
    struct Case {
        const char* what;
        double engineSplashEnds;  // seconds since launch
        double mainLoadsBy;       // the earliest moment the load may come
    };
    const Case cases[] = {
        {"a launch at 0.5 s waits the 1.5 s that are left", 0.5, 2.0},
        {"2.5 s after launch nothing is left to wait", 2.5, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BootRun run;
        run.Boot({.holdEngineSplash = true});
        ASSERT_TRUE(run.RunUntil([] { return Engine::Time::RealtimeSinceStartupAsDouble() >= 0; }, 1));
        run.host.RunUntil([&] { return Engine::Time::RealtimeSinceStartupAsDouble() + 1e-9 >= c.engineSplashEnds; }, 400);
        EXPECT_EQ(run.SceneNamed("Main"), nullptr) << "held by the engine's splash";
        Engine::SplashScreen::Stop();
        const int64_t stopped = Engine::Time::FrameCount();
        ASSERT_TRUE(run.RunUntil([&] { return run.SceneNamed("Main") != nullptr; }, 3));
        const double loadedAt = Engine::Time::RealtimeSinceStartupAsDouble();
        EXPECT_GE(loadedAt + 1e-6, c.mainLoadsBy);
        // The wait ends within a frame of its due time; the load itself takes one frame.
        EXPECT_LE(loadedAt, std::max(c.mainLoadsBy, c.engineSplashEnds) + 2.5 / 60);
        // Only the late case can be held to this: at 2.5 s the two seconds are already over, so
        // the load must follow the stop within two frames, while at 0.5 s another 1.5 s of frames
        // come first.
        if (c.engineSplashEnds >= 2) {
            EXPECT_LE(Engine::Time::FrameCount() - stopped, 2) << "steps 3 and 4 in one frame";
        }
        EXPECT_EQ(Engine::Screen::TargetFrameRate(), Geartide::SplashScreen::TargetFrameRate);
        EXPECT_EQ(Engine::Tweens::DefaultEase(), Engine::Ease::Linear);
    }
}

TEST(SplashScreenTest, TheLaunchPictureStaysWholeUntilMainIsActiveThenFadesOutInOneSecond) {
    BootRun run;
    run.Boot({}, true);
    auto* splash = Engine::SceneObject::Find("SplashScreen")->GetComponent<Geartide::SplashScreen>();
    Engine::Ref<Engine::SpriteRenderer> picture = splash->LaunchScreen();
    ASSERT_TRUE(picture);
    int framesBeforeMain = 0;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (run.MainIsActive()) return true;
            ++framesBeforeMain;
            EXPECT_FLOAT_EQ(picture->Color().a, 1) << "frame " << framesBeforeMain;
            return false;
        },
        3));
    // At 60 frames a second the two-second wait is about 120 frames; without this floor the alpha
    // check could pass after hardly any frames.
    EXPECT_GT(framesBeforeMain, 100);
    const double activeAt = Engine::Time::RealtimeSinceStartupAsDouble();
    run.host.RunSeconds(0.5f);
    ASSERT_TRUE(picture);
    // Half of a linear one-second fade leaves 0.5, and the margin of 0.05 is three frames' worth.
    EXPECT_NEAR(picture->Color().a, 0.5f, 0.05f);
    // The picture goes with its scene, so an empty reference ends the wait just as an alpha of 0
    // does.
    ASSERT_TRUE(run.RunUntil([&] { return !picture || picture->Color().a == 0; }, 1.2f));
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartupAsDouble() - activeAt, 1.0, 3.0 / 60);
}

TEST(SplashScreenTest, SplashIsUnloadedOnlyOnceTheLoadingPageHasStartedToShow) {
    BootRun run;
    run.Boot({}, true);
    int pageStarts = 0;
    bool splashLoadedAtPageStart = false;
    Engine::ScopedSubscription started = Geartide::Page::OpenStarted.Subscribe([&](Geartide::Page* page) {
        if (!dynamic_cast<Geartide::LoadingPage*>(page)) return;
        ++pageStarts;
        // Noted inside the callback, because the run below stops only when the scene is gone.
        splashLoadedAtPageStart = run.SceneNamed("Splash") != nullptr;
    });
    ASSERT_TRUE(run.RunUntil([&] { return run.SceneNamed("Splash") == nullptr; }, 6));
    EXPECT_EQ(pageStarts, 1);
    EXPECT_TRUE(splashLoadedAtPageStart);
    EXPECT_TRUE(run.MainIsActive());
    EXPECT_EQ(Engine::SceneObject::Find("SplashScreen"), nullptr);
    EXPECT_TRUE(Engine::Application::StartupFailure().empty());
}

}  // namespace
