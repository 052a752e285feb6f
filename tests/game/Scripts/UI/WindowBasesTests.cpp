/*
 * Checks what pages, popups and message boxes do when they open and close: the order of their
 * events, the length of their animations, the back key and back buttons, and the popup sounds.
 * Window templates are written to a folder once per process, and each test loads the window
 * holders from it into a newly booted host. The tests open windows through the static managers,
 * step the host by 1/64 s until a task of the window's context completes, and read the result from
 * class-wide events or from the scene. Registration, boot and holders must come in that order
 * before a window can be opened.
 */
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Input/InputDriver.h"
#include "Scripts/Generated/Sounds.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Sounds/SoundService.h"
#include "Scripts/UI/Elements/Fade.h"
#include "Scripts/UI/UIFlow/BackManager.h"
#include "Scripts/UI/UIFlow/LayerHelper.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Recycler/Recycler.h"
#include "support/WindowsTestSupport.h"

namespace WindowBasesTests {

using namespace Geartide;
using WindowsTests::Holder;
using WindowsTests::Stretched;
using nlohmann::json;

// Shows from scale 0 to 1 over 0.25 s.
class AnimatedPage final : public Page {
    ENGINE_COMPONENT(AnimatedPage)
};
// The in-game page's kind: the back key never closes it.
class GamePage final : public Page, public IMainPage {
    ENGINE_COMPONENT(GamePage)
};
// A back button, a back collider and an animation set; the default sounds.
class BackPopup final : public Popup {
    ENGINE_COMPONENT(BackPopup)
};
// Only a back collider; silent on open; refuses every close request of its own.
class StubbornPopup final : public Popup {
    ENGINE_COMPONENT(StubbornPopup)

protected:
    // Answers at once with a task that is already completed. The refusal covers requests made by
    // the popup itself; the tests below close it by the back key and by CloseLast all the same.
    Engine::Task<bool> OnCloseRequested() override { return Engine::Task<bool>::FromResult(false); }
};
class BoxMessage final : public MessageBox {
    ENGINE_COMPONENT(BoxMessage)
};

// The name is what the tests and the "ref" entries use to find the button under its window.
json Button(const std::string& name) { return {{"name", name}, {"components", {Stretched(), {{"type", "BaseButton"}}}}}; }

// Each direction takes 0.25 s, which is 16 frames of 1/64 s.
json ScaleFrom0(const std::string& name = "ScaleAnimation") {
    return {{"type", name},
            {"fields",
             {{"_showParams", {{"_duration", 0.25f}, {"_scale", 1}}}, {"_hideParams", {{"_duration", 0.25f}, {"_scale", 0}}}}}};
}

// Writes one template per window and then the holders that list them. The whole set is created in
// the constructor, so an instance is ready for loading as soon as it exists.
class Content : public WindowsTests::WindowsFolder {
public:
    Content() : WindowsFolder("window-bases") {
        // The page's root is laid out by its holder, so the animation scales its content.
        Write("AnimatedPage", {{"name", "AnimatedPage"},
                               {"components",
                                {Stretched(),
                                 {{"type", "AnimatedPage"}, {"fields", {{"_animation", {{"ref", "Content"}, {"component", "ScaleAnimation"}}}}}}}},
                               {"children", {{{"name", "Content"}, {"components", {ScaleFrom0()}}}}}});
        Write("GamePage", {{"name", "GamePage"}, {"components", {Stretched(), {{"type", "GamePage"}}}}});
        // Has both a back button and a back collider, which is what makes a click on its backdrop
        // close it. It sets no sound fields and so keeps the defaults that the sound test listens
        // for.
        Write("BackPopup",
              {{"name", "BackPopup"},
               {"components",
                {Stretched(),
                 {{"type", "AnimationsSet"}, {"fields", {{"_animations", {{{"ref", "Content"}, {"component", "ScaleAnimation"}}}}}}},
                 {{"type", "BackPopup"},
                  {"fields",
                   {{"_backButton", {{"ref", "Back"}, {"component", "BaseButton"}}},
                    {"_backCollider", {{"ref", "Backdrop"}, {"component", "BaseButton"}}},
                    {"_animation", {{"ref", ""}, {"component", "AnimationsSet"}}}}}}}},
               {"children", {Button("Back"), Button("Backdrop"), {{"name", "Content"}, {"components", {ScaleFrom0()}}}}}});
        // Leaves out _backButton on purpose for the backdrop test, and its _openSound of 0 makes
        // it open silently.
        Write("StubbornPopup", {{"name", "StubbornPopup"},
                                {"components",
                                 {Stretched(),
                                  {{"type", "StubbornPopup"},
                                   {"fields", {{"_backCollider", {{"ref", "Backdrop"}, {"component", "BaseButton"}}}, {"_openSound", 0}}}}}},
                                {"children", {Button("Backdrop")}}});
        Write("BoxMessage", {{"name", "BoxMessage"},
                             {"components", {Stretched(), {{"type", "BoxMessage"}, {"fields", {{"_container", {{"ref", "Box"}}}}}}}},
                             {"children", {{{"name", "Box"}}}}});
        // The three lists are the pages, the popups and the message boxes, in this order; a new
        // window has to be added to the one of its kind.
        WriteHolders(json::array({Window("AnimatedPage"), Window("GamePage")}), json::array({Window("BackPopup"), Window("StubbornPopup")}), json::array({Window("BoxMessage")}));
    }
};

// Created at the first call and kept until the process ends, so the files are written once and
// shared by the tests.
const Content& TheContent() {
    static const Content content;
    return content;
}

// Guarded by a static, so that the views are registered once per process although each SetUp calls
// this.
void RegisterTypes() {
    static const bool once = [] {
        WindowsTests::RegisterTestTypes();
        UIFLOW_REGISTER_VIEW(WindowBasesTests::AnimatedPage);
        UIFLOW_REGISTER_VIEW(WindowBasesTests::GamePage);
        UIFLOW_REGISTER_VIEW(WindowBasesTests::BackPopup);
        UIFLOW_REGISTER_VIEW(WindowBasesTests::StubbornPopup);
        UIFLOW_REGISTER_VIEW(WindowBasesTests::BoxMessage);
        return true;
    }();
    (void)once;
}

// Frames of exactly 1/64 s.
constexpr float Step = 1.0f / 64;

// Starts each test with a booted host and the window holders in place, but with no window open.
class WindowBasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTypes();
        // Installed before the scene boots, so it is there when the holders and the first windows
        // are created.
        Brannock::UI::Recycler::Install(host);
        host.BootEmpty();
        auto holders = Engine::Template::Load(TheContent().PathOf("WindowsHolders.json"));
        // A fatal assertion, because the next line would otherwise dereference a null template.
        ASSERT_NE(holders, nullptr);
        holders->Instantiate(nullptr, false);
    }

    // Tests the task before each frame, so 0 means already complete, and -1 means not complete
    // within the limit.
    int FramesUntil(const Engine::Task<void>& task, int maxFrames = 200) {
        for (int frames = 0; frames <= maxFrames; ++frames) {
            if (task.IsCompleted()) return frames;
            host.RunFrames(1, Step);
        }
        return -1;
    }
    // 64 frames are one second, longer than any animation used here: 0.25 s for the scales, 0.3 s
    // for a message box and 0.5 s for the fade.
    void Settle() { host.RunFrames(64, Step); }

    Engine::TestHost host;
};

