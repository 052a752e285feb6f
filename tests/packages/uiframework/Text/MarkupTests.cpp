/*
 * Checks how markup in a source string becomes display text plus one record per character, and
 * where names used in tags are looked up. Most tests go through the fixture's Parse, with a table
 * of rows that each adjust the settings and inspect the records. The TextData tests boot a host of
 * their own with chosen content, because the style data is read once per run. The last tests call
 * the hex, style and string helpers directly, without a host.
 */
#include <functional>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "UIFramework/Text/Modules/StringBuilderExtensions.h"

namespace UiTests {
namespace {

using Engine::Color32;
using Engine::FontStyle;

// One row of the tag table. setup changes the settings after the shared defaults are in place,
// display is the text expected once tags are taken out, and check looks at the records.
struct MarkupCase {
    const char* name;
    std::string source;
    std::function<void(UI::TextSettings&)> setup;
    std::string display;
    std::function<void(const UI::TextContent&)> check;
};

void ExpectColor(const UI::TextInfo& r, Color32 expected) {
    // A failed ASSERT leaves only this helper, not the test that called it. It keeps the next line
    // from reading through an empty pointer.
    ASSERT_TRUE(r.colorData);
    EXPECT_EQ(r.colorData->color, expected);
    // A record is expected to take its colour from one source, so a plain colour rules out a
    // gradient.
    EXPECT_FALSE(r.gradientData);
}

class MarkupTest : public TextTest {};

TEST_F(MarkupTest, TagsStylesAndFallbacks) {
    const auto none = [](UI::TextSettings&) {};
    const std::vector<MarkupCase> cases = {
        {"line break", "a<br>b", none, "a\nb", [](const auto& c) { EXPECT_EQ(c.info.size(), 3u); }},
        {"size and its end", "<size=2>A</size>B", [](auto& s) { s.fontScale = 1.5f; }, "AB",
         [](const auto& c) {
             // The tag's value multiplies the text's own scale: 2 * 1.5 = 3. After the end tag the
             // record is back at 1.5, not at 1.
             EXPECT_FLOAT_EQ(c.info[0].fontSize, 3.0f);
             EXPECT_FLOAT_EQ(c.info[1].fontSize, 1.5f);
         }},
        {"short size tag", "<s=0.5>A</s>B", none, "AB",
         [](const auto& c) {
             // The default scale is 1, so the tag's value shows up unchanged.
             EXPECT_FLOAT_EQ(c.info[0].fontSize, 0.5f);
             EXPECT_FLOAT_EQ(c.info[1].fontSize, 1.0f);
         }},
        {"unparsable size", "<size=x>A", none, "A", [](const auto& c) { EXPECT_FLOAT_EQ(c.info[0].fontSize, 1.0f); }},
        {"percent is no number", "<size=85%>A", none, "A",
         [](const auto& c) { EXPECT_FLOAT_EQ(c.info[0].fontSize, 1.0f); }},
        // A colour without an alpha of its own is opaque: the text's alpha applies once, when drawn.
        {"6-digit hex is opaque", "<c=FF0000>R", none, "R",
         [](const auto& c) { ExpectColor(c.info[0], {255, 0, 0, 255}); }},
        {"3-digit hex doubles digits", "<c=F00>R", none, "R",
         [](const auto& c) { ExpectColor(c.info[0], {255, 0, 0, 255}); }},
        {"8-digit hex carries its alpha", "<c=FF000080>R", none, "R",
         [](const auto& c) { ExpectColor(c.info[0], {255, 0, 0, 128}); }},
        {"4-digit hex carries its alpha", "<c=0f08>R", none, "R",
         [](const auto& c) { ExpectColor(c.info[0], {0, 255, 0, 136}); }},
        {"built-in name is opaque", "<c=green>G", none, "G",
         [](const auto& c) { ExpectColor(c.info[0], {0, 255, 0, 255}); }},
        {"clear is black, not transparent", "<c=clear>x", none, "x",
         [](const auto& c) { ExpectColor(c.info[0], {0, 0, 0, 255}); }},
        {"named colour of the data, all channels", "<c=Brand>x", none, "x",
         [](const auto& c) { ExpectColor(c.info[0], {10, 20, 30, 40}); }},
        {"a gradient wins over the built-in name", "<c=red>x", none, "x",
         [](const auto& c) {
             // The test data has a gradient with the name of a built-in colour. Gradients are
             // looked up first, and using one also marks the text as animated.
             ASSERT_TRUE(c.info[0].gradientData);
             EXPECT_EQ(c.info[0].gradientData->name, "red");
             EXPECT_FALSE(c.info[0].colorData);
             EXPECT_TRUE(c.animateText);
         }},
        {"unknown name takes the text colour, opaque", "<c=nosuchname>x", none, "x",
         [](const auto& c) { ExpectColor(c.info[0], {255, 255, 255, 255}); }},
        {"colour ends", "<c=green>a</c>b", none, "ab", [](const auto& c) { EXPECT_FALSE(c.info[1].colorData); }},
        {"unknown tag shown literally", "<foo>x", none, "<foo>x", [](const auto&) {}},
        {"a lone less-than", "a < b", none, "a < b", [](const auto&) {}},
        {"no closing bracket", "<b", none, "<b", [](const auto&) {}},
        {"unknown head with a value", "<b=1>x", none, "<b=1>x", [](const auto&) {}},
        {"image of the data", "a<q=star>b", none, "a`b",
         [](const auto& c) {
             // The image takes one placeholder character, so a, the image and b are records 0, 1
             // and 2.
             ASSERT_TRUE(c.info[1].quadData);
             EXPECT_EQ(c.info[1].quadData->name, "star");
             EXPECT_FALSE(c.info[0].quadData);
             EXPECT_FALSE(c.info[2].quadData);
         }},
        {"unknown image leaves no placeholder", "<quad=nothing>x", none, "x",
         [](const auto& c) { EXPECT_FALSE(c.info[0].quadData); }},
        {"bold and italic nest", "<b>B<i>X</i></b>n", none, "BXn",
         [](const auto& c) {
             // Styles add up while tags are open: X is inside both tags, and n comes after both
             // have closed.
             EXPECT_EQ(c.info[0].glyphInfo.style, FontStyle::Bold);
             EXPECT_EQ(c.info[1].glyphInfo.style, FontStyle::BoldAndItalic);
             EXPECT_EQ(c.info[2].glyphInfo.style, FontStyle::Normal);
         }},
        {"closing bold keeps the text's own bold", "</b>x<i>y</i>", [](auto& s) { s.fontStyle = FontStyle::Bold; },
         "xy",
         [](const auto& c) {
             // The end tag has no opening partner here and cannot remove the bold that comes from
             // the settings, so the italic tag still yields both styles.
             EXPECT_EQ(c.info[0].glyphInfo.style, FontStyle::Bold);
             EXPECT_EQ(c.info[1].glyphInfo.style, FontStyle::BoldAndItalic);
         }},
        {"preset and its end", "<p=Big>x</p>y", none, "xy",
         [](const auto& c) {
             // The preset sets size, colour, shadow and outline together, and its end tag must
             // undo all four for the next character.
             EXPECT_FLOAT_EQ(c.info[0].fontSize, 2.0f);
             ExpectColor(c.info[0], {0, 128, 255, 255});
             ASSERT_TRUE(c.info[0].shadowData);
             EXPECT_FLOAT_EQ(c.info[0].shadowData->offset.x, 0.1f);
             ASSERT_TRUE(c.info[0].outlineData);
             EXPECT_FLOAT_EQ(c.info[0].outlineData->offset, 0.05f);
             EXPECT_FLOAT_EQ(c.info[1].fontSize, 1.0f);
             EXPECT_FALSE(c.info[1].colorData || c.info[1].shadowData || c.info[1].outlineData);
         }},
        {"unknown preset changes nothing", "<preset=None>x", none, "x",
         [](const auto& c) { EXPECT_FALSE(c.info[0].colorData); }},
        {"rich text off shows tags", "<b>x</b>", [](auto& s) { s.richText = false; }, "<b>x</b>",
         [](const auto& c) { EXPECT_EQ(c.info[1].glyphInfo.style, FontStyle::Normal); }},
        {"upper case after names are read", "<c=green>abc", [](auto& s) { s.textCase = UI::TextCase::Upper; }, "ABC",
         [](const auto& c) { ExpectColor(c.info[2], {0, 255, 0, 255}); }},
        {"lower case", "AbC", [](auto& s) { s.textCase = UI::TextCase::Lower; }, "abc", [](const auto&) {}},
        {"a tag at the end leaves no record", "ab<b>", none, "ab", [](const auto& c) { EXPECT_EQ(c.info.size(), 2u); }},
        {"trimming keeps each record's style", "  <b>h</b>i ", [](auto& s) { s.lineBreaking = true; }, "hi",
         [](const auto& c) {
             // Trimming must drop records along with their characters: five characters shrink to
             // two. If only the text were cut, h would get the record of a leading space and lose
             // its bold.
             ASSERT_EQ(c.info.size(), 2u);
             EXPECT_EQ(c.info[0].glyphInfo.style, FontStyle::Bold);
             EXPECT_EQ(c.info[1].glyphInfo.style, FontStyle::Normal);
         }},
        {"without emoji surrogates are dropped", "a\xF0\x9F\x98\x80<b>b", none, "ab",
         [](const auto& c) {
             // The emoji is two surrogate units in UTF-16. Their records go with them, so b is
             // record 1 and still carries the style of its tag.
             ASSERT_EQ(c.info.size(), 2u);
             EXPECT_EQ(c.info[1].glyphInfo.style, FontStyle::Bold);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts every row from fresh settings, so one row's setup cannot leak into the next. This
        // clears the font too, which is why it is set again.
        settings = {};
        settings.font = font.get();
        settings.richText = true;
        // The alpha of 200 differs from 255 on purpose: a row that expects an opaque colour would
        // fail if the text's alpha were mixed in while parsing.
        settings.color = {255, 255, 255, 200};
        // Has to come after the defaults, or they would overwrite what the row asks for.
        c.setup(settings);
        const UI::TextContent parsed = Parse(c.source);
        EXPECT_EQ(Display(parsed), c.display);
        // Records may outnumber the characters, but each character needs one. Rows that depend on
        // the exact count check it themselves.
        ASSERT_GE(parsed.info.size(), parsed.hyphenedText.size());
        c.check(parsed);
    }
}

TEST_F(MarkupTest, RecordsCarryTheirGlyphsAndTheCleanedValue) {
    settings.quality = 40;
    const UI::TextContent c = Parse("a\tb\r\n<size=2>c");
    // The source string itself is cleaned: the tab becomes four spaces and the carriage return
    // goes, while the tag stays. Only the display text loses the tag.
    EXPECT_EQ(value, u"a    b\n<size=2>c");
    EXPECT_EQ(Display(c), "a    b\nc");
    Engine::CharacterInfo a;
    // Asks the font for the same letter at the same pixel size, so the record can be compared with
    // the font's own metrics.
    ASSERT_TRUE(font->GetCharacterInfo(u'a', a, 40));
    EXPECT_EQ(c.info[0].glyphInfo.advance, a.advance);
    EXPECT_EQ(c.info[0].glyphInfo.size, 40);
    EXPECT_EQ(c.info[0].quality, 40);
    // The size markup scales the record, not the glyph's pixel size.
    EXPECT_EQ(c.info[7].glyphInfo.size, 40);
    // Record 7 is c: a is 0, the spaces are 1 to 4, b is 5 and the break is 6.
    EXPECT_FLOAT_EQ(c.info[7].fontSize, 2.0f);
}

TEST_F(MarkupTest, ReusingTheParseResetsPositionsAndSizesOnly) {
    UI::TextContent c = Layout("<c=green><size=2>ab cd</size></c>", {100, 100});
    // Confirms that the layout really moved a record; otherwise the zero positions checked below
    // would prove nothing.
    EXPECT_NE(c.info[1].position.x, 0.0f);
    // With false the existing text and records are kept and only prepared for another layout.
    UI::TextParser::ProcessText(c, value, false, settings, UI::TextData::Instance());
    EXPECT_EQ(Display(c), "ab cd");
    for (const auto& r : c.info) {
        EXPECT_EQ(r.position, glm::vec3(0));
        // The size falls back to the text's scale of 1 although the source asks for 2, while the
        // colour from the markup survives.
        EXPECT_FLOAT_EQ(r.fontSize, 1.0f);
        EXPECT_FALSE(r.scaledSize);
        ExpectColor(r, {0, 255, 0, 255});
    }
}

TEST_F(MarkupTest, RuntimeImagesComeAfterTheDataAndTheFirstRegistrationWins) {
    auto first = std::make_shared<UI::QuadData>();
    first->name = "coin";
    auto second = std::make_shared<UI::QuadData>();
    second->name = "other coin";
    UI::TextData::AddRuntimeQuad("coin", first);
    // The name is already taken, so this call must leave the first image in place.
    UI::TextData::AddRuntimeQuad("coin", second);
    auto star = std::make_shared<UI::QuadData>();
    // This image has no sprite, but the test data has a star that does. The sprite found below
    // therefore shows that the data is searched before runtime images.
    UI::TextData::AddRuntimeQuad("star", star);
    const UI::TextContent c = Parse("<q=coin><q=star>");
    EXPECT_EQ(Display(c), "``");
    // Compares the shared pointers, so the record must refer to the registered object itself and
    // not to a copy.
    EXPECT_EQ(c.info[0].quadData, first);
    ASSERT_TRUE(c.info[1].quadData->sprite);
    EXPECT_EQ(c.info[1].quadData->sprite->Name(), "Star");
}

TEST(TextDataTest, AMissingStyleAssetIsBlankAndEveryNameFallsBack) {
    TestSupport::TempFolder empty("no-text-data");
    // A separate host over an empty folder is needed, since the style data belongs to the running
    // host's content.
    Engine::TestHost other(empty.ContentOptions());
    other.BootEmpty();
    // The settings take only a raw pointer below, so this owner has to live until the last use of
    // the font.
    auto font = UI::TextData::DefaultFont();
    UI::TextSettings settings;
    settings.font = font.get();
    settings.richText = true;
    settings.color = {255, 255, 255, 200};
    const UI::TextData& data = UI::TextData::Instance();
    EXPECT_TRUE(data.colors.empty() && data.gradients.empty() && data.quads.empty() && data.presets.empty());
    // A missing asset is a normal case and leaves no log entry, unlike a broken one.
    EXPECT_TRUE(other.Log().empty());
    UI::TextContent c;
    // Each tag names something the blank data lacks. The colour falls back to the built-in red,
    // and the image and preset tags vanish without a placeholder.
    std::u16string source = u"<c=red>a<q=star>b<p=Big>c";
    UI::TextParser::ProcessText(c, source, true, settings, data);
    EXPECT_EQ(Engine::Unicode::Utf16ToUtf8(c.hyphenedText), "abc");
    ExpectColor(c.info[0], {255, 0, 0, 255});
    // Record 1 is b, because the unknown image left nothing between a and b.
    EXPECT_FALSE(c.info[1].quadData);
    EXPECT_EQ(font->Name(), "Arial.ttf");
}

TEST(TextDataTest, ABrokenStyleAssetIsReportedAndReplacedByABlankOne) {
    TestSupport::TempFolder content("bad-text-data");
    // The preset refers to a gradient that is not defined. That rejects the whole asset, so no
    // preset is left.
    content.WriteResource("Text/TextData", R"({ "presets": [{ "name": "Gold", "gradient": "Missing" }] })");
    Engine::TestHost host(content.ContentOptions());
    host.BootEmpty();
    EXPECT_TRUE(UI::TextData::Instance().presets.empty());
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Text/TextData"));
    // The log must name the missing gradient as well as the asset, so the faulty entry can be
    // found.
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Missing"));
    // Read once per run.
    UI::TextData::Instance();
    // Still one entry after the second call: the blank replacement is kept and the asset is not
    // read again.
    EXPECT_EQ(host.CountLog("Text/TextData"), 1);
}

TEST(TextDataTest, AnImageNamingNoSpriteIsReportedAndTheRestReads) {
    TestSupport::TempFolder content("text-data-missing-sprite");
    // Here only the sprite is missing. Unlike an unknown gradient in a preset, this does not
    // reject the asset: the image stays with an empty sprite and the colour is still read.
    content.WriteResource("Text/TextData", R"({ "colors": [{ "name": "Brand", "color": [1, 2, 3, 4] }],
        "quads": [{ "name": "gone", "sprite": "Icons/Gone" }] })");
    Engine::TestHost host(content.ContentOptions());
    host.BootEmpty();
    const UI::TextData& data = UI::TextData::Instance();
    ASSERT_TRUE(data.FindQuad("gone"));
    EXPECT_FALSE(data.FindQuad("gone")->sprite);
    EXPECT_TRUE(data.FindColor("Brand"));
    EXPECT_TRUE(host.HasLog(Engine::LogType::Error, "Icons/Gone"));
}

TEST(TextDataTest, TheShippedStyleDataReads) {
    // Without options the host runs on the shipped content, so this test guards the real style
    // data.
    Engine::TestHost shipped;
    shipped.BootEmpty();
    const UI::TextData& data = UI::TextData::Instance();
    EXPECT_TRUE(shipped.Log().empty());
    EXPECT_EQ(data.DefaultFontName(), "Arial.ttf");
    ASSERT_TRUE(data.FindQuad("Income"));
    // Every image's sprite was found (a missing one is logged).
    ASSERT_TRUE(data.FindQuad("Income")->sprite);
    EXPECT_TRUE(data.FindQuad("Income")->Texture());
    for (const auto& preset : data.presets) {
        // Reads as "if the flag is set, the data must be there". Presets without the flag pass.
        EXPECT_TRUE(!preset->isGradient || preset->gradientData) << preset->name;
        EXPECT_TRUE(!preset->isShadow || preset->shadow) << preset->name;
        EXPECT_TRUE(!preset->isOutline || preset->outline) << preset->name;
    }
}

TEST(TextHexTest, ValidCodesAndTheirColours) {
    // A code has 3, 4, 6 or 8 hex digits, in either case or mixed.
    for (const char16_t* valid : {u"FFF", u"ffff", u"123456", u"89abCDEF"})
        EXPECT_TRUE(UI::TextParser::ValidHexcode(valid));
    // "#FFF" has an allowed length of four, so it is refused for its first character: codes are
    // written without the hash sign.
    for (const char16_t* invalid : {u"", u"FF", u"12345", u"1234567", u"GGG", u"#FFF", u"123456789"})
        EXPECT_FALSE(UI::TextParser::ValidHexcode(invalid));
    // Short codes double each digit: 1, a and 2 become 11, AA and 22. With no alpha digits the
    // colour is opaque.
    EXPECT_EQ(UI::TextParser::HexToColor(u"1a2"), Color32(0x11, 0xAA, 0x22, 255));
    // Eight digits are read in pairs as red, green, blue and alpha.
    EXPECT_EQ(UI::TextParser::HexToColor(u"12345678"), Color32(0x12, 0x34, 0x56, 0x78));
}

TEST(TextStyleTest, AddAndSubtract) {
    using P = UI::TextParser;
    const FontStyle N = FontStyle::Normal, B = FontStyle::Bold, I = FontStyle::Italic, BI = FontStyle::BoldAndItalic;
    struct Row {
        // The style before the call, then the expected results of adding bold, adding italic,
        // removing bold and removing italic.
        FontStyle old, addB, addI, subB, subI;
    };
    // Covers all four styles. Adding a style already held, or removing one not held, changes
    // nothing: italic without bold stays italic.
    for (const Row& r : {Row{N, B, I, N, N}, Row{B, B, BI, N, B}, Row{I, BI, I, I, N}, Row{BI, BI, BI, I, B}}) {
        EXPECT_EQ(P::AddStyle(r.old, B), r.addB);
        EXPECT_EQ(P::AddStyle(r.old, I), r.addI);
        EXPECT_EQ(P::SubtractStyle(r.old, B), r.subB);
        EXPECT_EQ(P::SubtractStyle(r.old, I), r.subI);
    }
}

TEST(StringBuilderExtensionsTest, SearchSliceAndCase) {
    using S = UI::StringBuilderExtensions;
    // Eight units long: the first tag is at 1 to 3, c at 4 and the second tag at 5 to 7.
    const std::u16string text = u"a<b>c<b>";
    EXPECT_EQ(S::IndexOf(text, u"<b>", 0), 1);
    // Starting at 2 is already past the opening bracket of the first tag, so the second one is
    // found.
    EXPECT_EQ(S::IndexOf(text, u"<b>", 2), 5);
    EXPECT_EQ(S::IndexOf(text, u"<b>x", 5), -1);  // would run past the end
    // An empty search string matches at the start index itself, as long as that index is inside
    // the text. Index 8 equals the length and gives -1.
    EXPECT_EQ(S::IndexOf(text, u"", 3), 3);
    EXPECT_EQ(S::IndexOf(text, u"", 8), -1);
    EXPECT_EQ(S::IndexOf(text, u"c", 0, 1), 4);  // count only has to be positive
    EXPECT_THROW(S::IndexOf(text, u"c", 0, 0), std::out_of_range);
    EXPECT_EQ(S::Substring(text, 1, 3), u"<b>");
    EXPECT_EQ(S::Substring(text, 2, 0), u"");
    EXPECT_THROW(S::Substring(text, -1, 1), std::out_of_range);
    // 6 + 3 = 9 runs past the length of 8. The slice is refused rather than shortened.
    EXPECT_THROW(S::Substring(text, 6, 3), std::out_of_range);
    std::u16string word = u"Straße";
    // The form with an index changes the single character there; the form without one goes over
    // the whole string.
    S::ToCase(word, 0, UI::TextCase::Lower);
    EXPECT_EQ(word, u"straße");
    S::ToCase(word, UI::TextCase::Upper);
    EXPECT_EQ(word, u"STRAßE");  // no single-character upper form
    // The value 7 is cast on purpose to get a case outside those the function handles, which must
    // throw instead of leaving the text as it is.
    EXPECT_THROW(S::ToCase(word, static_cast<UI::TextCase>(7)), std::out_of_range);
}

}  // namespace
}  // namespace UiTests
