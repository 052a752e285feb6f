/*
 * Checks that EmojiRenderer draws one emoji into a caller's RGBA buffer and reports how many
 * UTF-16 units of the text it used. Buffers are mostly filled with a non-zero value first, so
 * pixels that were left untouched differ from ones cleared to transparent. The tests look at
 * single pixels, compare whole images, and cover a missing font and a buffer that is too small.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Text/EmojiRenderer.h"
#include "Engine/Text/FontFiles.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using Engine::EmojiRenderer;

class EmojiRendererTest : public TestSupport::EngineTest {};

// Rows are stored one after another with four bytes a pixel, alpha last. In a 48-wide image, (24,
// 16) is pixel 792 and its alpha byte 3171.
std::uint8_t Alpha(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    return rgba[static_cast<std::size_t>((y * width + x) * 4 + 3)];
}

TEST_F(EmojiRendererTest, DrawsTheEmojiInColourCentredAndUpright) {
    const int w = 48, h = 32;
    std::vector<std::uint8_t> rgba(w * h * 4, 7);
    // A grinning face: yellow, round.
    EXPECT_EQ(EmojiRenderer::Render(u"\U0001F600", rgba, w, h, true), 2);
    // The buffer was filled with 7, so 0 means the corner was written as transparent.
    EXPECT_EQ(Alpha(rgba, w, 0, 0), 0);
    EXPECT_EQ(Alpha(rgba, w, w - 1, h - 1), 0);
    EXPECT_EQ(Alpha(rgba, w, w / 2, h / 2), 255);
    const std::uint8_t* centre = &rgba[static_cast<std::size_t>((h / 2 * w + w / 2) * 4)];
    EXPECT_GT(centre[0], 200);  // red
    EXPECT_GT(centre[1], 150);  // green
    EXPECT_LT(centre[2], 100);  // little blue
    // The box is fitted to the height: the side columns stay empty.
    for (int y = 0; y < h; ++y) EXPECT_EQ(Alpha(rgba, w, 4, y), 0);
}

TEST_F(EmojiRendererTest, AClusterIsDrawnAsItsFirstGlyphAndUnknownTextAsNothing) {
    const int size = 16;
    std::vector<std::uint8_t> family(size * size * 4), man(size * size * 4), none(size * size * 4, 9);
    // The text is eight UTF-16 units long, three surrogate pairs and two joiners, yet 2 is
    // returned: the pair of the first glyph.
    EXPECT_EQ(EmojiRenderer::Render(u"\U0001F468\u200D\U0001F469\u200D\U0001F467", family, size, size, true), 2);
    EmojiRenderer::Render(u"\U0001F468", man, size, size, true);
    EXPECT_EQ(family, man);
    EXPECT_EQ(EmojiRenderer::Render(u"\uE000", none, size, size, true), 0);
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(EmojiRendererTest, WithoutTheFontPixelsAreTransparentAndOneWarningIsLogged) {
    TestSupport::TempFolder empty("no-emoji-font");
    Engine::FontFiles::SetSearchPaths({empty.Path()});
    std::vector<std::uint8_t> rgba(8 * 8 * 4, 200);
    EXPECT_EQ(EmojiRenderer::Render(u"\U0001F600", rgba, 8, 8, true), 0);
    EXPECT_TRUE(std::all_of(rgba.begin(), rgba.end(), [](std::uint8_t b) { return b == 0; }));
    EmojiRenderer::Render(u"\U0001F601", rgba, 8, 8, true);
    // Two renders failed for lack of the font, but the warning was logged once.
    EXPECT_EQ(host.CountLog("NotoColorEmoji.ttf"), 1);
    EXPECT_TRUE(host.HasLog(Engine::LogType::Warning, "Noto Color Emoji"));
}

TEST_F(EmojiRendererTest, ABufferSmallerThanThePixelsIsRejected) {
    // 8 x 8 pixels need 256 bytes.
    std::vector<std::uint8_t> rgba(10);
    EXPECT_THROW(EmojiRenderer::Render(u"\U0001F600", rgba, 8, 8, true), std::invalid_argument);
}

}  // namespace