// Every class-wide event of one window kind, as "Event" or "Event:interactable" for pages.
template <class TWindow>
struct EventLog {
    // Subscribes to the events of the class, not of one window, so a log made before opening sees
    // every window of that kind while it lives.
    EventLog() {
        Add(TWindow::Prepared, "Prepared");
        Add(TWindow::OpenStarted, "OpenStarted");
        Add(TWindow::OpenCompleted, "OpenCompleted");
        Add(TWindow::CloseStarted, "CloseStarted");
        Add(TWindow::CloseCompleted, "CloseCompleted");
    }
    // The handler keeps a pointer to this log, so a log must stay where it was created and not be
    // copied or moved.
    void Add(Engine::Event<TWindow*>& event, std::string name) {
        subscriptions.emplace_back(event.Subscribe([this, name](TWindow* window) {
            // Decided at compile time, so the other window kinds need no IsInteractable member.
            // The flag is read while the event is being raised, which is the moment the tests care
            // about.
            if constexpr (std::is_same_v<TWindow, Page>)
                entries.push_back(name + (window->IsInteractable ? ":on" : ":off"));
            else
                entries.push_back(name);
        }));
    }
    std::vector<std::string> entries;
    // Declared after entries and therefore destroyed before it, so no handler can write to a list
    // that is already gone.
    std::vector<Engine::ScopedSubscription> subscriptions;
};

