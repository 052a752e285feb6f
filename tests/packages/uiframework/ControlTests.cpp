/*
 * Drives toggles, sliders, a progress bar and tabs and checks both their state and the events they
 * raise. The toggle and slider fixtures place a control at the world origin under one camera, and
 * the tests turn world points into screen points and replay them as taps, drags and holds. Each
 * fixture records change events in a vector, so a test can tell a silent update from a reported
 * one. The tab fixture replaces the opening animation with one that a test finishes by hand, which
 * lets it stop in the middle of a switch.
 */
#include "GraphicsFixture.h"

#include "UIFramework/Control/Container/Tabs/Tab.h"
#include "UIFramework/Control/Container/Tabs/TabContent.h"
#include "UIFramework/Control/Container/Tabs/TabView.h"
#include "UIFramework/Control/ProgressBar.h"
#include "UIFramework/Control/Slider/Handle.h"
#include "UIFramework/Control/Slider/Slider.h"
#include "UIFramework/Control/Toggle/Toggle.h"
#include "UIFramework/Control/Toggle/ToggleIndicator.h"

namespace UiTests {
namespace {

// A 4 × 1 switch at the origin with a knob 1 wide: borders at ±1.5.
class ToggleTest : public GraphicsFixture {
protected:
    ToggleTest() {
        MakeCamera("UI Camera", UiLayer, 1);
        toggle = MakeControl<UI::Toggle>("Toggle", {0, 0, 0}, {4, 1});
        auto* knob = MakeNode("Knob", toggle->GetSceneObject(), {1, 1});
        knob->SetLayer(UiLayer);
        indicator = knob->AddComponent<UI::ToggleIndicator>();
        indicator->SetSizeX(1);
        image = knob->AddComponent<UI::Image>();
        atlas = MakeAtlas();
        // The first sprite is shown when the toggle is on, the second when it is off.
        indicator->SetStateSprites(atlas->GetSprite("Wide"), atlas->GetSprite("Framed"));
        toggle->SetIndicator(indicator);
        // Puts the knob where the off state has it, at -1.5. The drag tests start their touches
        // from there.
        indicator->MoveTo(toggle->LeftBorder());
        toggle->Changed.Subscribe([this](bool v) { changes.push_back(v); });
    }
    float KnobX() const { return indicator->GetTransform()->LocalPosition().x; }
    // Through world points; the last point is held for a second frame, then the finger lifts.
    void DragAndLift(std::vector<glm::vec2> path) {
        path.push_back(path.back());
        std::vector<glm::vec2> screen;
        // Converts at the moment of the drag, so the path matches where the camera is then.
        for (const auto& p : path) screen.push_back(ScreenOf(p));
        TestSupport::Drag(host, screen);
        TestSupport::Lift(host);
    }

