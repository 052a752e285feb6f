// The get-or-no pair of the reward popups and the settings' animated toggle.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/UI/Buttons/AnimatedToggle.h"
#include "Scripts/UI/Buttons/BaseUiButton.h"
#include "Scripts/UI/Buttons/GetOrNoButtonView.h"
#include "UIFramework/Element/Image.h"
#include "UIFramework/Groups/FadeGroup.h"
#include "game/Scripts/UI/Buttons/ButtonsTestSupport.h"

namespace ButtonsTests {
namespace {

using Geartide::UI::Buttons::AnimatedToggle;
using Geartide::UI::Buttons::GetOrNoButtonView;
using State = GetOrNoButtonView::State;

nlohmann::json Ref(const std::string& path, const std::string& component = "") {
    nlohmann::json r{{"ref", path}};
    if (!component.empty()) r["component"] = component;
    return r;
}

// Shown at scale 1, hidden at 0, both over 0.2 s.
nlohmann::json Scale() {
    return {{"type", "ScaleAnimation"},
            {"fields", {{"_showParams", {{"_scale", 1}, {"_duration", 0.2}}}, {"_hideParams", {{"_scale", 0}, {"_duration", 0.2}}}}}};
}

// Each button has a scale animation of its own, so the two can be revealed at different times. The
// three states map to three different sprites, and a loaded sprite is named after the last part of
// its path: UI/Coin becomes Coin.
nlohmann::json Pair() {
    return {{"name", "GetOrNo"},
            {"components",
             {{{"type", "GetOrNoButtonView"},
               {"fields",
                {{"_confirmButton", Ref("Get", "BaseUiButton")},
                 {"_noButton", Ref("No", "BaseUiButton")},
                 {"_getButtonIcon", Ref("Get/Icon", "Image")},
                 {"_adIcon", Ref("Get/Ad", "Image")},
                 {"_confirmAnimation", Ref("Get", "ScaleAnimation")},
                 {"_noAnimation", Ref("No", "ScaleAnimation")},
                 {"_stateIcons", {{"Free", "UI/Coin"}, {"SoftCurrency", "UI/Panel"}, {"HardCurrency", "UI/Button"}}}}}}}},
            {"children",
             {{{"name", "Get"},
               {"components", {Scale(), {{"type", "BaseUiButton"}}}},
               {"children",
                {{{"name", "Icon"}, {"components", {{{"type", "Image"}}}}},
                 {{"name", "Ad"}, {"components", {{{"type", "Image"}}}}}}}},
              {{"name", "No"}, {"components", {Scale(), {{"type", "BaseUiButton"}}}}}}}};
}

class GetOrNoTest : public ButtonsTest {
protected:
    GetOrNoTest() {
        root = Engine::Template::FromJson(Pair()).Instantiate(nullptr, false);
        view = root->GetComponent<GetOrNoButtonView>();
    }
    // The result of Find is dereferenced without a check, so the path has to exist in the
    // template.
    Engine::SceneObject& Object(const std::string& path) const {
        return *root->GetTransform()->Find(path)->GetSceneObject();
    }
    // The colour holds bytes, so the alpha is divided by 255 to compare it with 0 and 1.
    float AdAlpha() const { return Object("Get/Ad").GetComponent<Brannock::UI::Image>()->Color().a / 255.0f; }
    // The object becomes active when its reveal begins and reaches scale 1 when it ends. Both are
    // required here, so this means fully revealed, and tests that care about the beginning look at
    // the active flag alone.
    bool NoShown() const { return Object("No").ActiveSelf() && Object("No").GetTransform()->LocalScale().x > 0.99f; }

