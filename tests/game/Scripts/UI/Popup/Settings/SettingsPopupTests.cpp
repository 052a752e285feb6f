// The settings popup on the game booted whole, opened by the in-game page's settings button: the
// switches show the saved settings without a word of their own and write them when tapped, the
// player's id and the version, and the consent and privacy screens behind an input blocker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "ConsentPlatform/ConsentPlatform.h"
#include "Engine/Core/Application.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/FitCamera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Data/SettingsDataManager.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Buttons/AnimatedToggle.h"
#include "Scripts/UI/Buttons/FeatureButton.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Page/CorePage/CorePage.h"
#include "Scripts/UI/Popup/Settings/SettingsPopup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "UIFramework/Camera/CameraManager.h"
#include "UIFramework/Control/BaseButton.h"
#include "UserConsentManager/UserConsentManager.h"
#include "support/BootRun.h"
#include "support/ScriptedInput.h"
#include "support/TempFolder.h"

namespace {

using Geartide::CorePage;
using Geartide::PageManager;
using Geartide::PopupManager;
using Geartide::SettingsPopup;
using Geartide::UI::Buttons::AnimatedToggle;

// The form a phone of the other platform reports: a UUID in capitals.
constexpr const char* DeviceIdentifier = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";

// Takes the host's defaults and changes only the device identifier, so the player id shown in the
// popup can be predicted; a run gets these options unless the test passes its own.
Engine::HostOptions WithDevice() {
    Engine::HostOptions options = Engine::TestHost::DefaultOptions();
    options.deviceUniqueIdentifier = DeviceIdentifier;
    return options;
}

// The game booted to its interactive in-game page, consent given on an earlier launch; with the
// consent platform's banner (answered with accept-all) when it collects consent.
struct SettingsRun {
    explicit SettingsRun(bool collectConsent = false, Engine::HostOptions options = WithDevice()) : run(std::move(options)) {
        run.Boot({.collectConsent = collectConsent}, true);
        // The banner is answered inside the wait, so one loop serves both kinds of run: a banner
        // that comes up is accepted at the next check, and the wait ends when the page exists and
        // takes input. If that doesn't happen in time, started stays false, which each test
        // asserts before it goes on.
        started = run.RunUntil(
            [] {
                auto& cmp = Sdk::ConsentPlatform::Instance();
                if (cmp.IsFirstLayerShown()) cmp.AnswerFirstLayer(true);
                auto* page = PageManager::GetPage<CorePage>();
                return page && page->IsInteractable;
            },
            30);
        // The pointer belongs to the data service inside the run, so it must not outlive this
        // struct. It stays null when the service isn't found, and SettingsFile() dereferences it.
        auto* data = Geartide::Tools::Services::FindService<Geartide::DataService>();
        settings = data ? data->Settings() : nullptr;
    }