    UI::Toggle* toggle = nullptr;
    UI::ToggleIndicator* indicator = nullptr;
    UI::Image* image = nullptr;
    std::shared_ptr<Engine::SpriteAtlas> atlas;
    std::vector<bool> changes;
};

TEST_F(ToggleTest, BordersAreHalfTheWidthLessHalfTheKnob) {
    // Half the width less half the knob: 100 / 2 - 40 / 2 = 30 on either side of the centre.
    toggle->SetSizeDelta({100, 10});
    indicator->SetSizeX(40);
    EXPECT_FLOAT_EQ(toggle->LeftBorder(), -30);
    EXPECT_FLOAT_EQ(toggle->RightBorder(), 30);
}

TEST_F(ToggleTest, ATapFlipsItAndShowsTheStateSprite) {
    Tap(ScreenOf({0, 0}));
    EXPECT_TRUE(toggle->Value());
    EXPECT_FLOAT_EQ(KnobX(), 1.5f);
    EXPECT_EQ(image->Sprite(), atlas->GetSprite("Wide"));
    EXPECT_EQ(changes, std::vector<bool>{true});
    Tap(ScreenOf({0, 0}));
    EXPECT_FALSE(toggle->Value());
    EXPECT_EQ(image->Sprite(), atlas->GetSprite("Framed"));
}

TEST_F(ToggleTest, ADragRightPastTheMiddleSwitchesOnAShortOneSnapsBack) {
    // One unit to the right, but ending at -0.5, still left of the middle. The knob returns to its
    // border and nothing is reported.
    DragAndLift({{-1.5f, 0}, {-0.5f, 0}});
    EXPECT_FALSE(toggle->Value());
    EXPECT_FLOAT_EQ(KnobX(), -1.5f);
    EXPECT_TRUE(changes.empty());

    // The same start, now ending at 1.0, past the middle at 0, so the toggle switches on and
    // reports it once.
    DragAndLift({{-1.5f, 0}, {-0.5f, 0}, {1.0f, 0}});
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(ToggleTest, WhenOnADragRightChangesNothingAndAnyDragLeftFlips) {
    toggle->SetValue(true);
    // Drops anything recorded while setting up, so that only the drags below count.
    changes.clear();
    DragAndLift({{0, 0}, {1.0f, 0}});
    EXPECT_TRUE(toggle->Value());
    EXPECT_FLOAT_EQ(KnobX(), 1.5f);
    EXPECT_TRUE(changes.empty());

    // Only 0.2 units to the left and still far right of the middle. Unlike switching on, switching
    // off has no distance to pass here.
    DragAndLift({{1.5f, 0}, {1.3f, 0}});
    EXPECT_FALSE(toggle->Value());
    EXPECT_EQ(changes, std::vector<bool>{false});
    // The drag flag belonged to the last touch: a plain tap flips again.
    Tap(ScreenOf({0, 0}));
    EXPECT_TRUE(toggle->Value());
}

// A slider with a 4-unit track at the origin and a handle.
class SliderTest : public GraphicsFixture {
protected:
    SliderTest() {
        MakeCamera("UI Camera", UiLayer, 1);
        slider = MakeControl<UI::Slider>("Slider", {0, 0, 0}, {4, 1});
        // The handle is a child of the slider, so its local x is measured from the track's centre,
        // from -2 to 2.
        handle = MakeControl<UI::Handle>("Handle", {0, 0, 0}, {0.5f, 1}, slider->GetTransform());
        slider->SetHandle(handle);
        slider->Changed.Subscribe([this](float v) { values.push_back(v); });
    }
    // Down at the track's centre, then held at the point.
    void HoldAt(const glm::vec2& world, int frames = 1) {
        // One more point than the frames asked for, since the first is the press. Three frames at
        // x = 1 give the centre followed by three points at 1.
        std::vector<glm::vec2> path(static_cast<size_t>(frames) + 1, ScreenOf(world));
        path.front() = ScreenOf({0, 0});
        TestSupport::Drag(host, path);
    }

    UI::Slider* slider = nullptr;
    UI::Handle* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, AHoldMapsThePointAlongTheTrackAndPlacesTheHandle) {
    struct Case {
        glm::vec2 at;
        float value;
    };
    // The value is (x + 2) / 4 on this track, clamped to 0 to 1: x = 1 gives 0.75, and x = 3 gives
    // 1.25, cut to 1. The 0.2 in y has no effect. The point at -1.99 shows that values near the
    // end are not rounded to 0.
    for (const Case& c : {Case{{1, 0.2f}, 0.75f}, Case{{3, 0}, 1}, Case{{-1, 0}, 0.25f}, Case{{-1.99f, 0}, 0.0025f}}) {
        HoldAt(c.at);
        TestSupport::Lift(host);
        EXPECT_NEAR(slider->Value(), c.value, 1e-4) << c.at.x;
        // The inverse of the mapping: 0.75 puts the handle at -2 + 3 = 1.
        EXPECT_NEAR(handle->GetTransform()->LocalPosition().x, -2 + 4 * c.value, 1e-4);
    }
}

TEST_F(SliderTest, EveryHoldFrameRaisesChangedEvenWhenTheValueStays) {
    HoldAt({1, 0}, 3);
    EXPECT_GE(values.size(), 3u);
    // No entry is 0.5, so the press at the centre raised no value of its own.
    for (float v : values) EXPECT_NEAR(v, 0.75f, 1e-4);
}

TEST_F(SliderTest, ARotatedSliderReadsAlongItsOwnAxis) {
    slider->GetTransform()->SetEulerAngles({0, 0, 90});
    // Turned by 90 degrees, the track runs along world y, so (0, 1) lies one unit along it: (1 +
    // 2) / 4 = 0.75.
    HoldAt({0, 1});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
    TestSupport::Lift(host);
    // The 1.5 in x is now across the track, so the value stays the same even with the finger off
    // the slider's half-width of 0.5.
    HoldAt({1.5f, 1});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
}

TEST_F(SliderTest, TheGrabOffsetOfTheHandleIsSubtractedAndClearedOnRelease) {
    // With a width of 0.5 the handle now covers x from -0.15 to 0.35, so the press at 0.2 lands on
    // it.
    handle->GetTransform()->SetPosition({0.1f, 0, -1});
    // Down on the handle 0.1 right of its centre, then held at 1.1: as a hold at 1 without grab.
    TestSupport::Drag(host, {ScreenOf({0.2f, 0}), ScreenOf({1.1f, 0}), ScreenOf({1.1f, 0})});
    EXPECT_NEAR(handle->TouchOffset().x, 0.1f, 1e-4);
    // (1.1 - 0.1 + 2) / 4 = 0.75. Without the subtraction the value would be 0.775.
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4);
    TestSupport::Lift(host);
    EXPECT_EQ(handle->TouchOffset(), glm::vec2(0, 0));
}

TEST_F(SliderTest, AnchorsSnapToTheNearestStepAndAnExactHalfGoesDown) {
    slider->SetAnchorsCount(4);
    // Four anchors mean steps of 0.25. 0.4 is nearer to 0.5 than to 0.25, while 0.375 lies exactly
    // between 0.25 and 0.5 and takes the lower. Values outside the range end at 0 or 1.
    for (auto [in, out] : {std::pair{0.3f, 0.25f}, {0.4f, 0.5f}, {0.375f, 0.25f}, {1.2f, 1.0f}, {-0.5f, 0.0f}}) {
        slider->SetValue(in);
        EXPECT_FLOAT_EQ(slider->Value(), out) << in;
    }
    // The anchor search does not clamp: 1.2 goes to 1.25, beyond the range. Keeping the value
    // within 0 to 1 is left to SetValue.
    EXPECT_FLOAT_EQ(slider->GetNearestAnchor(1.2f), 1.25f);
    // A count of 0 turns snapping off, and 0.3 is stored as it is.
    slider->SetAnchorsCount(0);
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
}

TEST_F(SliderTest, AZeroLengthTrackGivesZero) {
    // Mapping a point divides by the track's length, so a length of zero needs its own answer,
    // which is 0 and not NaN or infinity.
    slider->SetSizeDelta({0, 1});
    HoldAt({1, 0});
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(SliderTest, TheHandleSizeKeepsItsMinimum) {
    auto* knob = MakeNode("Knob", nullptr, {10, 30});
    knob->AddComponent<UI::Image>();
    auto* h = knob->AddComponent<UI::Handle>();
    h->SetMinDimensions(20);
    // The requested 5 is raised to the minimum of 20 in x, and y keeps its 30.
    h->UpdateSize(5, UI::BaseSlider::Direction::Horizontal);
    EXPECT_EQ(h->SizeDelta(), glm::vec2(20, 30));
    h->UpdateSize(50, UI::BaseSlider::Direction::Vertical);
    // The x is 10 again, not the 20 set just before: the axis that is not driven goes back to the
    // size the knob started with. The minimum is not applied to that axis either.
    EXPECT_EQ(h->SizeDelta(), glm::vec2(10, 50));
}

TEST_F(SliderTest, AProgressBarFillsClampedButReportsTheValueWritten) {
    auto atlas = MakeAtlas();
    auto* fill = MakeImage("Fill");
    fill->SetSprite(atlas->GetSprite("Wide"));
    fill->SetImageType(UI::Image::Type::Filled);
    auto* bar = MakeNode("Bar")->AddComponent<UI::ProgressBar>();
    bar->SetProgressSprite(fill);
    std::vector<float> seen;
    bar->Changed.Subscribe([&](float v) { seen.push_back(v); });
    bar->SetValue(1.5f);
    bar->SetValue(1.5f);
    // The stored value is cut to 1, but listeners get the 1.5 that was written. Writing the same
    // value again is still reported.
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 1.5f}));
}