    Engine::SceneObject* root = nullptr;
    GetOrNoButtonView* view = nullptr;
};

TEST_F(GetOrNoTest, InitHidesBothButtonsAndTheStateChoosesTheIconAndWhetherTheAdvertIconShows) {
    view->Init(Engine::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Object("Get").ActiveSelf());
    EXPECT_FALSE(Object("No").ActiveSelf());
    EXPECT_EQ(AdAlpha(), 0.0f);
    struct Case {
        State state;
        const char* sprite;
        float adAlpha;
    };
    // Free is the one state that shows the advert icon; the two currencies leave it at alpha 0.
    for (const Case c : {Case{State::Free, "Coin", 1}, Case{State::SoftCurrency, "Panel", 0}, Case{State::HardCurrency, "Button", 0}}) {
        SCOPED_TRACE(c.sprite);
        // Each round starts from a hidden view, so the icon and the advert alpha come from this
        // round's state and show.
        view->Hide();
        view->SetState(c.state);
        ASSERT_NE(Object("Get/Icon").GetComponent<Brannock::UI::Image>()->Sprite(), nullptr);
        EXPECT_EQ(Object("Get/Icon").GetComponent<Brannock::UI::Image>()->Sprite()->Name(), c.sprite);
        auto show = view->DoShow();
        // The get button needs 0.2 s to appear and the no button is held back for 1 s. The task
        // has completed after about 0.6 s, so it does not wait for the no button.
        Seconds(0.6f);
        EXPECT_TRUE(show.IsCompleted());
        EXPECT_TRUE(Object("Get").ActiveSelf());
        EXPECT_NEAR(AdAlpha(), c.adAlpha, 0.01f);
    }
}

TEST_F(GetOrNoTest, WithoutADelayTheNoButtonShowsRightAfterTheGetButton) {
    view->Init();
    view->SetState(State::SoftCurrency);
    auto show = view->DoShow();
    // Seconds adds one frame: 0.2 * 60 + 1 = 13 frames, just past the get button's 0.2 s show. The
    // no button is active by then but has barely started to grow, and the 16 frames that follow
    // cover its own 0.2 s.
    Seconds(0.2f);
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_TRUE(Object("No").ActiveSelf()) << "revealed as the get button's show ended";
    Seconds(0.25f);
    EXPECT_TRUE(NoShown());
}

TEST_F(GetOrNoTest, TheNoButtonWaitsItsDelayAndAHideMeanwhileKeepsItHidden) {
    view->Init(Engine::TimeSpan::FromSeconds(1));
    view->SetState(State::HardCurrency);
    view->DoShow().Forget();
    Seconds(0.8f);
    EXPECT_FALSE(Object("No").ActiveSelf()) << "the delay is still running";
    // About 1.5 s have now passed. That covers the get button's show of 0.2 s, the delay of 1 s
    // and the no button's show of 0.2 s, 1.4 s together.
    Seconds(0.7f);
    EXPECT_TRUE(NoShown());

    // Both ways of hiding must drop a reveal that is still pending. Init is called again in each
    // round to hide the buttons and set a delay of 0.5 s.
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "DoHide" : "Hide");
        view->Init(Engine::TimeSpan::FromSeconds(0.5));
        view->DoShow().Forget();
        // The hide comes at about 0.3 s, before the delay can have ended.
        Seconds(0.3f);
        if (animated)
            view->DoHide().Forget();
        else
            view->Hide();
        // Long enough for the delay and the reveal to have finished if the hide had left them
        // running.
        Seconds(1.5f);
        EXPECT_FALSE(NoShown());
    }
}

TEST_F(GetOrNoTest, TurningTheNoButtonOffHidesItAtOnceAndKeepsItOutOfTheReveal) {
    view->Init();
    view->SetState(State::SoftCurrency);
    view->DoShow().Forget();
    Seconds(0.5f);
    ASSERT_TRUE(NoShown());
    // Checked without a frame in between, so the button is switched off directly and not animated
    // away. The setting outlasts the next Hide and DoShow.
    view->SetNoGetButtonState(false);
    EXPECT_FALSE(Object("No").ActiveSelf());
    view->Hide();
    view->DoShow().Forget();
    Seconds(0.8f);
    EXPECT_FALSE(Object("No").ActiveSelf());
    EXPECT_NEAR(AdAlpha(), 0.0f, 0.01f) << "the advert icon is left out as well";
}

TEST_F(GetOrNoTest, TheButtonsRaiseConfirmAndDeny) {
    int confirms = 0, denies = 0;
    Engine::ScopedSubscription c = view->Confirm.Subscribe([&] { ++confirms; });
    Engine::ScopedSubscription d = view->Deny.Subscribe([&] { ++denies; });
    // The clicks are raised directly, without a camera or a tap. One confirm against two denies
    // makes swapped events show up in the counts.
    view->ConfirmButton()->OnClick();
    view->NoButton()->OnClick();
    view->NoButton()->OnClick();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(denies, 2);
}

