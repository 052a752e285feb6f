/*
 * Checks fonts as a source of glyph metrics and of a shared texture atlas. Characters are first
 * requested at a size and style, which draws them into the atlas, and can then be looked up with
 * GetCharacterInfo. When the atlas grows, glyphs move and an event is raised, so texture
 * coordinates obtained before are out of date. The remaining tests cover built-in fonts by name
 * and the errors for missing font files.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Text/Font.h"
#include "Engine/Text/FontFiles.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using Engine::CharacterInfo;
using Engine::Font;
using Engine::FontStyle;

class FontTest : public TestSupport::EngineTest {
protected:
    std::shared_ptr<Font> Arial() { return Font::GetBuiltinResource("Arial.ttf"); }
};

// Arial's (and so Liberation Sans') advance widths in font units of a 2048-unit em.
TEST_F(FontTest, ArialMetricsMatchTheFontsDesignUnits) {
    auto font = Arial();
    struct Case {
        char16_t ch;
        FontStyle style;
        int unitsPerEm2048;
    };
    const Case cases[] = {
        {u'A', FontStyle::Normal, 1366}, {u'i', FontStyle::Normal, 455}, {u'W', FontStyle::Normal, 1933},
        {u' ', FontStyle::Normal, 569},  {u'A', FontStyle::Bold, 1479},  {u'm', FontStyle::Italic, 1706},
    };
    for (int size : {16, 64, 100}) {
        for (const auto& c : cases) {
            font->RequestCharactersInTexture(std::u16string(1, c.ch), size, c.style);
            CharacterInfo info;
            ASSERT_TRUE(font->GetCharacterInfo(c.ch, info, size, c.style)) << static_cast<int>(c.ch);
            // Design units scale by size / 2048: 'A' at 64 gives 1366 * 64 / 2048 = 42.7 pixels.
            // The tolerance of one pixel leaves room for rounding to whole pixels.
            const double expected = c.unitsPerEm2048 * size / 2048.0;
            EXPECT_NEAR(info.advance, expected, 1.0) << "char " << static_cast<int>(c.ch) << " at " << size;
            EXPECT_EQ(info.size, size);
            EXPECT_EQ(info.style, c.style);
            EXPECT_EQ(info.index, c.ch);
            EXPECT_EQ(info.glyphWidth, info.maxX - info.minX);
        }
    }
    // 'A' stands on the baseline and reaches the cap height (1409 units).
    CharacterInfo a;
    // 'A' at 64 in the normal style was already requested by the loop above.
    ASSERT_TRUE(font->GetCharacterInfo(u'A', a, 64, FontStyle::Normal));
    EXPECT_NEAR(a.minY, 0, 1);
    // 1409 * 64 / 2048 is about 44 pixels.
    EXPECT_NEAR(a.maxY, 1409 * 64 / 2048.0, 1.5);
    // Ascent 1854 and line height (ascent + descent 434 + gap 67) in units, at the metrics size.
    EXPECT_NEAR(font->Ascent(), 1854 * 16 / 2048.0, 1.0);
    // 2355 * 16 / 2048 is about 18.4 pixels. The metrics belong to a fixed size of 16, whatever
    // sizes were requested before.
    EXPECT_NEAR(font->LineHeight(), (1854 + 434 + 67) * 16 / 2048.0, 1.0);
}

// Character, size and style together identify a glyph. A request for Q at 40 makes neither 41 nor
// bold available, and a lookup does not render what is missing.
TEST_F(FontTest, GlyphsAreFoundOnlyAtTheSizeAndStyleTheyWereRequestedAt) {
    auto font = Arial();
    CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(u'Q', info, 40, FontStyle::Normal));
    font->RequestCharactersInTexture(u"Q", 40, FontStyle::Normal);
    EXPECT_TRUE(font->GetCharacterInfo(u'Q', info, 40, FontStyle::Normal));
    EXPECT_FALSE(font->GetCharacterInfo(u'Q', info, 41, FontStyle::Normal));
    EXPECT_FALSE(font->GetCharacterInfo(u'Q', info, 40, FontStyle::Bold));
    // Sizes below one are not rendered.
    font->RequestCharactersInTexture(u"Q", 0, FontStyle::Normal);
    EXPECT_FALSE(font->GetCharacterInfo(u'Q', info, 0, FontStyle::Normal));
}

TEST_F(FontTest, LineBreaksAreEmptyAndMissingCharactersAreNotFound) {
    auto font = Arial();
    CharacterInfo info;
    // A line break is found without having been requested, with no advance and no width.
    ASSERT_TRUE(font->GetCharacterInfo(u'\n', info, 64, FontStyle::Normal));
    EXPECT_EQ(info.advance, 0);
    EXPECT_EQ(info.maxX - info.minX, 0);
    EXPECT_EQ(info.size, 64);
    // A lone surrogate and a private-use character the font lacks.
    font->RequestCharactersInTexture(u"\xD83D\xE000", 64, FontStyle::Normal);
    EXPECT_FALSE(font->GetCharacterInfo(u'\xD83D', info, 64, FontStyle::Normal));
    EXPECT_FALSE(font->GetCharacterInfo(u'\xE000', info, 64, FontStyle::Normal));
    // HasCharacter takes no size or style: it asks about the font, not about what has been
    // requested.
    EXPECT_FALSE(font->HasCharacter(u'\xE000'));
    EXPECT_TRUE(font->HasCharacter(u'A'));
}

// The atlas corners of a glyph frame exactly its coverage pixels.
void ExpectGlyphInAtlas(const Font& font, const CharacterInfo& info) {
    const float w = static_cast<float>(font.AtlasWidth()), h = static_cast<float>(font.AtlasHeight());
    // Texture coordinates are fractions of the atlas, so multiplying by its width gives pixels
    // again.
    EXPECT_FLOAT_EQ((info.uvTopRight.x - info.uvTopLeft.x) * w, static_cast<float>(info.glyphWidth));
    EXPECT_FLOAT_EQ((info.uvTopLeft.y - info.uvBottomLeft.y) * h, static_cast<float>(info.maxY - info.minY));
    EXPECT_EQ(info.uvBottomRight, glm::vec2(info.uvTopRight.x, info.uvBottomLeft.y));
    int covered = 0;
    // A coordinate times the width may land just beside a whole number, and a plain cast would
    // then drop to the pixel before. Rounding finds the intended one.
    const int x0 = static_cast<int>(std::lround(info.uvBottomLeft.x * w));
    const int y0 = static_cast<int>(std::lround(info.uvBottomLeft.y * h));
    for (int y = y0; y < y0 + (info.maxY - info.minY); ++y) {
        for (int x = x0; x < x0 + info.glyphWidth; ++x) {
            // The atlas holds one coverage value per pixel, row after row. Any value above 0
            // counts as drawn.
            covered += font.AtlasPixels()[static_cast<std::size_t>(y * font.AtlasWidth() + x)] > 0;
        }
    }
    // A frame around empty pixels would mean the coordinates do not belong to the glyph, so this
    // must not be used for blank characters such as a space.
    EXPECT_GT(covered, 0);
}

TEST_F(FontTest, AGrowingAtlasMovesEveryGlyphAndRaisesTheRebuiltEventOncePerRequest) {
    auto font = Arial();
    font->RequestCharactersInTexture(u"AB", 32, FontStyle::Normal);
    CharacterInfo before;
    ASSERT_TRUE(font->GetCharacterInfo(u'B', before, 32, FontStyle::Normal));
    ExpectGlyphInAtlas(*font, before);
    const int width = font->AtlasWidth();

    int raised = 0;
    Font* rebuilt = nullptr;
    // The handler refers to raised and rebuilt, which are declared first so that they outlive the
    // subscription.
    Engine::ScopedSubscription sub = Font::TextureRebuilt.Subscribe([&](Font* f) {
        ++raised;
        rebuilt = f;
    });
    const std::u16string many = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    font->RequestCharactersInTexture(many, 180, FontStyle::Normal);
    // A single request for 62 large glyphs raises one event, however often the atlas had to grow
    // on the way.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(rebuilt, font.get());
    EXPECT_GT(font->AtlasWidth() * font->AtlasHeight(), width * width);

    CharacterInfo after;
    // The same glyph has to be looked up again, because the coordinates in before refer to the
    // atlas as it was.
    ASSERT_TRUE(font->GetCharacterInfo(u'B', after, 32, FontStyle::Normal));
    ExpectGlyphInAtlas(*font, after);
    for (char16_t ch : many) {
        CharacterInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(ch, info, 180, FontStyle::Normal));
        ExpectGlyphInAtlas(*font, info);
    }
    // Nothing new: no rebuild.
    font->RequestCharactersInTexture(many, 180, FontStyle::Normal);
    // A request in which every glyph is already present leaves the atlas alone, so the count stays
    // at 1.
    EXPECT_EQ(raised, 1);
}

TEST_F(FontTest, BuiltinFontsResolveByNameOncePerRun) {
    auto arial = Arial();
    EXPECT_EQ(arial->Name(), "Arial.ttf");
    // Asking again by name returns the same shared object, so its atlas and requested glyphs are
    // shared too.
    EXPECT_EQ(Arial(), arial);
    EXPECT_TRUE(arial->Dynamic());
    auto fallback = Font::BuiltinFallback();
    EXPECT_NE(fallback, arial);
    EXPECT_EQ(Font::BuiltinFallback(), fallback);
    try {
        Font::GetBuiltinResource("Comic.ttf");
        FAIL() << "an unknown built-in font was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Comic.ttf"), std::string::npos);
    }
}

TEST_F(FontTest, MissingFontFilesAreErrorsNamingTheFontAndTheFolders) {
    TestSupport::TempFolder empty("no-fonts");
    // Has to be set before the first request for a font in this test, as resolved fonts are kept
    // and reused.
    Engine::FontFiles::SetSearchPaths({empty.Path()});
    try {
        Font::GetBuiltinResource("Arial.ttf");
        FAIL() << "no error without the font files";
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        // The built-in name Arial.ttf is served by Liberation Sans, so the message names that font
        // and its file rather than just the name asked for.
        EXPECT_NE(message.find("Liberation Sans"), std::string::npos) << message;
        EXPECT_NE(message.find("LiberationSans-Regular.ttf"), std::string::npos) << message;
        EXPECT_NE(message.find(empty.Path().string()), std::string::npos) << message;
    }
    // The error type differs from the one above: a bad or unavailable name is an invalid argument,
    // while the fallback takes no name and reports a runtime error.
    try {
        Font::BuiltinFallback();
        FAIL() << "no error without the fallback font";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("DejaVu Sans"), std::string::npos) << e.what();
    }
}

}  // namespace