// Pages whose close animation waits to be finished by hand.
class SlowContent : public UI::TabContent {
    ENGINE_COMPONENT(SlowContent)
public:
    SlowContent() = default;
    SlowContent(const SlowContent&) = default;
    // The page is made active at once, but the callback is only stored. The tab view therefore
    // stays in transition until Finish runs it.
    void PlayAnimationOpen(UI::Tab*, std::function<void()> onComplete) override {
        GetSceneObject()->SetActive(true);
        pending = std::move(onComplete);
    }
    // Empties pending before the callback runs, because the callback may start the next switch and
    // store a new one. Calling this with nothing pending throws std::bad_function_call.
    void Finish() { std::exchange(pending, nullptr)(); }
    std::function<void()> pending;
};

class TabTest : public GraphicsFixture {
protected:
    TabTest() {
        auto* root = MakeNode("View");
        for (const char* name : {"A", "B", "C", "D"}) {
            auto* tab = MakeNode(name, root)->AddComponent<UI::Tab>();
            auto* page = MakeNode(std::string(name) + "Page", root)->AddComponent<SlowContent>();
            tab->SetContent(page);
            tabs.push_back(tab);
            pages.push_back(page);
            root->SetActive(false);
        }
        // The root is inactive at this point, so the view has its full list of tabs before it is
        // activated.
        view = root->AddComponent<UI::TabView>();
        for (auto* t : tabs) view->Tabs.emplace_back(t);
        root->SetActive(true);
        // Shown before the subscriptions are made, so the tests start with tab A open and an empty
        // event list.
        view->Show(0);
        view->CloseStarted.Subscribe([this](UI::Tab* t) { Note("CloseStarted", t); });
        view->CloseCompleted.Subscribe([this](UI::Tab* t) { Note("CloseCompleted", t); });
        view->OpenStarted.Subscribe([this](UI::Tab* t) { Note("OpenStarted", t); });
        view->OpenCompleted.Subscribe([this](UI::Tab* t) { Note("OpenCompleted", t); });
    }
    void Note(const std::string& what, UI::Tab* t) { events.push_back(what + " " + t->Name()); }
    void FinishOpening(int index) { pages[static_cast<size_t>(index)]->Finish(); }