// The flag is still on when the page is prepared, goes off for the opening, is on between
// OpenCompleted and CloseStarted, and stays off after the close.
TEST_F(WindowBasesTest, APageRaisesItsEventsInOrderAndTakesTouchesOnlyBetweenItsShowAndItsHide) {
    EventLog<Page> log;
    auto context = PageManager::Open<AnimatedPage>();
    FramesUntil(context->WaitForShowComplete());
    context->ExecuteClose().Forget();
    FramesUntil(context->WaitForCloseComplete());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"Prepared:on", "OpenStarted:off", "OpenCompleted:on", "CloseStarted:off",
                                                      "CloseCompleted:off"}));
}

TEST_F(WindowBasesTest, APopupAndAMessageBoxRaiseTheirEventsInTheSameOrder) {
    const std::vector<std::string> expected{"Prepared", "OpenStarted", "OpenCompleted", "CloseStarted", "CloseCompleted"};
    {
        // The inner block ends the popup log before the message box part begins.
        EventLog<Popup> log;
        auto context = PopupManager::Open<BackPopup>();
        FramesUntil(context->WaitForShowComplete());
        context->ExecuteClose().Forget();
        FramesUntil(context->WaitForCloseComplete());
        EXPECT_EQ(log.entries, expected);
    }
    EventLog<MessageBox> log;
    auto context = MessageManager::Open<BoxMessage>();
    FramesUntil(context->WaitForShowComplete());
    context->ExecuteClose().Forget();
    FramesUntil(context->WaitForCloseComplete());
    EXPECT_EQ(log.entries, expected);
}

// The log subscribes before Clear, so Clear drops its handlers for the four other events. The page
// still opens fully during Settle, and those events simply no longer reach the log.
TEST_F(WindowBasesTest, ClearEmptiesEveryEventButPrepared) {
    EventLog<Page> log;
    Page::Clear();
    auto context = PageManager::Open<AnimatedPage>();
    Settle();
    EXPECT_EQ(log.entries, std::vector<std::string>{"Prepared:on"});
}

// The show lasts as long as the longer of the page's animation and the fade's hide: 16 frames
// without a fade, at least 32 with one.
TEST_F(WindowBasesTest, APageShowsForItsOwnAnimationWithoutAFadeAndForAtLeastTheFadesHideWithOne) {
    // -1 means that OpenStarted has not come yet, since the scales seen here are never negative.
    // It is set again in each round, as the subscription outlives both.
    float scaleAtStart = -1;
    Engine::ScopedSubscription started =
        Page::OpenStarted.Subscribe([&](Page* page) { scaleAtStart = page->GetTransform()->Find("Content")->LocalScale().x; });
    for (bool fadeUp : {false, true}) {
        SCOPED_TRACE(fadeUp ? "fade up" : "no fade");
        if (fadeUp) {
            // A duration of 0 puts the fade up at once, on the layer of the pages, before the page
            // is opened.
            Fade::Show(LayerHelper::Page, 0).Forget();
            ASSERT_NE(Fade::Current(), nullptr);
        }
        scaleAtStart = -1;
        auto context = PageManager::Open<AnimatedPage>();
        // Taken before any frame runs, so that the count below starts close to the start of the
        // show.
        auto complete = context->WaitForShowComplete();
        ASSERT_TRUE(host.RunUntil([&] { return scaleAtStart >= 0; }, 10, Step));
        EXPECT_FLOAT_EQ(scaleAtStart, 0);  // hidden when prepared
        // The animation takes 0.25 s (16 frames); the fade's hide 0.5 s.
        const int frames = FramesUntil(complete);
        if (fadeUp)
            EXPECT_GE(frames, 32);
        else
            EXPECT_NEAR(frames, 16, 1);
        EXPECT_FLOAT_EQ(PageManager::GetPage<AnimatedPage>()->GetTransform()->Find("Content")->LocalScale().x, 1);
        // Holds in both rounds: with a fade up, the opening page has taken it down by the time its
        // show is complete.
        EXPECT_EQ(Fade::Current(), nullptr);
        // Closed before the next round, which then opens the page anew and not on top of this one.
        context->ExecuteClose().Forget();
        FramesUntil(context->WaitForCloseComplete());
    }
}