// The knob's scale stands for the switch position, 1 for on and 0 for off. The activation
// dictionary ties the On part to the value true and the Off part to false, which PrepareForShowing
// uses to choose the active parts.
nlohmann::json Toggle() {
    return {{"name", "Toggle"},
            {"components",
             {{{"type", "BaseButton"}},
              {{"type", "FadeGroup"}, {"fields", {{"_graphicsObjects", {{"_dictionary", {{{"Key", 2}, {"Value", {Ref("On", "Image")}}}}}}}}}},
              {{"type", "AnimatedToggle"},
               {"fields",
                {{"_button", Ref("", "BaseButton")},
                 {"_animation", Ref("Knob", "ScaleAnimation")},
                 {"_fadeGroup", Ref("", "FadeGroup")},
                 {"_activationDictionary",
                  {{"_dictionary", {{{"Key", Ref("On")}, {"Value", true}}, {{"Key", Ref("Off")}, {"Value", false}}}}}}}}}}},
            {"children",
             {{{"name", "Knob"}, {"components", {Scale()}}},
              {{"name", "On"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Off"}}}}};
}

class ToggleTest : public ButtonsTest {
protected:
    ToggleTest() {
        // The switch sounds, without clips.
        auto& sounds = Brannock::SoundResources::Instance();
        // Both switch sounds are listed before AutoInit runs, so their ids are known when the
        // toggle asks for them. Their clips are null, so there is nothing to hear.
        for (int id : {static_cast<int>(Brannock::UI_Menu_Switch_On), static_cast<int>(Brannock::UI_Menu_Switch_Off)})
            sounds.SoundsList.push_back({{"UI"}, nullptr, id});
        Brannock::SoundResources::AutoInit();
        root = Engine::Template::FromJson(Toggle()).Instantiate(nullptr, false);
        toggle = root->GetComponent<AnimatedToggle>();
        changed = toggle->ValueChanged.Subscribe([this](bool v) { values.push_back(v); });
    }
    float Knob() const { return root->GetTransform()->Find("Knob")->LocalScale().x; }
    bool Active(const std::string& name) const { return root->GetTransform()->Find(name)->GetSceneObject()->ActiveSelf(); }

    Engine::SceneObject* root = nullptr;
    AnimatedToggle* toggle = nullptr;
    // Keeps each raised value in order, so a test can check how many events came as well as what
    // they carried.
    std::vector<bool> values;
    Engine::ScopedSubscription changed;
};

TEST_F(ToggleTest, StartsOffAndAClickFlipsItWithItsAnimationAndOneEvent) {
    EXPECT_FALSE(toggle->Value());
    EXPECT_EQ(Knob(), 0.0f);
    root->GetComponent<Brannock::UI::BaseButton>()->OnClick();
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(values, std::vector<bool>{true});
    // The value and the event change within the click itself, while the knob has hardly moved
    // because no frame has run. The animation takes 0.2 s, so it is over after the 0.25 s below.
    EXPECT_LT(Knob(), 0.5f) << "animated, not at once";
    Seconds(0.25f);
    EXPECT_EQ(Knob(), 1.0f);
    root->GetComponent<Brannock::UI::BaseButton>()->OnClick();
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, WritingTheSameValueOrForcingOneRaisesNothing) {
    toggle->SetValue(false);
    EXPECT_TRUE(values.empty());
    // Forcing sets the value and the knob in one step and stays silent. The SetValue after it then
    // finds the value already true and has nothing to raise.
    toggle->ForceSetValue(true);
    EXPECT_EQ(Knob(), 1.0f) << "at once";
    toggle->SetValue(true);
    // This variant also changes the value at once and raises no event, but lets the knob animate
    // to its place, so time has to pass before the knob is read.
    toggle->DoForceSetValue(false);
    EXPECT_FALSE(toggle->Value());
    Seconds(0.25f);
    EXPECT_EQ(Knob(), 0.0f);
    EXPECT_TRUE(values.empty());
}

TEST_F(ToggleTest, PreparedForShowingOnlyTheCurrentValuesPartsAreActiveAndTheGroupIsClear) {
    toggle->ForceSetValue(true);
    toggle->PrepareForShowing(true);
    EXPECT_TRUE(Active("On"));
    EXPECT_FALSE(Active("Off"));
    // The active part starts at alpha 0, so it is ready to be faded in by the group and does not
    // flash up first.
    EXPECT_EQ(root->GetTransform()->Find("On")->GetSceneObject()->GetComponent<Brannock::UI::Image>()->Color().a, 0);
    // Passing false ends the preparation and makes both parts active again, whatever the current
    // value is.
    toggle->PrepareForShowing(false);
    EXPECT_TRUE(Active("On"));
    EXPECT_TRUE(Active("Off"));
}

}  // namespace
}  // namespace ButtonsTests
