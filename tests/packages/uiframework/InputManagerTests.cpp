/*
 * Feeds simulated touches and mouse input to the UI input manager and checks what reaches
 * listeners and controls. A test places controls in view of the fixture's camera, sets up input on
 * the driver and runs host frames to have it handled. Control callbacks land in Journal(), and the
 * manager's own events land in a list of strings once ListenToEvents has run. Both grow in call
 * order, so comparing them checks the order as well as the content.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "UIFramework/Camera/RaycastResult.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

using Engine::InputDriver;
using UI::TouchState;

class InputManagerTest : public UiFixture {
protected:
    InputManagerTest() { MakeCamera("UICamera", UiLayer, 0); }

    // Records the events of both sets as "Before.Down:2" (the number of controls).
    void ListenToEvents() {
        // The handlers run long after this method has returned, so name and kind are captured by
        // copy; references would point to strings that no longer exist.
        auto listen = [this](UI::InputManager::InputEvents& set, const std::string& name) {
            auto add = [this, name](Engine::Event<const UI::RawInputData&>& e, const std::string& kind) {
                _subscriptions.emplace_back(e.Subscribe([this, name, kind](const UI::RawInputData& raw) {
                    events.push_back(name + "." + kind + ":" + std::to_string(raw.Controls().Count()));
                }));
            };
            add(set.Detected, "Detected");
            add(set.Down, "Down");
            add(set.Pressed, "Pressed");
            add(set.Up, "Up");
            add(set.Updated, "Updated");
        };
        listen(UI::InputManager::BeforeProcessingEvents(), "Before");
        listen(UI::InputManager::AfterProcessingEvents(), "After");
    }

    std::vector<std::string> events;

private:
    // Declared after events and so destroyed before it: the subscriptions end while the vector
    // they push into still exists.
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

using Strings = std::vector<std::string>;

TEST_F(InputManagerTest, TheHookCreatesOnePersistentManagerWithItsProcessors) {
    auto* manager = UI::InputManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Name(), "InputManager");
    EXPECT_EQ(&UI::InputManager::Create(), manager);
    const auto& processors = UI::InputManager::InputPointHandler().Processors();
    // Stops the test on a wrong count, because the indexing below would read past the end of a
    // shorter list.
    ASSERT_EQ(processors.size(), 3u);
    EXPECT_EQ(processors[0]->ControlHandleType(), typeid(UI::IHoldable));
    EXPECT_EQ(processors[1]->ControlHandleType(), typeid(UI::IPressable));
    EXPECT_EQ(processors[2]->ControlHandleType(), typeid(UI::IClickable));
    EXPECT_EQ(UI::InputManager::UpdateMethod(), UI::UpdateMethod::EveryFrame);
}

// Without a touch the step ends after Before.Updated, and the After set stays silent. The frame
// number still advances by one for each host frame.
TEST_F(InputManagerTest, AFrameWithoutTouchesOnlyUpdatesTheBeforeSet) {
    ListenToEvents();
    const int frame = UI::InputManager::InputPoint().Frame();
    host.RunFrames(2);
    EXPECT_EQ(events, (Strings{"Before.Updated:0", "Before.Updated:0"}));
    EXPECT_EQ(UI::InputManager::InputPoint().Frame(), frame + 2);
}

// Unlike a frame without touches, this one raises the After set too, with zero controls. Down
// needs a control under the finger, so it is missing from both sets.
TEST_F(InputManagerTest, ATouchOnEmptySpaceIsDetectedButNeverGoesDown) {
    ListenToEvents();
    InputDriver::BeginTouch(0, ScreenOf({4, 8}));
    host.RunFrames(1);
    EXPECT_EQ(events, (Strings{"Before.Detected:0", "Before.Updated:0", "After.Detected:0", "After.Updated:0"}));
}

TEST_F(InputManagerTest, ATouchOnAControlRaisesEachSetAroundTheHandling) {
    MakeControl<Holdable>("Holdable", {0, 0, 0});
    ListenToEvents();
    // These two write into the same journal as the control, which puts listeners and callback on
    // one timeline. The events list alone could not show that the control is called between the
    // two sets.
    Engine::ScopedSubscription before = UI::InputManager::BeforeProcessingEvents().Down.Subscribe(
        [](const UI::RawInputData&) { Journal().push_back("Before.Down"); });
    Engine::ScopedSubscription after = UI::InputManager::AfterProcessingEvents().Down.Subscribe(
        [](const UI::RawInputData&) { Journal().push_back("After.Down"); });
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    EXPECT_EQ(Journal(), (Strings{"Before.Down", "Holdable.OnDown", "After.Down"}));
    EXPECT_EQ(events, (Strings{"Before.Detected:1", "Before.Down:1", "Before.Updated:1", "After.Detected:1",
                               "After.Down:1", "After.Updated:1"}));
    events.clear();
    // The lifted finger still finds the control at its last position, so the counts stay at 1.
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(events, (Strings{"Before.Detected:1", "Before.Up:1", "Before.Updated:1", "After.Detected:1", "After.Up:1",
                               "After.Updated:1"}));
}

// A touch begins with Down alone, so OnHold has to wait for the second frame. A mouse press gives
// Down and Pressed together, so the control gets both callbacks in a single frame.
TEST_F(InputManagerTest, ABeganFrameOnlyGoesDownWhileAMouseDownFrameIsAlsoPressed) {
    MakeControl<Holdable>("Holdable", {0, 0, 0});
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    EXPECT_EQ(Journal(), Strings{"Holdable.OnDown"});
    EXPECT_EQ(UI::InputManager::InputPoint().TouchState(), TouchState::None | TouchState::Down);
    host.RunFrames(1);
    EXPECT_EQ(Journal(), (Strings{"Holdable.OnDown", "Holdable.OnHold"}));
    EXPECT_EQ(UI::InputManager::InputPoint().TouchState(), TouchState::None | TouchState::Pressed);
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(Journal().back(), "Holdable.OnRelease");
    EXPECT_EQ(UI::InputManager::InputPoint().TouchState(), TouchState::None | TouchState::Up);

    Journal().clear();
    InputDriver::SetMousePresent(true);
    InputDriver::MoveMouse(ScreenOf({0, 0}));
    InputDriver::PressMouse(0);
    host.RunFrames(1);
    EXPECT_EQ(Journal(), (Strings{"Holdable.OnDown", "Holdable.OnHold"}));
    EXPECT_TRUE(UI::InputManager::InputPoint().HasPointState(TouchState::Down | TouchState::Pressed));
    EXPECT_EQ(UI::InputManager::InputPoint().FingerId(), 0);
}

// Each coordinate is kept between 1 and the screen size minus 1. For {-50, 3000} x rises to 1 and
// y falls to 1919, while 540.5 is in range and keeps its fraction.
TEST_F(InputManagerTest, PositionsAreClampedIntoTheScreen) {
    struct Case {
        glm::vec2 touch, recorded;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}},
        {{1080, 1920}, {1079, 1919}},
        {{-50, 3000}, {1, 1919}},
        {{540.5f, 960}, {540.5f, 960}},
    };
    for (const auto& c : cases) {
        InputDriver::BeginTouch(3, c.touch);
        host.RunFrames(1);
        EXPECT_EQ(UI::InputManager::InputPoint().Position(), c.recorded);
        EXPECT_EQ(UI::InputManager::InputPoint().FingerId(), 3);
        // The release needs its own frame, otherwise finger 3 would still be down when the next
        // case begins it again.
        InputDriver::EndTouch(3);
        host.RunFrames(1);
    }
    EXPECT_EQ(UI::InputPoint::ClampToScreenSize(2000, -1), glm::vec2(1079, 1));
}

// The beginning of finger 1 passes unused while finger 0 is followed. After Left is released,
// finger 1 shows up only as a held touch, and a hold cannot start without an earlier down.
TEST_F(InputManagerTest, OnlyTheFirstTouchIsFollowed) {
    MakeControl<Holdable>("Left", {-3, 0, 0});
    MakeControl<Holdable>("Right", {3, 0, 0});
    InputDriver::BeginTouch(0, ScreenOf({-3, 0}));
    InputDriver::BeginTouch(1, ScreenOf({3, 0}));
    host.RunFrames(1);
    InputDriver::EndTouch(0);
    host.RunFrames(3);
    // The second finger arrives as a press without a down and reaches nothing until it lifts.
    InputDriver::EndTouch(1);
    host.RunFrames(2);
    EXPECT_EQ(Count("Right.OnDown"), 0);
    EXPECT_EQ(Count("Right.OnHold"), 0);
    EXPECT_EQ(Count("Left.OnDown"), 1);
    EXPECT_EQ(Count("Left.OnRelease"), 1);
}

TEST_F(InputManagerTest, SwitchingTheLoopOffReleasesTheHeldControlOnce) {
    MakeControl<Holdable>("Holdable", {0, 0, 0});
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(2);
    UI::InputManager::SetEnable(false);
    // Compared before another frame runs, so SetEnable(false) must itself send OnCancel and then
    // OnRelease while the finger is still down.
    EXPECT_EQ(Journal(), (Strings{"Holdable.OnDown", "Holdable.OnHold", "Holdable.OnCancel", "Holdable.OnRelease"}));
    host.RunFrames(2);
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(Journal().size(), 4u);  // nothing while off

    UI::InputManager::SetEnable(true);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(Count("Holdable.OnDown"), 2);
    EXPECT_EQ(Count("Holdable.OnRelease"), 2);
    UI::InputManager::SetEnable(true);
}

TEST_F(InputManagerTest, AFocusChangeCancelsTheTouch) {
    MakeControl<Holdable>("Holdable", {0, 0, 0});
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(2);
    Engine::Application::SetFocus(false);
    EXPECT_EQ(Journal(), (Strings{"Holdable.OnDown", "Holdable.OnHold", "Holdable.OnCancel", "Holdable.OnRelease"}));
    Engine::Application::SetFocus(true);
    // The finger was never lifted, so this frame sees a touch that is still held. It adds no
    // entry, because after a cancel a control needs a new down first.
    host.RunFrames(1);
    EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(InputManagerTest, InGuiEventModeEveryEventIsAStep) {
    MakeControl<Holdable>("Holdable", {0, 0, 0});
    UI::InputManager::SetUpdateMethod(UI::UpdateMethod::GuiEvents);
    InputDriver::SetMousePresent(true);
    const int frame = UI::InputManager::InputPoint().Frame();
    InputDriver::MoveMouse(ScreenOf({0, 0}));
    InputDriver::PressMouse(0);
    host.RunFrames(1);
    // One host frame, two steps: the move and the press are separate events, and each advances the
    // frame number.
    EXPECT_EQ(UI::InputManager::InputPoint().Frame(), frame + 2);
    host.RunFrames(3);  // no events, no steps
    EXPECT_EQ(UI::InputManager::InputPoint().Frame(), frame + 2);
    InputDriver::MoveMouse(ScreenOf({0.1f, 0}));
    InputDriver::ReleaseMouse(0);
    host.RunFrames(1);
    EXPECT_EQ(UI::InputManager::InputPoint().Frame(), frame + 4);
    // Every mouse event of button 0 is a press: the down event is Down and Pressed, the drag a
    // press, the up event Up and Pressed.
    EXPECT_EQ(Journal(), (Strings{"Holdable.OnDown", "Holdable.OnHold", "Holdable.OnHold", "Holdable.OnHold",
                                  "Holdable.OnRelease"}));
}

TEST_F(InputManagerTest, TheFilterLimitsTheControlsReached) {
    auto* a = MakeControl<Holdable>("A", {-3, 0, 0});
    MakeControl<Holdable>("B", {3, 0, 0});
    UI::IControl* only[] = {a};
    UI::InputManager::SetFilter(only);
    Tap(ScreenOf({3, 0}));
    Tap(ScreenOf({-3, 0}));
    EXPECT_EQ(Journal(), (Strings{"A.OnDown", "A.OnRelease"}));
    // Lifting the limit takes the same array that set it; B, which ignored the first tap, then
    // answers.
    UI::InputManager::UnSetFilter(only);
    Tap(ScreenOf({3, 0}));
    EXPECT_EQ(Count("B.OnDown"), 1);
}

TEST_F(InputManagerTest, ResultsGoBackToThePoolAlsoWhenASubscriberThrows) {
    MakeControl<Holdable>("Holdable", {0, 0, 0});
    // Throws in the Before set, ahead of the control handling but after the raycast has found the
    // control. The results must therefore go back while the exception unwinds, and the exception
    // ends up in the log instead of leaving RunFrames.
    Engine::ScopedSubscription s = UI::InputManager::BeforeProcessingEvents().Down.Subscribe(
        [](const UI::RawInputData&) { throw std::runtime_error("listener failed"); });
    InputDriver::BeginTouch(0, ScreenOf({0, 0}));
    host.RunFrames(1);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Exception, "listener failed"));
    EXPECT_EQ(UI::RaycastResult::CountActive(), 0);
    EXPECT_EQ(Count("Holdable.OnDown"), 0);  // the step stopped at the throwing listener
}

}  // namespace
}  // namespace UiTests