// The scale set in OpenStarted carries a 3 on z as a marker. It comes out unchanged both when the
// box is open and when it is closed, while x and y go to 1 and 0.
TEST_F(WindowBasesTest, AMessageBoxsContainerGrowsFromZeroOverItsOpenAndShrinksBackWhenItCloses) {
    // Empty until OpenStarted has fired, which is also how the test knows that the opening has
    // begun.
    Engine::Ref<Engine::Transform> box;
    Engine::ScopedSubscription started = MessageBox::OpenStarted.Subscribe([&](MessageBox* message) {
        box = message->Container();
        box->SetLocalScale(glm::vec3(1, 1, 3));
    });
    // Read inside CloseCompleted, where the message is still handed over, and not after the close,
    // when the window may be gone.
    glm::vec3 scaleWhenClosed{-1};
    Engine::ScopedSubscription closed = MessageBox::CloseCompleted.Subscribe(
        [&](MessageBox* message) { scaleWhenClosed = message->Container()->LocalScale(); });
    auto context = MessageManager::Open<BoxMessage>();
    auto complete = context->WaitForShowComplete();
    ASSERT_TRUE(host.RunUntil([&] { return bool(box); }, 10, Step));
    EXPECT_LT(box->LocalScale().x, 0.25f);  // at most one frame into its growth from 0
    // 0.3 s is 19.2 frames, so 19 or 20 pass.
    EXPECT_NEAR(FramesUntil(complete), 0.3f / Step, 1);
    EXPECT_EQ(box->LocalScale(), glm::vec3(1, 1, 3));
    // Fetched before the close is requested, so the count covers the shrinking from its beginning.
    auto hidden = context->WaitForHideComplete();
    context->ExecuteClose().Forget();
    EXPECT_NEAR(FramesUntil(hidden), 0.3f / Step, 1);
    EXPECT_EQ(scaleWhenClosed, glm::vec3(0, 0, 3));
}

// Both halves click a backdrop. The first popup has no back button and stays; the second has one
// and closes, which leaves the first on top again.
TEST_F(WindowBasesTest, APopupsBackButtonClosesItAndItsBackdropDoesSoOnlyWhenThereIsABackButton) {
    auto stubborn = PopupManager::Open<StubbornPopup>();
    Settle();
    auto* view = PopupManager::GetPopup<StubbornPopup>();
    view->GetTransform()->Find("Backdrop")->GetSceneObject()->GetComponent<Brannock::UI::BaseButton>()->OnClick();
    Settle();
    EXPECT_TRUE(PopupManager::IsTop<StubbornPopup>());

    auto context = PopupManager::Open<BackPopup>();
    Settle();
    auto* popup = PopupManager::GetPopup<BackPopup>();
    popup->GetTransform()->Find("Backdrop")->GetSceneObject()->GetComponent<Brannock::UI::BaseButton>()->OnClick();
    Settle();
    EXPECT_TRUE(context->WaitForCloseComplete().IsCompleted());
    EXPECT_TRUE(PopupManager::IsTop<StubbornPopup>());
}

// The back key's closes, with the in-game page at the bottom.
class BackKeyTest : public WindowBasesTest {
protected:
    // The base has to boot the host first, since both the BackManager object and the page are
    // created in it.
    void SetUp() override {
        WindowBasesTest::SetUp();
        Engine::SceneObject::Create("Back")->AddComponent<BackManager>();
        PageManager::Open<GamePage>();
        Settle();
    }
    // Press and release each get a frame of their own, so the key is seen as held before it is
    // seen as released.
    void PressBack() {
        Engine::InputDriver::PressKey(Engine::KeyCode::Escape);
        host.RunFrames(1, Step);
    }
    void ReleaseBack() {
        Engine::InputDriver::ReleaseKey(Engine::KeyCode::Escape);
        host.RunFrames(1, Step);
        // Leaves time for a window closed by the key to finish hiding before the test looks at the
        // managers.
        Settle();
    }
};

