/*
 * Checks the application state that code reaches through static calls: focus, pause, quitting, the
 * data folder, the version and the decimal separator. That state is shared by the tests in one
 * process, so they start a new host or put back what they changed.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Culture.h"
#include "Engine/Testing/TestHost.h"

namespace {

using ::testing::ElementsAre;

// The first host is destroyed at the end of the inner block, so the second one starts with focus
// lost and pause set behind it.
TEST(Application, ANewHostStartsFocusedAndNotPausedWhateverTheLastOneLeft) {
    {
        Engine::TestHost host;
        Engine::Application::SetFocus(false);
        Engine::Application::SetPause(true);
    }
    Engine::TestHost next;
    EXPECT_TRUE(Engine::Application::IsFocused());
    EXPECT_FALSE(Engine::Application::IsPaused());
}

TEST(Application, FocusAndPauseAreRecordedAndRaised) {
    std::vector<std::string> events;
    // The subscriptions are held in locals declared after `events`, so they end before the list
    // their handlers write to.
    Engine::ScopedSubscription focus =
        Engine::Application::focusChanged.Subscribe([&](bool f) { events.push_back(f ? "focus" : "no focus"); });
    Engine::ScopedSubscription pause =
        Engine::Application::pauseChanged.Subscribe([&](bool p) { events.push_back(p ? "paused" : "resumed"); });
    Engine::Application::SetFocus(false);
    Engine::Application::SetPause(true);
    EXPECT_FALSE(Engine::Application::IsFocused());
    EXPECT_TRUE(Engine::Application::IsPaused());
    Engine::Application::SetPause(false);
    Engine::Application::SetFocus(true);
    // Setting the value it already has raises the event again, which is why "focus" is expected
    // twice.
    Engine::Application::SetFocus(true);
    EXPECT_THAT(events, ElementsAre("no focus", "paused", "resumed", "focus", "focus"));
    EXPECT_TRUE(Engine::Application::IsFocused());
}

TEST(Application, QuitRaisesQuittingOnceAndAsksTheHostToStop) {
    // Without a host there is nothing to ask, so Quit throws.
    EXPECT_THROW(Engine::Application::Quit(), std::logic_error);
    Engine::TestHost host;
    host.BootEmpty();
    int quitting = 0;
    Engine::ScopedSubscription s = Engine::Application::quitting.Subscribe([&] { ++quitting; });
    Engine::Application::Quit();
    Engine::Application::Quit();
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(host.QuitRequested());
}

TEST(Application, DataFolderComesFromTheHostAndBuildValuesAreSettable) {
    EXPECT_THROW(Engine::Application::PersistentDataPath(), std::logic_error);
    Engine::TestHost host;
    EXPECT_EQ(Engine::Application::PersistentDataPath(), host.DataPath().string());
    // The version is kept and put back at the end, so later tests see the value they would have
    // seen without this one.
    const std::string version = Engine::Application::Version();
    Engine::Application::SetVersion("2.3.4");
    EXPECT_EQ(Engine::Application::Version(), "2.3.4");
    Engine::Application::SetVersion(version);
}

TEST(Culture, InvariantUntilSet) {
    EXPECT_EQ(Engine::Culture::DecimalSeparator(), ".");
    Engine::Culture::SetDecimalSeparator(",");
    EXPECT_EQ(Engine::Culture::DecimalSeparator(), ",");
    // Also resets the separator for the tests that follow.
    Engine::Culture::UseInvariant();
    EXPECT_EQ(Engine::Culture::DecimalSeparator(), ".");
}

}  // namespace
