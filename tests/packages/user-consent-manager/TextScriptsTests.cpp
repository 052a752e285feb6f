// How the GDPR window's texts are prepared for a left-to-right renderer: Arabic shaping and order,
// Hebrew reversal, the Kruti Dev encoding, and the button texts' line break.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "Engine/Text/Unicode.h"
#include "UserConsentManager/TextScripts.h"
#include "UserConsentManager/UserConsentLanguage.h"

namespace {

namespace Scripts = Vantor::UserConsent::TextScripts;
using Engine::Unicode::Utf16ToUtf8;
using Engine::Unicode::Utf8ToUtf16;
using Vantor::UserConsent::UserConsentLanguage;

// Input is in reading order, output in the order a left-to-right renderer draws it, so the last
// letter of a word comes first.
TEST(TextScriptsTest, ArabicLettersTakeTheirJoinedFormsAndComeInDisplayOrder) {
    struct Case {
        const char* what;
        std::u16string text;
        std::u16string shown;
    };
    // In the first case beh, yeh, teh take their initial, medial and final forms and are then
    // reversed, so the final teh leads. In the second, dal does not join to the letter after it,
    // so beh keeps its isolated form. Reversal works within a line: the two lines of the last case
    // keep their order.
    const Case cases[] = {
        {"initial, medial and final forms, reversed", u"\u0628\u064A\u062A", u"\uFE96\uFEF4\uFE91"},
        {"a right-joining letter breaks the word after it", u"\u062F\u0628", u"\uFE8F\uFEA9"},
        {"lam with alef is one ligature", u"\u0644\u0627", u"\uFEFB"},
        {"the Persian gaf alone", u"\u06AF", u"\uFB92"},
        {"a Latin run keeps its reading order", u"\u0628 ABC", u"ABC \uFE8F"},
        {"each line on its own", u"\u0628\u062A\n\u0644\u0627", u"\uFE96\uFE91\n\uFEFB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Scripts::ShapeArabic(c.text), c.shown);
    }
    // Without diacritics the vowel mark is dropped and beh stands alone in its isolated form.
    EXPECT_EQ(Scripts::ShapeArabic(u"\u0628\u064E", {.keepDiacritics = false}), u"\uFE8F");
    // Digits are replaced one for one and, unlike letters, are not reversed: 12 stays one, two.
    EXPECT_EQ(Scripts::ShapeArabic(u"12", {.easternDigits = true}), u"\u0661\u0662");
}

TEST(TextScriptsTest, DevanagariIsRewrittenInTheKrutiDevEncoding) {
    struct Case {
        const char* unicode;
        const char* kruti;
    };
    // The encoding stores signs in the order they are drawn, so some must move: the short i is
    // typed after its consonant but written ahead of it, turning "d" into "fd".
    const Case cases[] = {
        {"क", "d"},
        {"कि", "fd"},           // the short i before its consonant
        {"किताब", "fdrkc"},
        {"स्कि", "fLd"},         // ... before the whole conjunct
        {"कर्म", "deZ"},         // the reph behind the consonant it stands on
        {"'क'", "^d*"},          // quotes open and close in turn
        {"ड़", "M+"},             // a precomposed nukta letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unicode);
        // The converter works on UTF-16 while the cases are UTF-8 literals, hence the conversion
        // on both sides.
        EXPECT_EQ(Utf16ToUtf8(Scripts::ToKrutiDev(Utf8ToUtf16(c.unicode))), c.kruti);
    }
}

TEST(UserConsentLanguageTest, ButtonTextsOfEighteenCharactersBreakAtTheirLastSpace) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // At 18 characters the last space is replaced by the line break, not kept beside it. The third
    // text has 19 characters but no space to break at, so it stays whole.
    const Case cases[] = {
        {"Terms of Use and X", "Terms of Use and\nX"},  // 18
        {"Terms of Use and ", "Terms of Use and"},     // 17: only trimmed
        {"Nutzungsbedingungen", "Nutzungsbedingungen"}, // no space
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UserConsentLanguage language;
        language.languageIso = "en-US";
        language.GDPRTermsButton = c.text;
        EXPECT_EQ(language.Terms(), c.shown);
    }
}

TEST(UserConsentLanguageTest, EachScriptPreparesItsTextsItsOwnWay) {
    // The values fill the fields in order: language, description, accept, header, then the
    // remaining button texts.
    UserConsentLanguage english{"en-US", "  Accept <companyname>'s terms. ", "Accept", " Your privacy ", "T", "P"};
    EXPECT_EQ(english.Description("Vantor Games"), "Accept Vantor Games's terms.");
    EXPECT_EQ(english.Header(), "Your privacy");
    EXPECT_FALSE(english.GoesOverflow());

    UserConsentLanguage hebrew{"iw-IL", "", "\u05D0\u05D1", "", "", ""};
    EXPECT_EQ(hebrew.Accept(), "\u05D1\u05D0");
    EXPECT_TRUE(hebrew.GoesOverflow());
    // The description field is empty here, yet a text comes back: Hebrew uses a built-in one, with
    // the given company put in. Its three line breaks make four lines.
    const std::string description = hebrew.Description("Acme");
    EXPECT_NE(description.find("Acme"), std::string::npos) << "the company replaces the built-in one";
    EXPECT_EQ(description.find("Vantor Games"), std::string::npos);
    EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), 3);

    // Arabic: the name's first letter and TAH start lines, and the lines come in reverse order.
    UserConsentLanguage arabic{"ar", "\u0634\u0631\u0648\u0637 <companyname>", "", "", "", ""};
    EXPECT_TRUE(arabic.GoesOverflow());
    const std::u16string shown = Utf8ToUtf16(arabic.Description("Acme"));
    EXPECT_EQ(shown.back(), u'\n');
    // The Latin name must survive the reversal with its letters in reading order.
    EXPECT_NE(shown.find(u"Acme"), std::u16string::npos);
    // The language part alone decides: de-DE can stand in for de-AT, but not for en-DE, although
    // the country is the same.
    EXPECT_TRUE(UserConsentLanguage{"de-DE"}.FallbackIso("de-AT"));
    EXPECT_FALSE(UserConsentLanguage{"de-DE"}.FallbackIso("en-DE"));
}

}  // namespace