// Three presses work down the stack: the message box first, then the popup beneath it, and at last
// nothing, because GamePage is a main page.
TEST_F(BackKeyTest, EachReleaseClosesOnlyTheTopWindowAndTheInGamePageStays) {
    PopupManager::Open<StubbornPopup>();  // its own close veto does not hold the back key back
    Settle();
    MessageManager::Open<BoxMessage>();
    Settle();

    PressBack();
    // With the key still down, a whole second passes without closing the message box.
    Settle();
    EXPECT_NE(MessageManager::TopContext(), nullptr) << "held down is not a release";

    ReleaseBack();
    EXPECT_EQ(MessageManager::TopContext(), nullptr);
    EXPECT_TRUE(PopupManager::IsTop<StubbornPopup>());

    PressBack();
    ReleaseBack();
    // The popup's OnCloseRequested answers false, yet it is closed: the back key does not go
    // through that request.
    EXPECT_EQ(PopupManager::TopContext(), nullptr);
    EXPECT_TRUE(PageManager::IsTop<GamePage>());

    PressBack();
    ReleaseBack();
    EXPECT_TRUE(PageManager::IsTop<GamePage>());
}

// The same page gets the same key twice, first with the input off and then with it on, so only the
// switch can explain the difference.
TEST_F(BackKeyTest, WhileTheInputIsOffTheKeyDoesNothingAndAnOrdinaryPageCloses) {
    PageManager::Open<AnimatedPage>();
    Settle();
    BackManager::SetActiveInput(false);
    PressBack();
    ReleaseBack();
    EXPECT_TRUE(PageManager::IsTop<AnimatedPage>());

    // The switch belongs to the class and not to one manager, so the test also leaves it on behind
    // itself.
    BackManager::SetActiveInput(true);
    PressBack();
    ReleaseBack();
    EXPECT_TRUE(PageManager::IsTop<GamePage>());
}

// With the shipped sound catalogue and a running sound service.
class PopupSoundTest : public WindowBasesTest {
protected:
    // Both services are registered before either OnRegistered runs, and the data service goes
    // first. The sound resources are initialised last, when the services are in place.
    void SetUp() override {
        WindowBasesTest::SetUp();
        Tools::Services::RegisterService(data);
        Tools::Services::RegisterService(sound);
        Brannock::Progresses progresses;
        data.OnRegistered(progresses).Forget();
        sound.OnRegistered(progresses).Forget();
        Brannock::SoundResources::AutoInit();
    }
    // Counts by clip name, so voices of the same clip started by different popups add up.
    static size_t Voices(const std::shared_ptr<Engine::AudioClip>& clip) {
        return Engine::AudioMixer::VoicesOf(clip->Name()).size();
    }

    // Members are destroyed in reverse order and before the base class, so the sound service goes
    // first, then the data service, then the host.
    DataService data;
    Brannock::SoundService sound;
};

TEST_F(PopupSoundTest, APopupPlaysItsSoundsAtEachShowAndCloseUnlessItsSoundIsUndefined) {
    const auto open = Brannock::Sounds::UI::UI_Window_Open();
    const auto close = Brannock::Sounds::UI::UI_Window_Close();
    // Records which popup started to open and in what order, so that the return of the first popup
    // can be told from its first opening.
    std::vector<std::string> started;
    Engine::ScopedSubscription subscription =
        Popup::OpenStarted.Subscribe([&](Popup* popup) { started.push_back(popup->GetSceneObject()->Name()); });

    // Both clips last 0.6 s, so that a settled second has silenced them.
    PopupManager::Open<BackPopup>();
    host.RunFrames(1, Step);
    // One frame after opening is early enough to catch the voice while its clip still plays.
    EXPECT_EQ(Voices(open), 1u);
    Settle();

    // A silent popup covers it: the covered one hides with its close sound.
    auto stubborn = PopupManager::Open<StubbornPopup>();
    FramesUntil(stubborn->WaitForShowStart());
    // The open voice of the first popup has run out and the covering one adds none, so the single
    // close voice comes from the popup being covered.
    EXPECT_EQ(Voices(open), 0u);
    EXPECT_EQ(Voices(close), 1u);
    Settle();

    // Closed by code, it uncovers the first, which shows again with its open sound.
    PopupManager::CloseLast();
    // The third start is the first popup showing again. The close voice counted below belongs to
    // the StubbornPopup, whose JSON silences only its opening.
    ASSERT_TRUE(host.RunUntil([&] { return started.size() == 3; }, 100, Step));
    EXPECT_EQ(Voices(open), 1u);
    EXPECT_EQ(Voices(close), 1u);
    EXPECT_EQ(started, (std::vector<std::string>{"BackPopup(Clone)", "StubbornPopup(Clone)", "BackPopup(Clone)"}));
}

}  // namespace WindowBasesTests
