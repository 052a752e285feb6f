/*
 * Boots a test host with the listener installed and checks when the listener comes into being,
 * where it lives and in what order it passes on the engine's frame phases. Install goes before the
 * boot, because the listener is made by a start-up hook that runs while the host boots. The frame
 * tests subscribe handlers to the listener's static events, run frames of chosen lengths and
 * compare the journal the handlers filled. The remaining tests cover a scene change and a handler
 * that throws.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TestHost.h"
#include "World/EngineEventsListener.h"

namespace WorldTest {
namespace {

using Brannock::EngineEventsListener;
using ::testing::ElementsAre;

// The constructor installs before it boots, so the body of each test starts with a live listener.
// Subscriptions are declared last and so destroyed first, which ends the handlers before the
// journal and the host they depend on go away.
class EngineEventsListenerTest : public ::testing::Test {
protected:
    EngineEventsListenerTest() {
        EngineEventsListener::Install(host);
        host.BootEmpty();
    }

    // Called by the test and not by the constructor, so frames run beforehand stay out of the
    // journal and the position among other subscribers is the test's choice.
    void Record() {
        subscriptions.emplace_back(EngineEventsListener::ApplicationFixedUpdate.Subscribe([this] { journal.push_back("fixed"); }));
        subscriptions.emplace_back(EngineEventsListener::ApplicationUpdate.Subscribe([this] { journal.push_back("update"); }));
        subscriptions.emplace_back(EngineEventsListener::ApplicationLateUpdate.Subscribe([this] { journal.push_back("late"); }));
    }

    Engine::TestHost host;
    std::vector<std::string> journal;
    std::vector<Engine::ScopedSubscription> subscriptions;
};

TEST(EngineEventsListenerStartTest, TheStartUpHookMakesOnePersistentListenerBeforeTheFirstScene) {
    Engine::TestHost host;
    EngineEventsListener::Install(host);
    // Install alone creates nothing. The instance is static, so it must also be null again after
    // earlier tests in the same process have booted their own hosts.
    ASSERT_EQ(EngineEventsListener::Instance(), nullptr);
    bool madeBeforeScene = false;
    host.AddStartupHook(Engine::StartupPhase::BeforeFirstScene,
                        [&madeBeforeScene] { madeBeforeScene = EngineEventsListener::Instance() != nullptr; }, 1);

    host.BootEmpty();

    EngineEventsListener* listener = EngineEventsListener::Instance();
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(madeBeforeScene);
    EXPECT_EQ(listener->GetSceneObject()->Name(), "EngineEventsListener");
    EXPECT_EQ(&listener->GetSceneObject()->Scene(), &host.Scenes().PersistentScene());
    // Asking again keeps the one instance.
    EXPECT_EQ(EngineEventsListener::CreateInstance(), listener);
    // One root shows that the repeated CreateInstance call did not leave a second object behind.
    EXPECT_EQ(host.Scenes().PersistentScene().RootCount(), 1);
}

TEST(EngineEventsListenerStartTest, TheListenerIsMadeWhenTheAppBootsItsFirstSceneFile) {
    // As the app boots: no scene exists while the before-first-scene hooks run.
    Engine::TestHost host;
    EngineEventsListener::Install(host);

    host.Boot("Splash");

    ASSERT_NE(EngineEventsListener::Instance(), nullptr);
    EXPECT_EQ(&EngineEventsListener::Instance()->GetSceneObject()->Scene(), &host.Scenes().PersistentScene());
}

TEST_F(EngineEventsListenerTest, EachFrameRaisesTheFixedStepsThenTheFrameThenTheLateFrame) {
    Record();

    host.RunFrame(0.04f);  // two fixed steps of 0.02 s
    host.RunFrame(0.01f);  // none

    // The second frame is shorter than a fixed step, yet it still raises update and late.
    EXPECT_THAT(journal, ElementsAre("fixed", "fixed", "update", "late", "update", "late"));
}

TEST_F(EngineEventsListenerTest, TheListenerOutlivesASceneChange) {
    EngineEventsListener* listener = EngineEventsListener::Instance();
    host.Scenes().CreateScene("Other");
    host.Scenes().LoadSceneImmediate("Other", false);
    host.RunFrame(0);

    EXPECT_EQ(EngineEventsListener::Instance(), listener);
    // Recording starts after the scene change, so the journal holds the 0.01 s frame only, which
    // is too short for a fixed step.
    Record();
    host.RunFrame(0.01f);
    EXPECT_THAT(journal, ElementsAre("update", "late"));
}

TEST_F(EngineEventsListenerTest, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    auto failing = Engine::ScopedSubscription(
        EngineEventsListener::ApplicationUpdate.Subscribe([] { throw std::runtime_error("handler broke"); }));
    // Subscribed after the failing handler on purpose: the update recorder is then behind it in
    // the raise and is never reached, which is why "update" is absent below.
    Record();

    host.RunFrame(0.02f);

    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "handler broke"));
    // The raise stopped at the failing handler; the late frame still came.
    EXPECT_THAT(journal, ElementsAre("fixed", "late"));
}

}  // namespace
}  // namespace WorldTest
