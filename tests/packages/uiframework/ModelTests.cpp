/*
 * Tests the data that an input step carries and the lookups around it: filling an input point from
 * touches and GUI events, the pooling of control sets, and finding controls under an object or a
 * screen point. The last test joins these parts, building a whole screen from a JSON template and
 * tapping it. The first two tests do without the UI fixture; the others need its controls, cameras
 * or taps.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Template.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Core/HashSetPool.h"
#include "UIFramework/Element/TouchableElement.h"
#include "UIFramework/Extensions/ControlExtensions.h"
#include "UIFramework/Models/RawInputData.h"
#include "UIFramework/UIFrameworkTypes.h"
#include "UiFixture.h"
#include "support/TypeRegistration.h"

namespace UiTests {
namespace {

using UI::TouchState;

TEST(InputPointTest, TouchPhasesAndGuiEventsFillTheRecord) {
    Engine::TestHost host;
    Engine::Screen::SetResolution(1080, 1920);
    struct Case {
        Engine::TouchPhase phase;
        TouchState state;
    };
    // Canceled maps to Up just like Ended, so an interrupted touch ends as a lifted finger does.
    const Case cases[] = {
        {Engine::TouchPhase::Began, TouchState::Down},         {Engine::TouchPhase::Moved, TouchState::Pressed},
        {Engine::TouchPhase::Stationary, TouchState::Pressed}, {Engine::TouchPhase::Ended, TouchState::Up},
        {Engine::TouchPhase::Canceled, TouchState::Up},
    };
    UI::InputPoint point;
    point.SetFrame(7);
    point.WorldPosition = {1, 2, 3};
    for (const auto& c : cases) {
        point.SetInput(Engine::Touch{4, {100, 200}, {0, 0}, c.phase});
        EXPECT_EQ(point.TouchState(), TouchState::None | c.state);
        EXPECT_TRUE(point.HasPointState(c.state));
        EXPECT_TRUE(point.HasPointState(TouchState::None));
        // Only one of the two flags is set, and HasPointState wants all that are asked for.
        EXPECT_FALSE(point.HasPointState(TouchState::Down | TouchState::Up));
        EXPECT_EQ(point.FingerId(), 4);
    }
    // Filling never touches the frame or the world position.
    EXPECT_EQ(point.Frame(), 7);
    EXPECT_EQ(point.WorldPosition, glm::vec3(1, 2, 3));
    // A phase outside the enum must throw and name the parameter; ADD_FAILURE covers the case
    // where nothing is thrown.
    try {
        point.SetInput(Engine::Touch{0, {0, 0}, {0, 0}, static_cast<Engine::TouchPhase>(9)});
        ADD_FAILURE();
    } catch (const UI::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "touch");
    }

    Engine::GuiEvent up;
    up.type = Engine::GuiEventType::MouseUp;
    up.mousePosition = {30, 20};  // from the top
    point.SetInput(up, 0);
    EXPECT_EQ(point.TouchState(), TouchState::None | TouchState::Up | TouchState::Pressed);
    // GUI events measure y from the top and input points from the bottom: 1920 - 20 = 1900.
    EXPECT_EQ(point.Position(), glm::vec2(30, 1900));
    up.button = 1;
    // Button 1 is not the button asked for, so the state drops to None: a new fill replaces the
    // earlier flags and does not add to them.
    point.SetInput(up, 0);
    EXPECT_EQ(point.TouchState(), TouchState::None);
    Engine::GuiEvent key;
    key.type = Engine::GuiEventType::KeyDown;
    point.SetInput(key, 0);
    EXPECT_EQ(point.TouchState(), TouchState::None);
}

TEST(RawInputDataTest, OnlyAFreshSetGoesBackToThePool) {
    UI::ControlSet* frameSet = UI::HashSetPool<UI::IControl*>::Get();
    {
        // A record over a borrowed set leaves it with its owner. If the destructor released it,
        // the next Get could hand out frameSet while the test still uses it.
        UI::RawInputData borrowed(*frameSet, UI::InputPoint());
        EXPECT_EQ(&borrowed.Controls(), frameSet);
    }
    // Still ours: the pool hands out another set.
    UI::ControlSet* next = UI::HashSetPool<UI::IControl*>::Get();
    EXPECT_NE(next, frameSet);
    UI::HashSetPool<UI::IControl*>::Release(next);

    const UI::ControlSet* fresh = nullptr;
    {
        // Here the record owns its set. The first Dispose returns it, and neither the second one
        // nor the destructor may return it again.
        UI::RawInputData raw = UI::RawInputData::WithFreshSet(UI::InputPoint());
        fresh = &raw.Controls();
        EXPECT_TRUE(raw.Controls().Empty());
        raw.Dispose();
        raw.Dispose();  // once only
        EXPECT_TRUE(raw.Controls().Empty());
    }
    EXPECT_EQ(UI::HashSetPool<UI::IControl*>::Get(), fresh);
    UI::HashSetPool<UI::IControl*>::Release(frameSet);
}

class ControlLookupTest : public UiFixture {};

TEST_F(ControlLookupTest, ControlsOfAnObjectAndItsDescendants) {
    auto* root = MakeControl<Holdable>("Root", {0, 0, 0});
    auto* shown = MakeControl<Clickable>("Shown", {0, 0, 0}, {1, 1}, root->GetTransform());
    auto* hidden = MakeControl<Clickable>("Hidden", {0, 0, 0}, {1, 1}, root->GetTransform());
    hidden->GetSceneObject()->SetActive(false);
    // The object's own control comes first, then those of its children in order. Inactive objects
    // are left out unless the last argument is true.
    EXPECT_EQ(UI::ControlExtensions::GetControls(root), (std::vector<UI::IControl*>{root, shown}));
    std::vector<UI::IControl*> all;
    UI::ControlExtensions::GetControls(root, all, true);
    EXPECT_EQ(all, (std::vector<UI::IControl*>{root, shown, hidden}));
    EXPECT_EQ(UI::ControlExtensions::GetComponent<Engine::BoxCollider2D>(shown),
              shown->GetSceneObject()->GetComponent<Engine::BoxCollider2D>());
    EXPECT_EQ(UI::ControlExtensions::GetPosition(shown), glm::vec3(0, 0, 0));
    EXPECT_TRUE(UI::ControlExtensions::IsEnabled(shown));
}

TEST_F(ControlLookupTest, Raycast2DAnswersTheFirstCamerasColliderComponent) {
    MakeCamera("Top", 9, 2);
    MakeCamera("Bottom", UiLayer, 0);
    MakeControl<Clickable>("Low", {0, 0, 0});
    // Top is asked first but finds nothing on layer 9 yet, so the search goes on to Bottom and
    // reaches Low.
    EXPECT_EQ(UI::CameraManager::Raycast2D<Clickable>(ScreenOf({0, 0}))->Name(), "Low");
    // A collider found by the first camera ends the search even though it has no Clickable; Low is
    // not tried any more.
    auto* plain = Engine::SceneObject::Create("Plain");
    plain->SetLayer(9);
    plain->AddComponent<Engine::BoxCollider2D>();
    // The top camera finds a collider first; it has no such component.
    EXPECT_EQ(UI::CameraManager::Raycast2D<Clickable>(ScreenOf({0, 0})), nullptr);
    EXPECT_EQ(UI::CameraManager::Raycast2D<Clickable>(ScreenOf({4, 4})), nullptr);
}

class TemplateScreenTest : public UiFixture {};

TEST_F(TemplateScreenTest, AScreenBuiltFromATemplateTakesTaps) {
    TestSupport::RegisterTypes(&UI::RegisterTypes);
    // Layer 5 is bit 5 of a mask, 1 << 5 = 32, so both the camera's culling mask and its raycast
    // target include the button.
    const Engine::Template screen(nlohmann::json::parse(R"({
      "name": "Screen", "layer": 5,
      "children": [
        { "name": "UICamera", "layer": 5, "position": [0, 0, -10],
          "components": [
            { "type": "Camera", "fields": { "cullingMask": 32 } },
            { "type": "FitCamera", "fields": { "designResolution": [1080, 1920], "pixelsPerMetre": 100 } },
            { "type": "UICamera", "fields": { "_raycastTargets": [ { "RaycastType": 1, "LayerMask": 32 } ] } } ] },
        { "name": "Play", "layer": 5, "position": [1, -2, 0],
          "components": [
            { "type": "RectTransform", "fields": { "sizeDelta": [2, 1], "pivot": [0.5, 0.5] } },
            { "type": "BoxCollider2D" },
            { "type": "TouchableElement" },
            { "type": "BaseButton" } ] }
      ] })"),
                                  "Screen");
    Engine::SceneObject* root = screen.Instantiate();
    auto* button = root->GetTransform()->Find("Play")->GetSceneObject()->GetComponent<UI::BaseButton>();
    ASSERT_NE(button, nullptr);
    // The template gives the collider no size; the 2 by 1 comes from the rect.
    EXPECT_EQ(button->GetSceneObject()->GetComponent<Engine::BoxCollider2D>()->Size(), glm::vec2(2, 1));
    int clicks = 0;
    Engine::ScopedSubscription s = button->Click.Subscribe([&] { ++clicks; });
    // Play sits at x 1 with width 2 and a centred pivot, so it spans 0 to 2: 1.9 hits, 2.1 misses
    // and leaves the count at 1.
    Tap(ScreenOf({1.9f, -2}));
    EXPECT_EQ(clicks, 1);
    Tap(ScreenOf({2.1f, -2}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(host.LogOfType(Engine::LogType::Error).empty());
}

}  // namespace
}  // namespace UiTests