    // Gives the popup only when it exists, is active in the hierarchy and is the top one; a popup
    // that is hidden or covered by another comes back as null. It is static so that the wait in
    // Open() can call it without capturing the run.
    static SettingsPopup* Shown() {
        auto* popup = PopupManager::GetPopup<SettingsPopup>();
        return popup && popup->GetSceneObject()->ActiveInHierarchy() && PopupManager::IsTop<SettingsPopup>() ? popup : nullptr;
    }
    // Through the in-game page's settings button, until the popup has come out whole.
    SettingsPopup* Open() {
        PageManager::GetPage<CorePage>()->SettingsButton()->Click.Raise();
        // The wait ends on the first sight of the popup, while its opening may still be under way;
        // null tells the caller that it never came.
        if (!run.RunUntil([] { return Shown() != nullptr; }, 2)) return nullptr;
        // Sixty more frames let the opening play out, so that later taps land on parts that have
        // stopped moving. The popup is then looked up again instead of reusing what the wait saw.
        run.host.RunFrames(60);
        return Shown();
    }
    // True only once no popup at all is on top, so another popup left open also makes it fail.
    // After closing, take the popup anew from Open() instead of keeping the old pointer.
    bool Close(SettingsPopup& popup) {
        popup.BackPressed();
        return run.RunUntil([] { return !PopupManager::TopContext(); }, 5);
    }
    // A finger's tap where the screen shows the object.
    void TapOn(const Engine::Component& target) {
        // The tap needs the camera that shows this object, since its world position has to be
        // turned into the pixel a finger would touch. Going through the input like this, instead
        // of calling the button's click, is what lets an input blocker stop the tap in the tests
        // below.
        Engine::FitCamera* fit = Brannock::UI::CameraManager::GetFitCamera(*target.GetSceneObject(), false);
        // A fatal assertion leaves only this function: the test is marked as failed, but the
        // caller carries on with its next line.
        ASSERT_NE(fit, nullptr);
        const glm::vec3 point = fit->ScreenCamera()->WorldToScreenPoint(target.GetTransform()->Position());
        TestSupport::Tap(run.host, {point.x, point.y});
        // Gives the click and the knob's movement time to finish, so a test can compare the knob's
        // end position straight after a tap.
        run.host.RunFrames(30);
    }
    std::filesystem::path SettingsFile() const { return run.host.DataPath() / settings->RelativeFilePath(); }