    UI::TabView* view = nullptr;
    std::vector<UI::Tab*> tabs;
    std::vector<SlowContent*> pages;
    std::vector<std::string> events;
};

TEST_F(TabTest, RequestsDuringASwitchWaitAndTheLatestWins) {
    tabs[1]->OnClick();
    // The switch from A to B is still opening, so this request for C has to wait, and the one for
    // D then takes its place.
    tabs[2]->OnClick();
    tabs[3]->OnClick();
    EXPECT_TRUE(view->IsTransition());
    FinishOpening(1);
    // Works only if completing B has already started the opening of D, since otherwise page D
    // would have no callback to run.
    FinishOpening(3);
    EXPECT_EQ(view->OpenedTab(), tabs[3]);
    EXPECT_FALSE(view->IsTransition());
    // C never appears, because its request was replaced. B is opened completely before it is
    // closed again, so a running switch is not cut short.
    EXPECT_EQ(events, (std::vector<std::string>{"CloseStarted A", "CloseCompleted A", "OpenStarted B",
                                                "OpenCompleted B", "CloseStarted B", "CloseCompleted B",
                                                "OpenStarted D", "OpenCompleted D"}));
    EXPECT_FALSE(pages[1]->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(pages[3]->IsOpened);
}

TEST_F(TabTest, OpeningTheShownTabAndShowRaiseNoEvent) {
    // Tab A is already open, so Open has nothing to do. Show does change the tab, but without
    // raising events or waiting for Finish.
    view->Open(0);
    view->Show(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(view->OpenedTab(), tabs[2]);
    EXPECT_FALSE(pages[0]->IsOpened);
    EXPECT_TRUE(pages[2]->IsOpened);
}

TEST_F(TabTest, SetActiveBringsBackOnlyTheShownPage) {
    view->SetActive(false);
    EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
    view->SetActive(true);
    // Reactivating the view must not wake the pages of the other tabs, so only page 0 is active.
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i]->GetSceneObject()->ActiveSelf(), i == 0) << i;
}

}  // namespace
}  // namespace UiTests
