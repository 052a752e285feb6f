/*
 * Checks conversion between UTF-8 and UTF-16, code point reading, character classes and case
 * mapping on short literals. Malformed input becomes U+FFFD in a conversion, while reading a code
 * point hands a lone surrogate back as it is. The tests share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include "Engine/Text/Unicode.h"

namespace {

namespace U = Engine::Unicode;

TEST(UnicodeTest, Utf8AndUtf16ConvertBothWaysWithReplacementOfBadUnits) {
    const std::string text = "a\xC3\xA9\xE2\x86\x92\xF0\x9F\x98\x80";  // a, é, →, 😀
    const std::u16string wide = U::Utf8ToUtf16(text);
    EXPECT_EQ(wide, u"a\u00E9\u2192\U0001F600");
    // The emoji takes a surrogate pair, so four characters make 1 + 1 + 1 + 2 = 5 units.
    EXPECT_EQ(wide.size(), 5u);
    EXPECT_EQ(U::Utf16ToUtf8(wide), text);
    // The literal is split because a hex escape takes in each hex digit after it, and b is one.
    EXPECT_EQ(U::Utf8ToUtf16("a\xFF" "b"), u"a\uFFFD" u"b");
    EXPECT_EQ(U::Utf16ToUtf8(u"a\xD83D" u"b"), "a\xEF\xBF\xBD" "b");
}

TEST(UnicodeTest, CodePointsReadPairsAsOneAndLoneSurrogatesAsThemselves) {
    const std::u16string text = u"\U0001F600\xD83Dx";
    EXPECT_EQ(U::CodePointAt(text, 0).value, 0x1F600u);
    EXPECT_EQ(U::CodePointAt(text, 0).length, 2);
    EXPECT_EQ(U::CodePointAt(text, 1).value, 0xDE00u);  // the low half on its own
    EXPECT_EQ(U::CodePointAt(text, 2).value, 0xD83Du);
    EXPECT_EQ(U::CodePointAt(text, 2).length, 1);
    // An index past the end gives length 0 instead of failing.
    EXPECT_EQ(U::CodePointAt(text, 9).length, 0);
}

TEST(UnicodeTest, MarksAndWhiteSpace) {
    for (char32_t mark : {U'\u0301', U'\uFE0F', U'\u20E3', U'\u0483'}) EXPECT_TRUE(U::IsCombiningMark(mark)) << static_cast<int>(mark);
    for (char32_t other : {U'a', U'\u200D', U'\U0001F3FB', U'\u2192'}) EXPECT_FALSE(U::IsCombiningMark(other)) << static_cast<int>(other);
    for (char16_t space : {u' ', u'\t', u'\n', u'\u00A0', u'\u3000'}) EXPECT_TRUE(U::IsWhiteSpace(space));
    for (char16_t other : {u'a', u'`', u'\u200D'}) EXPECT_FALSE(U::IsWhiteSpace(other));
}

TEST(UnicodeTest, CaseMapping) {
    struct Case {
        char16_t lower, upper;
    };
    const Case pairs[] = {{u'a', u'A'},         {u'z', u'Z'},         {u'\u00E9', u'\u00C9'}, {u'\u00FF', u'\u0178'},
                          {u'\u0101', u'\u0100'}, {u'\u013A', u'\u0139'}, {u'\u017E', u'\u017D'}, {u'\u03C3', u'\u03A3'},
                          {u'\u044F', u'\u042F'}, {u'\u0451', u'\u0401'}};
    for (const auto& c : pairs) {
        EXPECT_EQ(U::ToUpper(c.lower), c.upper) << static_cast<int>(c.lower);
        EXPECT_EQ(U::ToLower(c.upper), c.lower) << static_cast<int>(c.upper);
    }
    // U+00F7 and U+00D7 lie 0x20 apart like the Latin letters around them, yet are not a case
    // pair.
    for (char16_t same : {u'1', u'`', u'\u00F7', u'\u00D7', u'\u4E2D'}) {
        EXPECT_EQ(U::ToUpper(same), same);
        EXPECT_EQ(U::ToLower(same), same);
    }
    // These mappings run one way, so they cannot stand in the table above.
    EXPECT_EQ(U::ToUpper(u'\u03C2'), u'\u03A3');  // final sigma
    EXPECT_EQ(U::ToUpper(u'\u0131'), u'I');       // dotless i
    EXPECT_EQ(U::ToLower(u'\u0130'), u'i');
}

}  // namespace
