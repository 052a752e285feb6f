// The device language and the entry it selects, and the shipped GDPR window set up for the
// scripts that need their own fonts and layout.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestHost.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextLabel.h"
#include "Engine/UI/EventSystem.h"
#include "Native/Vibrator.h"
#include "UserConsentManager/GDPRWindowController.h"
#include "UserConsentManager/HindiBlockController.h"
#include "UserConsentManager/UserConsentLocalization.h"
#include "UserConsentManager/UserConsentTypes.h"
#include "support/TypeRegistration.h"

namespace {

using Vantor::UserConsent::GDPRWindowController;
using Vantor::UserConsent::UserConsentLocalization;

// Parses a new asset on each call, so a language chosen in one case can't carry over to the next.
// German has two countries, with de-DE listed first, and Thai has no country part; the cases below
// rely on both.
UserConsentLocalization Localization() {
    UserConsentLocalization localization;
    localization.FromJson(nlohmann::json::parse(R"({ "localizations": [
        { "languageIso": "en-US", "GDPRHeader": "Privacy" }, { "languageIso": "de-DE", "GDPRHeader": "Datenschutz" },
        { "languageIso": "de-CH", "GDPRHeader": "Datenschutz CH" }, { "languageIso": "th", "GDPRHeader": "T" } ] })"));
    return localization;
}