    TestSupport::BootRun run;
    bool started = false;
    Geartide::Data::SettingsDataManager* settings = nullptr;
};

// Where the switch's knob stands; its value puts it at one end.
float Knob(const AnimatedToggle& toggle) { return toggle.GetTransform()->Find("Track/Knob")->LocalPosition().x; }
// Local x positions of the knob at its two ends. They are compared exactly, so a knob caught
// halfway, at 0 for example, matches neither.
constexpr float KnobOn = 50, KnobOff = -50;

// The settings are saved first, then the file is deleted and the listeners attached, and only then
// is the popup opened. Whatever the opening raises or writes is therefore the popup's own doing
// and not left over from the preparation.
TEST(SettingsPopupTest, TheSwitchesComeOutInTheirSavedPositionsWithoutAnimationEventsOrAWrite) {
    struct Case {
        bool sound, music, vibration;
    };
    // The two cases are opposites, so each switch is seen both on and off; a popup that ignored
    // the saved values and showed fixed ones would fail at least one of them. Each case boots a
    // game of its own.
    for (const Case c : {Case{false, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", music " << c.music << ", vibration " << c.vibration);
        SettingsRun game;
        ASSERT_TRUE(game.started);
        ASSERT_NE(game.settings, nullptr);
        game.settings->SetSound(c.sound);
        game.settings->SetMusic(c.music);
        game.settings->SetVibration(c.vibration);
        // A write from here on would bring the file back.
        ASSERT_TRUE(std::filesystem::remove(game.SettingsFile()));
        // Counted from here, after the three setters above, so their own change events don't enter
        // the total.
        int settingEvents = 0;
        Engine::ScopedSubscription sound = game.settings->SoundChanged.Subscribe([&](bool) { ++settingEvents; });
        Engine::ScopedSubscription music = game.settings->MusicChanged.Subscribe([&](bool) { ++settingEvents; });
        int toggleEvents = 0;
        // Keeps the toggles' subscriptions alive after the handler below returns; held in a local
        // of the handler, they would end before the toggles could raise anything.
        std::vector<Engine::ScopedSubscription> changes;
        // The toggles can be reached only through the popup, so they are hooked as it announces
        // its opening. This must be subscribed before the click, or the announcement would be
        // missed.
        Engine::ScopedSubscription opening = Geartide::Popup::OpenStarted.Subscribe([&](Geartide::Popup* popup) {
            // The event is raised for popups of every kind, so the others are passed over here.
            auto* settings = dynamic_cast<SettingsPopup*>(popup);
            if (!settings) return;
            for (AnimatedToggle* toggle : {settings->SoundToggle(), settings->MusicToggle(), settings->VibrationToggle()})
                changes.push_back(toggle->ValueChanged.Subscribe([&](bool) { ++toggleEvents; }));
        });

        // Every frame of the opening in which the popup is seen, its knobs stand at their ends.
        PageManager::GetPage<CorePage>()->SettingsButton()->Click.Raise();
        // Open() is not used here because it returns only after the opening has run, while this
        // test looks at the frames in between.
        int framesSeen = 0;
        game.run.host.RunUntil(
            [&] {
                auto* popup = PopupManager::GetPopup<SettingsPopup>();
                if (!popup || !popup->GetSceneObject()->ActiveInHierarchy()) return false;
                ++framesSeen;
                // In the first case sound is off and music on, so the knobs must stand at -50 and
                // 50 from the first visible frame; a knob sliding in from the other end would fail
                // here.
                EXPECT_EQ(Knob(*popup->SoundToggle()), c.sound ? KnobOn : KnobOff) << "frame " << framesSeen;
                EXPECT_EQ(Knob(*popup->MusicToggle()), c.music ? KnobOn : KnobOff) << "frame " << framesSeen;
                return framesSeen == 40;
            },
            120);
        // Without this count a popup that never appeared would pass, since the knob checks in the
        // loop would not have run once.
        EXPECT_EQ(framesSeen, 40);
        SettingsPopup* popup = SettingsRun::Shown();
        ASSERT_NE(popup, nullptr);
        const std::pair<AnimatedToggle*, bool> toggles[] = {
            {popup->SoundToggle(), c.sound}, {popup->MusicToggle(), c.music}, {popup->VibrationToggle(), c.vibration}};
        // Vibration is compared here together with the other two, by the toggle's value against
        // the saved one.
        for (const auto& [toggle, saved] : toggles) {
            EXPECT_EQ(toggle->Value(), saved);
            EXPECT_TRUE(toggle->GetTransform()->Find("Track/On")->GetSceneObject()->ActiveSelf() &&
                        toggle->GetTransform()->Find("Track/Off")->GetSceneObject()->ActiveSelf())
                << "out of the showing state: every part active";
        }
        EXPECT_EQ(toggleEvents, 0);
        EXPECT_EQ(settingEvents, 0);
        EXPECT_FALSE(std::filesystem::exists(game.SettingsFile())) << "the settings are not written again";
        EXPECT_FALSE(game.run.host.HasLog(Engine::LogType::Warning, "")) << "a clean opening";
        EXPECT_FALSE(game.run.host.HasLog(Engine::LogType::Error, ""));
    }
}

TEST(SettingsPopupTest, ATappedSwitchFlipsWritesItsSettingAndIsShownSoAtTheNextOpening) {
    SettingsRun game;
    ASSERT_TRUE(game.started);
    // All three start switched on, so a tap has a known direction: it must turn its switch off.
    game.settings->SetSound(true);
    game.settings->SetMusic(true);
    game.settings->SetVibration(true);
    // The values are collected, not just the latest one kept, so a switch that flipped twice would
    // leave two entries even if it ended in the right place.
    std::vector<bool> sounds, musics;
    Engine::ScopedSubscription sound = game.settings->SoundChanged.Subscribe([&](bool v) { sounds.push_back(v); });
    Engine::ScopedSubscription music = game.settings->MusicChanged.Subscribe([&](bool v) { musics.push_back(v); });
    SettingsPopup* popup = game.Open();
    ASSERT_NE(popup, nullptr);
    // Sound and vibration are tapped and music is left alone, which shows that a tap changes its
    // own setting and not its neighbour's.
    game.TapOn(*popup->SoundToggle());
    game.TapOn(*popup->VibrationToggle());
    EXPECT_FALSE(game.settings->Sound());
    EXPECT_TRUE(game.settings->Music());
    EXPECT_FALSE(game.settings->Vibration());
    EXPECT_EQ(sounds, std::vector<bool>{false});
    EXPECT_TRUE(musics.empty());
    // The two taps ran 30 frames each, so the sound knob has had 60 frames to travel from 50 to
    // -50.
    EXPECT_EQ(Knob(*popup->SoundToggle()), KnobOff) << "animated to its end";
    ASSERT_TRUE(game.Close(*popup));

    // Opened a second time in the same game, the popup has to show off, on, off, which is what the
    // taps left in the settings.
    popup = game.Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->SoundToggle()->Value());
    EXPECT_TRUE(popup->MusicToggle()->Value());
    EXPECT_FALSE(popup->VibrationToggle()->Value());
    EXPECT_FALSE(game.run.host.HasLog(Engine::LogType::Warning, ""));
}

TEST(SettingsPopupTest, ThePlayerIdIsTheDevicesIdentifierWithoutDashesInLowerCaseAndTheVersionFollows) {
    SettingsRun game;
    ASSERT_TRUE(game.started);
    SettingsPopup* popup = game.Open();
    ASSERT_NE(popup, nullptr);
    // The 36 characters of the identifier lose their four dashes, which leaves 32, and the
    // capitals become small: 3F2504E0-4F89 turns into 3f2504e04f89.
    EXPECT_EQ(popup->UserIdText()->Value(), "Player ID: 3f2504e04f8911d39a0c0305e82c3301");
    EXPECT_EQ(popup->VersionText()->Value(), Engine::Application::Version());
    // Guards the comparison above, which two empty texts would also pass.
    EXPECT_FALSE(popup->VersionText()->Value().empty());
}

TEST(SettingsPopupTest, ThePrivacyButtonIsShownOnlyWhileTheConsentManagerNeedsIt) {
    // Needed once the platform's banner has been answered with services listed.
    for (const bool collectConsent : {false, true}) {
        SCOPED_TRACE(collectConsent ? "the banner was answered" : "no banner was asked for");
        SettingsRun game(collectConsent);
        ASSERT_TRUE(game.started);
        SettingsPopup* popup = game.Open();
        ASSERT_NE(popup, nullptr);
        // The loop's flag is also the expected answer: the privacy button is there exactly in the
        // run whose banner was answered, while the consent button below is there in both.
        EXPECT_EQ(popup->PrivacySettingsButton()->GetSceneObject()->ActiveSelf(), collectConsent);
        EXPECT_TRUE(popup->ConsentSettingsButton()->GetSceneObject()->ActiveSelf());
    }
}

TEST(SettingsPopupTest, ThePrivacyScreenBlocksThePopupAndItsButtonGoesWhenNoLongerNeeded) {
    SettingsRun game(true);
    ASSERT_TRUE(game.started);
    SettingsPopup* popup = game.Open();
    ASSERT_NE(popup, nullptr);
    // Checked before the tap, since a hidden button would make the rest of the test meaningless.
    ASSERT_TRUE(popup->PrivacySettingsButton()->GetSceneObject()->ActiveSelf());
    auto& cmp = Sdk::ConsentPlatform::Instance();
    game.TapOn(*popup->PrivacySettingsButton());
    ASSERT_TRUE(cmp.IsFirstLayerShown()) << "the platform's screen is up";

    // While it is up no tap reaches the popup.
    const bool sound = game.settings->Sound();
    // The switch lies under the platform's screen now. Both the setting and the toggle's own value
    // must stay as they were, so a switch that flips without saving is caught as well.
    game.TapOn(*popup->SoundToggle());
    EXPECT_EQ(game.settings->Sound(), sound);
    EXPECT_EQ(popup->SoundToggle()->Value(), sound);
    // The button that opened the screen is tapped again; had the blocker let this through, a
    // second request would show up in the log.
    game.TapOn(*popup->PrivacySettingsButton());
    EXPECT_FALSE(game.run.host.HasLog("Another instance of settings is showing")) << "no second screen was asked for";

    // The platform lists no service any more: the button is not needed after the screen.
    Vantor::UserConsent::UserConsentManager::Instance().Context().CmpReadyStatus->consents.clear();
    // The list is emptied before the answer because the popup decides about its button once the
    // screen has closed; emptied afterwards, the button could still be judged by the old list.
    ASSERT_TRUE(cmp.AnswerFirstLayer(true));
    // A few frames for the popup to go on after the answer, hide the button and release its
    // blocker.
    game.run.host.RunFrames(5);
    EXPECT_FALSE(popup->PrivacySettingsButton()->GetSceneObject()->ActiveSelf());
    game.TapOn(*popup->SoundToggle());
    EXPECT_EQ(game.settings->Sound(), !sound) << "the blocker has gone with the screen";
}

TEST(SettingsPopupTest, TheConsentScreenOpensFromTheSettingsAndLeavesTheConsentAsItWas) {
    SettingsRun game;
    ASSERT_TRUE(game.started);
    SettingsPopup* popup = game.Open();
    ASSERT_NE(popup, nullptr);
    game.TapOn(*popup->ConsentSettingsButton());
    ASSERT_NE(game.run.Window(), nullptr) << "the GDPR window is up";
    // Remembered instead of assumed, so the test doesn't depend on the default; the same value
    // serves for the blocked tap here and, negated, for the one that gets through later.
    const bool sound = game.settings->Sound();
    game.TapOn(*popup->SoundToggle());
    EXPECT_EQ(game.settings->Sound(), sound) << "no tap reaches the popup";

    game.run.TapAccept();
    game.run.host.RunFrames(5);
    EXPECT_EQ(game.run.Window(), nullptr);
    // The saved flag was set before the popup opened and must still read 1 after the window was
    // accepted a second time.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("cons"), 1);
    EXPECT_FALSE(game.run.host.HasLog("GDPR consent received!")) << "from the settings no consent is given again";
    game.TapOn(*popup->SoundToggle());
    EXPECT_EQ(game.settings->Sound(), !sound) << "the popup takes taps again";
    EXPECT_FALSE(game.run.host.HasLog(Engine::LogType::Warning, ""));
}

TEST(SettingsPopupTest, AConsentScreenThatFailsEndsTheClickWithTheBlockerReleased) {
    // The shipped content without the GDPR window's template, which only the settings ask for
    // once consent was given.
    TestSupport::TempFolder content{"settings-content"};
    {
        // This host exists only to tell where the shipped content lies. The inner block ends it
        // before the game's own host is made.
        Engine::TestHost probe;
        std::filesystem::copy(probe.ContentPath(), content.Path(), std::filesystem::copy_options::recursive);
    }
    // The removal reports false if there was no such file, so a template that has moved stops the
    // test here instead of letting the window load and the test fail in a puzzling way.
    ASSERT_TRUE(std::filesystem::remove(content.Path() / "Templates/UserConsent/GDPRWindow.json"));
    Engine::HostOptions options = WithDevice();
    // The folder is declared before the game and so is destroyed after it, which keeps the content
    // in place for as long as the host may read from it.
    options.contentPath = content.Path();
    SettingsRun game(false, options);
    ASSERT_TRUE(game.started);
    SettingsPopup* popup = game.Open();
    ASSERT_NE(popup, nullptr);
    game.TapOn(*popup->ConsentSettingsButton());
    EXPECT_TRUE(game.run.host.HasLog("couldn't be loaded")) << "the failure is logged";
    EXPECT_EQ(game.run.Window(), nullptr);
    // The same proof as in the successful case: the switch flips only if the blocker was released,
    // which here has to happen although no window ever opened.
    const bool sound = game.settings->Sound();
    game.TapOn(*popup->SoundToggle());
    EXPECT_EQ(game.settings->Sound(), !sound) << "the popup takes taps again";
}

}  // namespace
