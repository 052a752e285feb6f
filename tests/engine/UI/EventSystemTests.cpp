/*
 * Drives the UI event system with simulated touches, mouse moves and wheel steps, and checks which
 * object hears of them and in what order. A test sets input through the static input driver, runs
 * one or more frames on the test host so that the event system reads it, and then looks at the
 * result. The probe handlers write to one shared log, which the fixture empties before each test.
 * The navigation and button tests skip the log and look at the selection, the selection states and
 * a click counter instead.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/InputDriver.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIButton.h"

namespace {

using Engine::InputDriver;
using Engine::PointerEventData;

// The list is a function-local static, so it outlives a single test. Entries from one test would
// show up in the next if the fixture did not clear it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Notes every pointer event it gets as "<object>.<event>"; clears the drag threshold on request.
class PointerProbe final : public Engine::Behaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IInitializePotentialDragHandler,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler,
                           public Engine::IScrollHandler {
    ENGINE_COMPONENT(PointerProbe)
public:
    PointerProbe() = default;
    PointerProbe(const PointerProbe&) = default;
    // Read while the press is handled, so a test has to set it before the frame that sees the
    // touch begin.
    bool dragAtOnce = false;
    // A copy of the latest event, so that tests can inspect it after the handler has returned. The
    // next event of any kind overwrites it.
    PointerEventData last;
    void OnPointerDown(PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("Up", e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        // The event comes by reference, so clearing the flag here reaches the event system before
        // it judges the first movement.
        if (dragAtOnce) e.useDragThreshold = false;
        Note("Potential", e);
    }
    void OnBeginDrag(PointerEventData& e) override { Note("Begin", e); }
    void OnDrag(PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("End", e); }
    void OnScroll(PointerEventData& e) override { Note("Scroll", e); }

private:
    void Note(const char* what, const PointerEventData& e) {
        Calls().push_back(GetSceneObject()->Name() + "." + what);
        last = e;
    }
};

// Adds nothing to Selectable, so the navigation and state results below come from the base class
// alone.
class Button final : public Engine::Selectable {
    ENGINE_COMPONENT(Button)
public:
    Button() = default;
    Button(const Button&) = default;
};

// A 1000 × 2000 screen seen by an orthographic camera at 100 pixels a unit, the screen's centre
// at the origin, and an event system.
class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        // 2000 pixels of height over 20 world units (orthographic size 10, counted from the
        // centre) give the 100 pixels a unit that Screen() multiplies by. Change one of these
        // numbers and the others have to follow.
        Engine::Screen::SetResolution(1000, 2000);
        host.BootEmpty();
        Calls().clear();
        auto* o = Engine::SceneObject::Create("Camera");
        // Placed on the negative z side, so an object at z = -1 is nearer to the camera than one
        // at z = 0. The label in the first test relies on that.
        o->GetTransform()->SetPosition({0, 0, -10});
        camera = o->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10);
        events = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    // A 2 × 2 area with a collider at a world point.
    static Engine::SceneObject* Area(const std::string& name, glm::vec3 position, Engine::Transform* parent = nullptr) {
        auto* o = parent ? Engine::SceneObject::Create(name, parent) : Engine::SceneObject::Create(name);
        o->GetTransform()->SetPosition(position);
        // The rect and the collider have the same size, so both reach 1 unit from the position: an
        // area at x = -2 covers x from -3 to -1.
        o->AddComponent<Engine::RectTransform>()->SetSizeDelta({2, 2});
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
        return o;
    }
    // World (0, 0) gives pixel (500, 1000), and (4, 4) gives (900, 1400).
    static glm::vec2 Screen(glm::vec2 world) { return glm::vec2(500, 1000) + world * 100.0f; }

    Engine::TestHost host;
    Engine::Camera* camera = nullptr;
    Engine::EventSystem* events = nullptr;
};

// One touch over four frames: press, 9 pixels, 12 pixels, release. The 9-pixel frame leaves no
// entry in the expected log, so the threshold lies somewhere between the two distances.
TEST_F(EventSystemTest, APressBubblesUpAndADragStartsPastTheThreshold) {
    auto* panel = Area("Panel", {0, 0, 0});
    auto* probe = panel->AddComponent<PointerProbe>();
    // The label in front has no handler: its press goes to the panel behind it in the hierarchy.
    Area("Label", {0, 0, -1}, panel->GetTransform());
    InputDriver::BeginTouch(0, Screen({0, 0}));
    host.RunFrames(1);
    EXPECT_EQ(probe->last.pressEventCamera, camera);
    InputDriver::MoveTouch(0, Screen({0, 0}) + glm::vec2(0, 9));
    host.RunFrames(1);
    // 12 pixels from the press but just 3 from the last frame. The drag starts here, so the
    // threshold is measured from the press point and not from frame to frame.
    InputDriver::MoveTouch(0, Screen({0, 0}) + glm::vec2(0, 12));
    host.RunFrames(1);
    // The delta is the step since the previous frame, 12 - 9 = 3, not the whole way from the
    // press.
    EXPECT_EQ(probe->last.delta, glm::vec2(0, 3));
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    // Begin and the first Drag come in the same frame, and on release Up comes before End.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Panel.Down", "Panel.Potential", "Panel.Begin", "Panel.Drag",
                                                 "Panel.Up", "Panel.End"}));
}

// The same gesture with the threshold switched off by the handler: a single pixel is enough, where
// 9 pixels were not in the test above.
TEST_F(EventSystemTest, APotentialDragHandlerCanStartTheDragAtTheFirstMovement) {
    auto* probe = Area("Handle", {0, 0, 0})->AddComponent<PointerProbe>();
    probe->dragAtOnce = true;
    InputDriver::BeginTouch(0, Screen({0, 0}));
    host.RunFrames(1);
    InputDriver::MoveTouch(0, Screen({0, 0}) + glm::vec2(1, 0));
    host.RunFrames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Handle.Down", "Handle.Potential", "Handle.Begin", "Handle.Drag"}));
    // A press over nothing reaches nobody.
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    // Cleared after the release frame has run, so that its Up and End entries cannot be taken for
    // events of the next press.
    Calls().clear();
    // The handle covers -1 to 1 on both axes, so (4, 4) is well outside it.
    InputDriver::BeginTouch(0, Screen({4, 4}));
    host.RunFrames(1);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventSystemTest, TheWheelGoesToTheObjectUnderTheMouse) {
    auto* left = Area("Left", {-2, 0, 0})->AddComponent<PointerProbe>();
    Area("Right", {2, 0, 0})->AddComponent<PointerProbe>();
    InputDriver::SetMousePresent(true);
    InputDriver::MoveMouse(Screen({-2, 0}));
    InputDriver::ScrollMouse({0, -1});
    // Two frames run but one Scroll entry is expected: a wheel step counts for a single frame and
    // is not sent again.
    host.RunFrames(2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"Left.Scroll"});
    EXPECT_TRUE(left->last.IsScrolling());
    EXPECT_EQ(left->last.scrollDelta, glm::vec2(0, -1));
}

TEST_F(EventSystemTest, NavigationFindsTheNearestAlignedSelectableOrFollowsExplicitLinks) {
    auto make = [](const std::string& name, glm::vec3 at) { return Area(name, at)->AddComponent<Button>(); };
    auto* centre = make("Centre", {0, 0, 0});
    auto* right = make("Right", {3, 0, 0});
    auto* farRight = make("FarRight", {6, 0.5f, 0});
    auto* up = make("Up", {0.5f, 4, 0});
    auto* off = make("Off", {-3, 0, 0});
    // Takes the object out of the search. It lies exactly in line and 3 units away, yet the look
    // to the left below finds nothing.
    off->SetInteractable(false);

    EXPECT_EQ(centre->FindSelectableOnRight(), right);
    // Up sits 0.5 to the side of the centre, so a candidate need not be exactly in line.
    EXPECT_EQ(centre->FindSelectableOnUp(), up);
    EXPECT_EQ(centre->FindSelectableOnLeft(), nullptr);
    EXPECT_EQ(right->FindSelectableOnRight(), farRight);

    Engine::Selectable::Navigation horizontal;
    // Horizontal mode drops the vertical search, so the object found above a moment ago is no
    // longer returned, while the right neighbour still is.
    horizontal.mode = Engine::Selectable::Navigation::Mode::Horizontal;
    centre->SetNavigation(horizontal);
    EXPECT_EQ(centre->FindSelectableOnUp(), nullptr);
    EXPECT_EQ(centre->FindSelectableOnRight(), right);

    Engine::Selectable::Navigation links;
    // Explicit mode returns the links as given. The far object wins over the nearer one, and a
    // direction without a link gives null even though a candidate stands there.
    links.mode = Engine::Selectable::Navigation::Mode::Explicit;
    links.selectOnRight = farRight;
    centre->SetNavigation(links);
    EXPECT_EQ(centre->FindSelectableOnRight(), farRight);
    EXPECT_EQ(centre->FindSelectableOnUp(), nullptr);

    // A press selects; a step moves the selection.
    InputDriver::BeginTouch(0, Screen({0, 0}));
    host.RunFrames(1);
    EXPECT_EQ(events->CurrentSelectedGameObject(), centre->GetSceneObject());
    // While the touch is held the state is Pressed, although the object is already selected.
    // Selected shows after the release.
    EXPECT_EQ(centre->CurrentSelectionState(), Engine::Selectable::SelectionState::Pressed);
    InputDriver::EndTouch(0);
    host.RunFrames(1);
    EXPECT_EQ(centre->CurrentSelectionState(), Engine::Selectable::SelectionState::Selected);
    // The move starts from the current selection and uses its explicit link, which is still set,
    // so it lands on FarRight and not on Right.
    EXPECT_TRUE(events->SendMove(Engine::MoveDirection::Right));
    EXPECT_EQ(events->CurrentSelectedGameObject(), farRight->GetSceneObject());
    EXPECT_EQ(off->CurrentSelectionState(), Engine::Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, AButtonClicksOnAReleaseOverItselfOnlyAndNotWhileItCannotBeUsed) {
    auto* button = Area("Accept", {0, 0, 0})->AddComponent<Engine::UIButton>();
    Area("Elsewhere", {4, 4, 0});
    int clicks = 0;
    // The handler captures the counter by reference, so the counter is declared first and outlives
    // the subscription.
    Engine::ScopedSubscription counted = button->onClick.Subscribe([&] { ++clicks; });
    struct Case {
        const char* what;
        glm::vec2 down, up;
        bool interactable;
        int clicks;
    };
    // The tap moves by half a unit, 50 pixels on each axis, and still clicks: what counts is that
    // both press and release fall on the button.
    const Case cases[] = {
        {"a tap on it", {0, 0}, {0.5f, 0.5f}, true, 1},
        {"a press on it released elsewhere", {0, 0}, {4, 4}, true, 0},
        {"a press elsewhere released on it", {4, 4}, {0, 0}, true, 0},
        {"a tap while it is not interactable", {0, 0}, {0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, so the expected number is that case's own clicks and not a running
        // total.
        clicks = 0;
        button->SetInteractable(c.interactable);
        InputDriver::BeginTouch(0, Screen(c.down));
        // A frame runs after each input step, so the press, the move and the release are seen one
        // after another and not merged.
        host.RunFrames(1);
        InputDriver::MoveTouch(0, Screen(c.up));
        host.RunFrames(1);
        InputDriver::EndTouch(0);
        host.RunFrames(1);
        EXPECT_EQ(clicks, c.clicks);
    }
}

}  // namespace
