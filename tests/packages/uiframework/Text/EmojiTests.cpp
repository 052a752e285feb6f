/*
 * Checks how UTF-16 text is cut into emoji and how parsing turns each emoji into one placeholder
 * record with its own image. The table test drives EmojiHelper directly, asking IsEmoji at an
 * index and then GetFirstEmoji for the units to take. The fixture tests go through Parse and look
 * at the display text, the records and the textures listed by EmojiTexture::Emojis. Those textures
 * are shared between parses, so the order of the parses inside a test matters.
 */
#include <string>
#include <vector>

#include "TextFixture.h"
#include "UIFramework/Text/Emoji/EmojiHelper.h"
#include "UIFramework/Text/Emoji/EmojiTexture.h"

namespace UiTests {
namespace {

using UI::EmojiHelper;

// Splits text into emoji clusters and the code units between them, the way parsing walks it.
std::vector<std::u16string> Clusters(const std::u16string& text) {
    std::vector<std::u16string> out;
    for (std::size_t i = 0; i < text.size();) {
        if (EmojiHelper::IsEmoji(text, i)) {
            out.push_back(EmojiHelper::GetFirstEmoji(text, i));
            // Steps over the whole cluster, so its joiners, tones and selectors are not tested on
            // their own. The cluster must hold at least one unit, or the loop would not end.
            i += out.back().size();
        } else {
            // The leading quote lets the expected lists tell plain text from an emoji: a lone
            // digit 1 comes out as '1, while a keycap comes out unmarked.
            out.push_back(u"'" + text.substr(i, 1));  // not an emoji
            ++i;
        }
    }
    return out;
}

TEST(EmojiClusterTest, Clusters) {
    // Each person is a surrogate pair and the joiner is one unit, so the joined family is
    // 2+1+2+1+2 = 8 units.
    const std::u16string man = u"\U0001F468", woman = u"\U0001F469", girl = u"\U0001F467", zwj = u"\u200D";
    const std::u16string thumbs = u"\U0001F44D", tone = u"\U0001F3FD", laptop = u"\U0001F4BB";
    const std::u16string de = u"\U0001F1E9\U0001F1EA", fr = u"\U0001F1EB\U0001F1F7";
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::u16string> clusters;
    };
    const std::vector<Case> cases = {
        {"keycap with its selector", u"1\uFE0F\u20E3", {u"1\uFE0F\u20E3"}},
        {"keycap then a letter", u"#\uFE0F\u20E3x", {u"#\uFE0F\u20E3", u"'x"}},
        {"a digit alone is text", u"1", {u"'1"}},
        {"a digit before a keycap without selector is text", u"1\u20E3", {u"'1", u"'\u20E3"}},
        {"family joined whole", man + zwj + woman + zwj + girl, {man + zwj + woman + zwj + girl}},
        {"skin tone with its base, then a second emoji", thumbs + tone + thumbs, {thumbs + tone, thumbs}},
        {"tone, joiner and profession", woman + tone + zwj + laptop + u"a", {woman + tone + zwj + laptop, u"'a"}},
        {"selector with its base", u"\u2764\uFE0Fx", {u"\u2764\uFE0F", u"'x"}},
        {"flag ends after its pair", de + u"x", {de, u"'x"}},
        {"two flags", de + fr, {de, fr}},
        {"an emoji does not take a flag after it", thumbs + de, {thumbs, de}},
        {"arrows count", u"\u2192", {u"\u2192"}},
        {"a lone surrogate is not an emoji", u"\xD83D" u"a", {u"'\xD83D", u"'a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Clusters(c.text), c.clusters);
    }
}

class EmojiTextTest : public TextTest {
protected:
    EmojiTextTest() { settings.allowEmoji = true; }
};

TEST_F(EmojiTextTest, AnEmojiBecomesOnePlaceholderCarryingItsImage) {
    settings.emojisData.size = {1.2f, 1.1f};
    settings.emojisData.offset = {0, -0.1f, 0};
    const std::u16string family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467";
    // Gives three records: a at 0, the family's placeholder at 1 and b at 2.
    const UI::TextContent c = Parse("a" + Engine::Unicode::Utf16ToUtf8(family) + "<b>b");
    EXPECT_EQ(Display(c), "a`b");
    EXPECT_EQ(c.countEmojis, 1);
    EXPECT_FALSE(c.onlyOneEmoji);
    ASSERT_TRUE(c.info[1].quadData);
    const UI::QuadData& image = *c.info[1].quadData;
    EXPECT_EQ(image.size, glm::vec2(1.2f, 1.1f));
    EXPECT_EQ(image.offset, glm::vec3(0, -0.1f, 0));
    EXPECT_EQ(image.name, "");
    EXPECT_FALSE(image.isColored);
    ASSERT_TRUE(image.emojiTexture);
    // Length counts UTF-16 units, 8 for this family, not the people in it.
    EXPECT_EQ(image.emojiTexture->Length(), static_cast<int>(family.size()));
    EXPECT_FALSE(c.info[0].quadData || c.info[2].quadData);
    EXPECT_EQ(c.info[2].glyphInfo.style, Engine::FontStyle::Bold);
    // One entry for the joined family: its three members got no textures of their own.
    EXPECT_EQ(UI::EmojiTexture::Emojis().size(), 1u);
}

TEST_F(EmojiTextTest, OneTexturePerEmojiForTheRunSizedByTheFirstText) {
    settings.quality = 300;
    const UI::TextContent first = Parse("\xF0\x9F\x98\x80");
    EXPECT_TRUE(first.onlyOneEmoji);
    const auto texture = first.info[0].quadData->emojiTexture;
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(texture->Height(), 256);
    // The lower quality must not touch the texture already made. Only the emoji first met in the
    // next parse gets the small size of 8.
    settings.quality = 4;
    const UI::TextContent second = Parse("x\xF0\x9F\x98\x80\xF0\x9F\x98\x81");
    EXPECT_EQ(second.countEmojis, 2);
    EXPECT_FALSE(second.onlyOneEmoji);
    EXPECT_EQ(second.info[1].quadData->emojiTexture, texture);
    EXPECT_EQ(second.info[2].quadData->emojiTexture->Width(), 8);
}

TEST_F(EmojiTextTest, WithEmojiOffTheirUnitsAreDroppedAndNothingIsDrawn) {
    settings.allowEmoji = false;
    // The literal is split before b because a hex escape would take that letter as one more digit.
    const UI::TextContent c = Parse("a\xF0\x9F\x98\x80" "b\xE2\x86\x92");
    EXPECT_EQ(Display(c), "ab\xE2\x86\x92");  // the arrow is no surrogate
    EXPECT_EQ(c.countEmojis, 0);
    EXPECT_TRUE(UI::EmojiTexture::Emojis().empty());
}

}  // namespace
}  // namespace UiTests