TEST(UserConsentLocalizationTest, TheDeviceLanguageSelectsItsEntryThenItsLanguageElseEnglish) {
    struct Case {
        const char* what;
        const char* system;
        // The locale expected to decide from API 24 on; fallback is the one that decides below it.
        // The cases give the two different values, except where neither is to be used.
        Native::Device::Locale activity;
        Native::Device::Locale fallback;
        const char* selected;
    };
    // The API level is found in the system description in either letter case, as "API-33" or
    // "api-23". With level 33, de-AT has no entry of its own and falls to de-DE, the first German
    // one. With level 23, the activity's de-CH is passed over and th-TH selects the entry "th".
    // With no level at all, the result is English although both locales are German.
    const Case cases[] = {
        {"an exact entry", "Android OS 13 / API-33", {"de", "CH"}, {"en", "US"}, "de-CH"},
        {"the language part when no country matches", "Android OS 13 / API-33", {"de", "AT"}, {"en", "US"}, "de-DE"},
        {"a language absent from the asset", "Android OS 13 / API-33", {"pt", "BR"}, {"en", "US"}, "en-US"},
        {"below API 24 the default locale", "Android OS 6 / api-23", {"de", "CH"}, {"th", "TH"}, "th"},
        {"no API level in the description", "Android", {"de", "CH"}, {"de", "CH"}, "en-US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::TestHost host;
        Native::Device::SetOperatingSystem(c.system);
        Native::Device::SetActivityLocales({c.activity});
        Native::Device::SetDefaultLocale(c.fallback);
        // The asset is parsed after the device settings are made, so the lookup sees this case's
        // locales.
        EXPECT_EQ(Localization().GetLocalization().languageIso, c.selected);
    }
    Engine::TestHost host;
    UserConsentLocalization localization = Localization();
    localization.SetLanguage("DE-de");
    // The match ignores letter case, and what is stored is the entry's own spelling, not the
    // caller's "DE-de".
    EXPECT_EQ(localization.currentLanguage, "de-DE");
    EXPECT_EQ(localization.GetGDPRHeaderLocalized(), "Datenschutz");
}

// Loads the shipped window template into an empty scene and hands its controller to the tests. A
// template that can't be loaded leaves window null, so each test must assert on it before calling
// Show, which uses it unchecked.
class GdprWindowTest : public ::testing::Test {
protected:
    GdprWindowTest() {
        // The component types are registered before the template that contains them is loaded and
        // instantiated.
        TestSupport::RegisterTypes(&Vantor::UserConsent::RegisterTypes);
        host.BootEmpty();
        auto loaded = Engine::Template::Load("Templates/UserConsent/GDPRWindow");
        window = loaded ? loaded->Instantiate()->GetComponent<GDPRWindowController>() : nullptr;
    }
    // Passes fixed texts, so a test can compare labels with known strings. The three flags sit
    // side by side and are all bool: mind their order, hindi, overflow, thai.
    void Show(bool hindi, bool overflow, bool thai, const std::string& company) {
        window->Initialize([] {}, "Header", "Description", "Terms", "Privacy", "t", "p", "Accept", hindi, overflow, thai,
                           company, nullptr, nullptr);
    }
    Engine::TestHost host;
    // Belongs to the instantiated scene object; the fixture does not delete it.
    GDPRWindowController* window = nullptr;
};

TEST_F(GdprWindowTest, ThaiTakesTheThaiFontWithItsSizeCaps) {
    // Errors logged during the load are reported first and don't stop the test, so they appear
    // beside a failed window check and help to explain it.
    for (const auto& entry : host.LogOfType(Engine::LogType::Error)) ADD_FAILURE() << entry.message;
    ASSERT_NE(window, nullptr);
    Show(false, false, true, "Vantor Games");
    EXPECT_EQ(window->HeaderText()->Font(), window->ThaiFont());
    EXPECT_EQ(window->DescriptionText()->Font(), window->ThaiFont());
    EXPECT_FLOAT_EQ(window->HeaderText()->FontSizeMax(), 80);
    EXPECT_FLOAT_EQ(window->DescriptionText()->FontSizeMax(), 60);
    EXPECT_FLOAT_EQ(window->AcceptText()->FontSizeMax(), 80);
    // The terms text is checked by its actual size, while the three above are checked by their
    // upper limit.
    EXPECT_FLOAT_EQ(window->TermsText()->FontSize(), 80);
    EXPECT_FALSE(window->HindiBlock()->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(window->SecondLogo()->GetSceneObject()->ActiveSelf()) << "no second logo";
    // Its own event system serves a scene that has none.
    EXPECT_EQ(Engine::EventSystem::Current(), window->OwnEventSystem());
    // The font comparisons above would also hold if both sides were null, so the Thai font must
    // exist and differ from the default one for them to mean anything.
    ASSERT_NE(window->ThaiFont(), nullptr);
    EXPECT_NE(window->ThaiFont(), window->DefaultFont());
}

TEST_F(GdprWindowTest, HindiShowsTheCompanyBlockByTheNamesLengthAndHidesTheDescription) {
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* company;
        bool shortBlock;
    };
    // The two names differ by one letter and sit on either side of the limit: 11 characters take
    // the short block, 12 the long one. Both go through the same window, so the second pass also
    // shows that the short block is switched off again.
    for (const Case& c : {Case{"Vantor Game", true}, Case{"Vantor Games", false}}) {
        SCOPED_TRACE(c.company);
        Show(true, false, false, c.company);
        auto* block = window->HindiBlock()->GetSceneObject()->GetTransform();
        EXPECT_TRUE(window->HindiBlock()->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(block->Find("Short")->GetSceneObject()->ActiveSelf(), c.shortBlock);
        EXPECT_EQ(block->Find("Long")->GetSceneObject()->ActiveSelf(), !c.shortBlock);
        EXPECT_FALSE(window->DescriptionText()->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(window->HeaderText()->Font(), window->HindiFont());
        EXPECT_EQ(window->HeaderText()->Text(), "Header") << "Latin letters have no Kruti Dev form";
    }
}

TEST_F(GdprWindowTest, ArabicAndHebrewLetTheDescriptionRunOnAndOthersKeepTheDefaultFont) {
    ASSERT_NE(window, nullptr);
    Show(false, true, false, "Vantor Games");
    // The overflow flag on its own turns off word wrapping; the font and the accept text stay as
    // they were given.
    EXPECT_FALSE(window->DescriptionText()->WordWrapping());
    EXPECT_EQ(window->AcceptText()->Font(), window->DefaultFont());
    EXPECT_EQ(window->AcceptText()->Text(), "Accept");
}

}  // namespace
